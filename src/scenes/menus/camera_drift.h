/*
 * Swings a fixed offset about the vertical axis through a target by a sine of the time elapsed,
 * and turns the object back to the target after each move.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Kestrune {

/// Sways a camera slowly round the point that it looks at.
class CameraDrift : public Component {
public:
    CameraDrift(Vec3 target, Vec3 offset) : _target(target), _offset(offset) {}

    void Awake() override { Place(); }
    void LateUpdate() override {
        _seconds += Time::deltaTime();
        Place();
    }

private:
    void Place() {
        constexpr float kSwayDegrees = 5, kSwaySeconds = 36;
        // The sway starts at 0, peaks at 5 degrees after 9 seconds and at -5 after 27.
        const float sway = kSwayDegrees * std::sin(2 * kPi * _seconds / kSwaySeconds);
        object().SetPosition(_target + Euler(0, sway, 0) * _offset).LookAt(_target);
    }

    Vec3 _target, _offset;
    float _seconds = 0;
};

}  // namespace Kestrune
