#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class AudioSource;
class BoxCollider;

/// A point of a cross-country course. With a trigger on its object, it reports the horses that pass.
class WorldHorseCrossWp : public Component {
public:
    bool salto = false;       ///< Rivals jump here.
    bool isObstacle = false;  ///< Reports nothing.
    bool isSprint = false;
    int index = 0;  ///< Its place in the course, written before each race.
    Ref<BoxCollider> obstacleBoxCollider;

    void OnTriggerEnter(Collider& other) override;
};

/// On an obstacle's trigger: charges a fault to a horse whose part named "salto" touches it.
class CrossFault : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// On the finish trigger. Its audio source sounds once for a field that comes home together.
class CrossFinishLine : public Component {
public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void PlayAudio();

    Ref<AudioSource> _audio;
    float _lastTimePlayAudio = 0;
};

/// On a trigger beyond the finish: shuts the throttle of a horse that passes, so that it comes to rest in the run-out.
class CrossRunOut : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Kestrune
