#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

class Animator;

/// A camera mounted on a horse. It sways with the horse's turns and looks at the child "ViewTarget" of its root.
class CameraControl : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<Animator> _anmtr;
    Ref<Object> _CAMtarget;
    float _sway = 0;
};

/// Follows behind a target. One finger swings it round.
class SmoothFollow2 : public Component {
public:
    Ref<Object> target;
    float distance = 10;
    float height = 5;
    float rotationDamping = 0;  ///< The share of the gap closed in a second; likewise the next.
    float heightDamping = 0;

    void Start() override { object().SetRotation({}); }
    void Update() override;
    void LateUpdate() override;

private:
    Vec2 _firstpoint;
    Vec2 _angles;  ///< Yaw and pitch.
    Vec2 _anglesAtTouch;
};

/// Tracks a target over the ground at the height where it began, so that a camera does not bob with it.
class FollowFollow : public Component {
public:
    Ref<Object> target;
    Ref<Object> bosta;  ///< Its rotation is copied.

    void Init();
    void DoUpdate();

private:
    float _posY = 0;
};

/// Drives a `FollowFollow` and follows behind it.
class CameraFollow : public Component {
public:
    Ref<FollowFollow> target;
    float distance = 15;
    float height = 5;
    float heightDamping = 3;  ///< The share of the gap closed in a second; likewise the next.
    float rotationDamping = 3;

    void Start() override;
    void Update() override;
};

}  // namespace Kestrune
