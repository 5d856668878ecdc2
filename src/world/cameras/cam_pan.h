#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

class Camera;
class VirtualCamera;

/// Free look: while enabled, dragging swings the view around a target. It sits on a virtual camera that is
/// `placedByScript`.
class CamPAN : public Component {
public:
    enum class RotateMethod { Mouse, Touch };

    static inline bool lockMove = false;   ///< The player steers, so a drag is not meant for the view.
    static inline bool lockMove2 = false;  ///< The stick is held.

    Ref<Object> target;
    Ref<Camera> mainCamera;
    float mouseRotateSpeed = 0.8f;
    float touchRotateSpeed = 17.5f;
    float slerpValue = 0.25f;  ///< The share of the way to the wanted angles that is taken in each frame.
    RotateMethod rotateMethod = RotateMethod::Mouse;
    LayerMask groundLayer = MaskOf(Layer::ground);
    float groundDistance = 1;
    float distanceBetweenCameraAndTarget = 20;
    float minXRotAngle = -80;
    float maxXRotAngle = 80;
    float rotX = 0;  ///< The pitch in mouse mode.
    float rotY = 0;  ///< The yaw in mouse mode.

    void SetCamPos();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Vec2 _swipeDirection;  ///< In touch mode y is the pitch and -x the yaw.
    Quat _cameraRot;
};

/// How far above the camera that it replaces a camera is set to take over the view.
inline constexpr int kTakeOverPriority = 10;

/// Hands the view from `follow` to the `CamPAN` on `freeLook`, around the child "Pivot" of `subject`, or back again.
void SetFreeLook(VirtualCamera& freeLook, VirtualCamera* follow, Object& subject, bool on);

}  // namespace Kestrune
