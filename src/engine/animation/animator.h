#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace Kestrune {

class Rig;

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;  ///< Whole cycles played, and the share of the present one.

    /// By name or full path: "jumping" or "Base.jumping".
    bool IsName(std::string_view nameOrPath) const;
};

/// Runs a controller's states and poses the nodes below its object, which clips name. Parameters need no declaring.
/// An animator that is enabled again begins anew in its first state, with its parameters as they were.
class Animator : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller = {});
    ~Animator() override;

    void SetController(AnimatorControllerPtr controller);

    float speed = 1;

    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }

    /// Goes to a state at once, by name or full path. A state that the controller lacks is passed over.
    void Play(std::string_view state, float normalizedTime = 0);
    /// During a cross-fade, the state being entered.
    AnimatorStateInfo currentState() const;

    /// Puts the nodes where the clips have them now. Nodes are posed only on demand, which keeps horses that nobody
    /// sees cheap: the renderer calls this for what it draws. So must whoever else reads a node's place.
    void Pose();

    void OnEnable() override;
    void OnDisable() override;

    /// For the main loop.
    static void StepAll();

private:
    struct Playing {
        const AnimatorController::State* state = nullptr;
        float time = 0;  ///< Normalised.
        float fade = 1;  ///< How far it has come in over those before it, 0..1.
        float fadeSeconds = 0;
    };

    void Restart();
    void Enter(const AnimatorController::State& state, float fadeSeconds);
    void Step(float seconds);
    void TakeTransition();
    bool Holds(const AnimatorController::Condition& condition) const;
    const AnimatorController::State* FindState(std::string_view nameOrPath) const;
    /// Calls `use(leaf, weight)` for each motion with a clip that has a share in `motion`.
    template <class Use>
    void ForEachClip(const Motion& motion, float weight, const Use& use) const;

    AnimatorControllerPtr _controller;
    std::vector<std::pair<std::string, float>> _parameters;  ///< So few that a search beats a map.
    std::vector<Playing> _playing;  ///< The last is the current state; the others are fading out.
    std::unique_ptr<Rig> _rig;
    bool _posed = false;
    bool _settled = false;  ///< No transition can apply until a parameter changes.
};

}  // namespace Kestrune
