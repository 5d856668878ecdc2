/*
 * Builds dogs of a given breed and the animator controller that moves them. `AddDog` makes the
 * child and hands it to `BuildDog`, which loads the breed's model, groups its levels of detail and
 * adds an animator. The controller takes its clips from the collie whatever the breed.
 */
#include "scenes/cast/dog_templates.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "engine/scene/object.h"
#include "world/pets/world_my_pet_config.h"

namespace Kestrune::Cast {

AnimatorControllerPtr DogController() {
    using Condition = AnimatorController::Condition;
    // As `speed` 1 is 40 units a second, this is 0.4 units a second.
    constexpr float kStill = 0.01f;

    // All breeds share one skeleton. Each threshold is the clip's ground speed at its rate, as a share of 40.
    const Model& dog = Model::Load("dogs/collie");
    // Between two points the neighbours are mixed: at 0.145, or 5.8 units a second, the dog is
    // halfway from walk (0.08) to trot (0.21).
    const Motion moving = Motion::Blend("speed", {{0.02f, Motion(dog.Clip("walk"), 0.4f)},
                                                  {0.08f, dog.Clip("walk")},
                                                  {0.21f, dog.Clip("trot")},
                                                  {0.3f, Motion(dog.Clip("trot"), 1.35f)},
                                                  {0.42f, Motion(dog.Clip("run"), 0.8f)},
                                                  {1, Motion(dog.Clip("run"), 1.5f)}});
    // No transition leads into "eating", and only "sitting" leads to "dwn", so a dog that should
    // eat or lie down has to be put into that state directly.
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"idle", dog.Clip("idle")},
                   {"moving", moving},
                   {"dwn", dog.Clip("lie")},
                   {"sitting", dog.Clip("sit")},
                   {"eating", dog.Clip("eat")}},
        .transitions =
            {{.from = "", .to = "moving", .when = {{"speed", Condition::above, kStill}}},
             {.from = "moving", .to = "idle", .when = {{"speed", Condition::below, kStill}}},
             {.from = "dwn", .to = "sitting", .when = {{"isSelected"}}, .fadeSeconds = 0.45f},
             {.from = "sitting", .to = "dwn", .when = {{"isSelected", Condition::isFalse}}, .fadeSeconds = 0.6f}},
        .defaults = {}});
}

void BuildDogModel(Object& root, std::string_view breed) {
    Model::Load(fmt::format("dogs/{}", breed)).AddTo(root);
}

void BuildDog(Object& root, std::string_view breed) {
    BuildDogModel(root, breed);
    // Grouping needs the renderers that the model has just brought, so it cannot come first.
    GroupPetLevels(root, kDogLevelHeights);
    root.Add<Animator>(DogController());
}

Object& AddDog(Object& parent, std::string_view breed) {
    Object& dog = parent.AddChild("dog_mk8");
    BuildDog(dog, breed);
    return dog;
}

}  // namespace Kestrune::Cast
