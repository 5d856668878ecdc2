/*
 * Leave starts the exit animation, and Update counts time only while the animator is in that
 * state.
 */
#include "stable/navigation/menu_navigation.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Kestrune {

void MenuNavigation::Leave(std::string scene) {
    canvasAnimator->Play(_exitState);
    level = std::move(scene);
}

void MenuNavigation::Update() {
    if (!canvasAnimator || !canvasAnimator->currentState().IsName(_exitState)) return;
    _timer += Time::deltaTime();
    // Time runs on while MayLoad refuses, so the load follows promptly afterwards.
    if (_timer >= _exitSeconds && MayLoad()) Scene::Load(level);
}

}  // namespace Kestrune
