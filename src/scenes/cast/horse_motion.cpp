/*
 * Builds the animator controllers that move horses, one for each pair of model and use.
 * `HorseController` calls `Build` for a new pair and otherwise hands out the finished one. `Build`
 * lays down the states and the transitions between them, and takes the "moving" blend from
 * `Gaits`, which has fixed points for the arena and for exercise and otherwise fits the gaits to
 * the ground with `PacedToGround`.
 */
#include "scenes/cast/horse_motion.h"

#include <map>

#include "engine/graphics/model.h"

namespace Kestrune::Cast {
namespace {

using Condition = AnimatorController::Condition;
using Points = std::vector<std::pair<float, Motion>>;

constexpr float kStandstill = 0.002f;

struct Gait {
    std::string clip;
    float groundSpeed;  ///< Units a second, as its clip was made.
};

const Gait kWalk{"walk", 6.18f}, kTrot{"trot", 15.88f}, kCanter{"canter", 29.29f}, kGallop{"gallop", 57.39f};

Motion Leaning(const Model& model, const Gait& gait, float rate) {
    const auto played = [&](const char* suffix) { return Motion(model.Clip(gait.clip + suffix), rate); };
    return Motion::Blend("Rotation", {{0.05f, played("_left")}, {0.5f, played("")}, {0.95f, played("_right")}});
}

/// Each gait holds over a band of speeds, quickening through it, and gives way to the next between the bands.
Points PacedToGround(const Model& model) {
    const std::pair<const Gait&, std::vector<float>> bands[] = {{kWalk, {0.055f, 0.08f, 0.115f}},
                                                                {kTrot, {0.16f, 0.22f, 0.29f}},
                                                                {kCanter, {0.35f, 0.44f, 0.55f}},
                                                                {kGallop, {0.64f, 0.8f, 1, 1.3f}}};
    Points points;
    for (const auto& [gait, speeds] : bands) {
        for (float speed : speeds) {
            // The rate makes the clip cover the ground at the horse's speed, so that the hooves do
            // not slide. Over the walk's band, from 0.055 to 0.115, it about doubles.
            const float rate = speed * kHorseTopSpeed / gait.groundSpeed;
            // Slower than its slowest walk, a horse takes shorter steps.
            if (points.empty()) points.emplace_back(0, Motion(model.Clip("stand"), rate));
            // Between bands two gaits mix: at 0.1375 the horse is halfway from walk (0.115) to
            // trot (0.16).
            points.emplace_back(speed, Leaning(model, gait, rate));
        }
    }
    return points;
}

Points Gaits(const Model& model, HorseUse use) {
    const Motion stand = model.Clip("stand");
    switch (use) {
        case HorseUse::arena:
            // Its playback speed runs from 0.9 to 2. At 0.5 the stride is long enough for a round's usual pace.
            return {{0, stand},
                    {0.1f, Leaning(model, kWalk, 0.8f)},
                    {0.28f, Leaning(model, kTrot, 0.8f)},
                    {0.4f, Leaning(model, kCanter, 0.78f)},
                    {0.6f, Leaning(model, kGallop, 0.62f)}};
        case HorseUse::exercise:
            // Only left-hand clips are blended here, so `Rotation` does not change the movement.
            return {{0, stand},
                    {0.14f, Motion(model.Clip("walk_left"), 0.8f)},
                    {0.28f, Motion(model.Clip("walk_left"), 1.2f)},
                    {0.42f, Motion(model.Clip("trot_left"), 0.8f)},
                    {0.7f, Motion(model.Clip("trot_left"), 1.12f)}};
        default: return PacedToGround(model);
    }
}

AnimatorController Build(const Model& model, HorseUse use) {
    const Condition moves{"Speed", Condition::above, kStandstill}, halts{"Speed", Condition::below, kStandstill};
    const Condition led{"Pull"}, free{"Pull", Condition::isFalse};

    AnimatorController controller;
    // Keeps the blends of `Leaning` on the straight clip until a turn is set.
    controller.defaults = {{"Rotation", 0.5f}};
    controller.states = {
        {"idle", model.Clip(use == HorseUse::display ? "idle_loose" : "idle")},
        {"idleAlt", model.Clip(use == HorseUse::farm || use == HorseUse::display ? "graze" : "rest")},
        {"moving", Motion::Blend("Speed", Gaits(model, use))},
        {"jumping", model.Clip(use == HorseUse::arena ? "jump" : "leap"), false},
        {"ledIdle", model.Clip("led_idle")},
        {"led", model.Clip("led")},
    };

    // Where the rider gets on or off there is no fade, which would pass them through the horse.
    auto& transitions = controller.transitions;
    const std::array<const char*, 3> actions[] = {
        {"Grooming", "Groom", "groomed"}, {"Feeding", "Feed", "eat"}, {"Cleaning", "Clean", "washed"}};
    // Each task is entered from "idle" alone and lasts until its flag is cleared: a horse that is
    // moving when `Groom` is set must come to a stand first.
    for (const auto& [state, parameter, clip] : actions) {
        controller.states.push_back({state, model.Clip(clip)});
        transitions.push_back({"idle", state, {{parameter}}, 0, 0});
        transitions.push_back({state, "idle", {{parameter, Condition::isFalse}}, 0, 0});
    }
    // Being led begins in "ledIdle" even for a moving horse; from there `Speed` decides between
    // "ledIdle" and "led".
    for (const char* state : {"idle", "idleAlt", "moving"}) transitions.push_back({state, "ledIdle", {led}, 0, 0});
    // A jump has no condition for its end: it passes into "moving" by itself, and a horse that has
    // halted goes on to "idle" from there. Both led states return to "idle" once `Pull` is
    // cleared, so a led horse still in motion passes through "idle" into "moving".
    transitions.insert(transitions.end(), {
                                              {"", "jumping", {{"Ajump", Condition::triggered}}, 0, 0.08f},
                                              {"jumping", "moving", {}, 0.92f, 0.14f},
                                              {"ledIdle", "idle", {free}, 0, 0},
                                              {"led", "idle", {free}, 0, 0},
                                              {"ledIdle", "led", {moves}},
                                              {"led", "ledIdle", {halts}},
                                              {"idle", "moving", {moves}, 0, 0.3f},
                                              {"moving", "idle", {halts}, 0, 0.4f},
                                              {"idle", "idleAlt", {{"idleAlt"}}, 0.3f, 1.6f},
                                              {"idleAlt", "moving", {moves}, 0, 0.7f},
                                              {"idleAlt", "idle", {{"idleAlt", Condition::isFalse}}, 0, 1},
                                          });
    return controller;
}

}  // namespace

AnimatorControllerPtr HorseController(const Model& model, HorseUse use) {
    static std::map<std::pair<std::string, HorseUse>, AnimatorControllerPtr> built;

    // A new key gives an empty pointer, the sign that this pair is still to be built.
    AnimatorControllerPtr& controller = built[{model.asset, use}];
    if (!controller) controller = std::make_shared<const AnimatorController>(Build(model, use));
    return controller;
}

// Flat at 0.5, which in the arena's blend lies midway between canter at 0.4 and gallop at 0.6.
Curve HorseSpeedCurve() {
    return {{0, 0.5f}, {1, 0.5f}};
}

}  // namespace Kestrune::Cast
