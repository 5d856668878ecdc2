#include "scenes/cast/rider_controllers.h"

#include "engine/graphics/model.h"

namespace Kestrune::Cast {

using Condition = AnimatorController::Condition;

AnimatorControllerPtr OnFootController(const Model& rider) {
    // Each threshold is the clip's own ground speed as a share of the run's, so that the feet do not skate.
    const Motion moving = Motion::Blend(
        "factor", {{0.31f, rider.Clip("foot_walk")}, {0.62f, rider.Clip("foot_jog")}, {1, rider.Clip("foot_run")}});
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"idle", rider.Clip("foot_idle")},
                   {"moving", moving},
                   {"strolling", rider.Clip("foot_stroll")},
                   {"cuddling", rider.Clip("foot_cuddling")}},
        .transitions =
            {{.from = "idle", .to = "moving", .when = {{"isWalking"}}, .fadeSeconds = 0.15f},
             {.from = "moving", .to = "idle", .when = {{"isWalking", Condition::isFalse}}},
             {.from = "idle", .to = "strolling", .when = {{"walking"}}, .fadeSeconds = 0.3f},
             {.from = "strolling", .to = "idle", .when = {{"walking", Condition::isFalse}}, .fadeSeconds = 0.3f}},
        .defaults = {}});
}

}  // namespace Kestrune::Cast
