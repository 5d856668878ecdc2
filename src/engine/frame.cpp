/*
 * Runs the parts of the engine in a fixed order, once per frame. The clocks move first, since
 * later steps read them; then come input and network, physics, updates, animation, cameras and
 * sound, and the drawing.
 */
#include "engine/frame.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "engine/scene/tween.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"

namespace Kestrune::Frame {

void Run(double realSeconds, const std::function<void()>& draw) {
    Stage& stage = Stage::Get();
    Time::Advance(realSeconds);
    Input::BeginFrame();
    Http::Poll();
    stage.RunStarts();
    Log::Guarded("frame", [] { onBegin.Raise(); });
    UiSystem::DispatchInput();
    stage.RunStarts();

    // Runs no step in a short frame and several in a long one.
    while (Time::NextFixedStep()) {
        stage.RunFixedUpdates();
        Physics::Step();
    }
    stage.RunUpdates();
    stage.RunRoutines();
    Tween::StepAll();
    stage.RunStarts();
    Animator::StepAll();
    stage.RunLateUpdates();
    Camera::StepAll();
    AudioSource::StepAll();
    if (draw) draw();

    // Destruction and scene changes wait until after the draw, so they do not cut into the steps
    // above.
    stage.DestroyDoomed();
    Scene::ChangeIfAsked();
    Prefs::CommitIfAsked();
}

}  // namespace Kestrune::Frame
