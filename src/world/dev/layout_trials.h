#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Kestrune {

/// Tries out how a body is pitched to follow sloped ground.
class TesteAlign : public Component {
public:
    Ref<Object> cubeF;  ///< The front probe.
    Ref<Object> cubeB;  ///< The back probe.
    Ref<Object> cubeCenter;
    LayerMask groundLayer = MaskOf(Layer::ground);

    /// Pitches `cubeCenter` along the ground under the probes; nothing when either has none under it.
    void TesteAngles();
};

/// Writes the order of its life events to the log.
class TesteCicloVida : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace Kestrune
