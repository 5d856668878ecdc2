#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Kestrune {

class Animator;

/// Leaves a menu scene: its canvas plays an exit state, and after a moment the next scene is loaded.
class MenuNavigation : public Component {
public:
    Ref<Animator> canvasAnimator;
    std::string level;  ///< The scene to load.

    const std::string& exitState() const { return _exitState; }
    float exitSeconds() const { return _exitSeconds; }
    /// Seconds spent in the exit state.
    float timer() const { return _timer; }

    void Update() override;

protected:
    explicit MenuNavigation(std::string exitState = "Out", float exitSeconds = 0.5f)
        : _exitState(std::move(exitState)), _exitSeconds(exitSeconds) {}

    /// A second call before the load changes where it leads, but not when.
    void Leave(std::string scene);
    /// The load waits for as long as this is false.
    virtual bool MayLoad() const { return true; }

private:
    std::string _exitState;
    float _exitSeconds;
    float _timer = 0;
};

}  // namespace Kestrune
