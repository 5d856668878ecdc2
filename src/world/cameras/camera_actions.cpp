/*
 * Plays a timed run of camera shots and then shows the menu. Update begins each shot when its time
 * has come; Begin brings its camera to the front and sends the camera's targets gliding to their
 * end points, with `onComplete` called as a glide ends. Once all shots are completed the component
 * switches itself off. SkipActions goes straight to the end of the last shot.
 */
#include "world/cameras/camera_actions.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/tween.h"
#include "world/manager/world_manager.h"

namespace Kestrune {
namespace {

// The end is the first other child of the same parent, so a moving target and its end point belong
// together under one parent. An only child has none.
const Object* EndPointOf(const Object* target) {
    if (!target || !target->parent()) return nullptr;
    for (const Object* sibling : target->parent()->children()) {
        if (sibling != target) return sibling;
    }
    return nullptr;
}

void ShowMenu() {
    if (WorldManager::instance) WorldManager::instance->SetState(EWorldState::menu);
}

}  // namespace

void CameraAction::SetPriority(int aPriority) {
    if (vCam) vCam->priority = aPriority;
}

void CameraActions::OnEnable() {
    // Start times count from here, so enabling again restarts the clock but does not reset the
    // shots.
    _timeStart = Time::time();
}

void CameraActions::Update() {
    // An empty list counts as over, which brings the menu at the first update.
    const bool over = std::ranges::all_of(cActions, &CameraAction::completed);
    for (CameraAction& shot : cActions) {
        const bool due = shot.startActionTime < Time::time() - _timeStart;
        if (due && shot.vCam && !shot.started && !shot.completed) Begin(shot);
    }
    if (!over) return;
    SetEnabled(false);
    ShowMenu();
}

CameraAction* CameraActions::lastShot() {
    // The last shot is the one that starts latest, wherever it stands in the list; of equals, the
    // first is taken.
    const auto last = std::ranges::max_element(cActions, {}, &CameraAction::startActionTime);
    return last == cActions.end() ? nullptr : &*last;
}

void CameraActions::Begin(CameraAction& shot) {
    shot.started = true;
    if (&shot == lastShot()) {
        onEnterLasCameraAction.Raise();
        Log::Info(" entro na ultima camera action");
    }
    MakeLive(shot);

    // A glide may end after the component is gone, hence the check. The index stays good even if
    // the list moves in memory.
    const auto complete = [self = Ref(*this), index = &shot - cActions.data()] {
        if (self) self->onComplete(self->cActions[index]);
    };
    const auto glide = [&](Object* target, float seconds) {
        if (const Object* end = EndPointOf(target)) {
            Tween::MoveTo(*target, end->position(), {seconds, Ease::inCubic}, complete);
        }
    };
    glide(shot.vCam->follow, shot.moveFollowDuration);
    glide(shot.vCam->lookAt, shot.moveLookAtDuration);
}

void CameraActions::MakeLive(CameraAction& shot) {
    for (CameraAction& other : cActions) other.SetPriority(&other == &shot ? 10 : 1);
}

void CameraActions::SkipActions() {
    CameraAction* last = lastShot();
    for (CameraAction& shot : cActions) {
        // Keeps Update from beginning the shot, and lets the next Update switch the component off.
        shot.completed = true;
        if (!shot.vCam) continue;
        for (Object* target : {shot.vCam->follow.get(), shot.vCam->lookAt.get()}) {
            // Stopped before it is placed, or a glide under way would go on moving it.
            if (target) Tween::Stop(*target);
            // Only the last shot stays in view, so only its targets are put at their ends.
            if (const Object* end = EndPointOf(target); end && &shot == last) target->SetPosition(end->position());
        }
    }
    if (last) MakeLive(*last);
    ShowMenu();
}

}  // namespace Kestrune
