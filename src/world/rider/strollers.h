#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

class Animator;
class CharacterController;

/// A figure that walks to a new spot every so often, with its animator's bool "walking" set while it does.
class Stroller : public Component {
public:
    float speed = 3;
    float rotationspd = 3;  ///< The share of a turn made in a second.
    float range;            ///< Half the side of the square in which a spot is drawn.
    float timeMin = 5;      ///< Least seconds between two spots.
    float timerange = 25;   ///< Most seconds between two spots.

    void Start() override;
    void Update() override;

protected:
    explicit Stroller(float defaultRange) : range(defaultRange) {}

    /// A spot within `range` of `centre`, on whatever lies there.
    Vec3 DrawSpotAround(Vec3 centre) const;
    virtual Vec3 GettingPosition() = 0;
    virtual void OnNewSpot() {}
    virtual bool MayWalk() const = 0;

private:
    void MoveToPoint();
    void CheckGround();

    Vec3 _targetPosition;
    float _timer = 0;
    float _timerR = 0;
    float _timeCheckGround = 0.1f;
    Ref<CharacterController> _xarCtrl;
    Ref<Animator> _animat;
};

/// Strolls about the place where it was put, while the camera is near enough to see it.
class WLnpc : public Stroller {
public:
    WLnpc() : Stroller(60) {}

    float distanceFromPlayerMove = 250;
    float maxDistanceWalk = 500;  ///< From where it was put.

    /// As of its last new spot.
    bool closeToPlayer() const { return _closeToPlayer; }

    void Start() override;

private:
    Vec3 GettingPosition() override;
    void OnNewSpot() override { _closeToPlayer = CheckCloseToPlayer(); }
    bool MayWalk() const override { return _closeToPlayer; }
    bool CheckCloseToPlayer() const;

    Vec3 _originalPos;
    bool _closeToPlayer = true;
};

/// Strolls around a `WLnpc`, whenever that may walk.
class WLfollower : public Stroller {
public:
    WLfollower() : Stroller(16) {}

    Ref<WLnpc> boss;

private:
    Vec3 GettingPosition() override;
    bool MayWalk() const override { return boss && boss->closeToPlayer(); }
};

}  // namespace Kestrune
