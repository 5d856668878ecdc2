#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Kestrune {

/// A framing that the main camera can take. Of the running ones, that of the highest priority is live, and the main
/// camera blends to it. Without targets it shows the view from where its object stands.
///
/// Dampings are the seconds in which about two thirds of a gap close, at any frame rate; 0 is rigid.
class VirtualCamera : public Component {
public:
    /// The one that frames the view, if any is running.
    static VirtualCamera* live();
    /// Lets this one win among those of its priority. So does being enabled.
    void MoveToTop();

    int priority = 0;
    float fieldOfView = 50;
    /// How long the main camera takes to come here. 0 cuts, as does a very long way.
    float blendSeconds = 1;

    /// The object is moved to `followOffset` from this target.
    Ref<Object> follow;
    Vec3 followOffset;
    /// The offsets turn with the targets' heading, never with their pitch or roll. Otherwise they are in world space.
    bool turnsWithTarget = true;
    float followDamping = 0;  ///< Along the ground: at speed v the camera trails by v times this.
    float heightDamping = 0;
    float turnDamping = 0;  ///< Of swinging round behind the target.
    /// While it follows a target, the camera stays above the ground and on the target's side of these layers.
    LayerMask obstacles = MaskOf(Layer::ground) | MaskOf(Layer::walls);

    /// The object is turned toward `lookOffset` from this target. When it is also the followed one, the aim shares
    /// the height and turn dampings.
    Ref<Object> lookAt;
    Vec3 lookOffset;

    /// While this is live some component places the main camera in its late update, and the rig only blends to that.
    bool placedByScript = false;

    /// Drops all lag at the next frame, as after the target was put somewhere else.
    void Snap() { _tracked = nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;

    /// Places the object for this frame.
    void Step(float seconds);
    void Track(float seconds);
    Vec3 KeptClear(Vec3 wanted, float seconds);

    Ref<Object> _tracked;
    Vec3 _targetPosition;
    float _targetHeading = 0;
    Vec3 _lag;
    float _headingLag = 0;
    float _reach = 1;  ///< The share of the way out from the target that obstacles leave.
};

}  // namespace Kestrune
