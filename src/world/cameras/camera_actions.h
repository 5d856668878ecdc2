#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace Kestrune {

class VirtualCamera;

/// One shot of the intro. Its camera's follow and look-at targets each glide to their first sibling.
struct CameraAction {
    Ref<VirtualCamera> vCam;
    float startActionTime = 0;  ///< Seconds into the intro.
    float moveFollowDuration = 0;
    float moveLookAtDuration = 0;
    bool started = false;
    bool completed = false;  ///< One of its glides has ended.

    void SetPriority(int aPriority);
};

/// The intro of the farm: timed shots that end in the menu.
class CameraActions : public Component {
public:
    Event<> onEnterLasCameraAction;
    std::vector<CameraAction> cActions;

    /// Goes straight to the last shot's final framing, and to the menu.
    void SkipActions();
    /// The first of a shot's glides to end completes it.
    void onComplete(CameraAction& aCA) { aCA.completed = true; }
    // A glide needs nothing else.
    void onUpate() {}
    void onComplete2() {}

    void OnEnable() override;
    void Update() override;

private:
    /// The first of those that start latest.
    CameraAction* lastShot();
    void Begin(CameraAction& shot);
    void MakeLive(CameraAction& shot);

    float _timeStart = 0;
};

}  // namespace Kestrune
