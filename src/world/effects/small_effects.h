#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

/// Pulses: grows from nothing to 0.8 in 0.4 seconds, again and again.
class FX : public Component {
public:
    float scala = 0;  ///< The scale that the first pulse grows from.

    void Start() override { object().SetLocalScale(Vec3(scala)); }
    void Update() override;

private:
    float _timer = 0;
};

/// Stops drawing its object's renderer once that is smaller than 1 / `lodsize` of the screen's height.
class lod1 : public Component {
public:
    float lodsize = 12;

    void Start() override;
};

/// Faces the camera, turning about the vertical only.
class Billboard : public Component {
public:
    void Update() override;
};

/// Turns toward the camera only every 10 to 24 frames, which is enough for what is far away.
class BillboardSprite : public Component {
public:
    bool alignNotLook = true;  ///< Takes the camera's direction, instead of looking at it.
    bool alignX = false;       ///< Pitches too.

    void Start() override;
    void LateUpdate() override;

private:
    int _frame = 0;
    int _randFrame = 0;
};

/// Spins about the vertical.
class SRotate : public Component {
public:
    float yAngle = 1;  ///< Degrees a frame.

    void Update() override { object().Rotate(kUp, yAngle); }
};

}  // namespace Kestrune
