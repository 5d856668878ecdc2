#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"

namespace Kestrune {

class Object;

/// The dogs: "beagle", "collie" and "retriever". Each has a picture, "portraits/" and its breed.
namespace Cast {

/// Fills `root` with a dog that stands at its origin and faces forward, 2.3 units high at the shoulder (a beagle looks
/// right at three quarters of that). Its three skinned renderers "body", "body.001" and "body.002" are its levels of
/// detail; they come grouped as a pet's are, at `kDogLevelHeights`, and it comes with an animator.
void BuildDog(Object& root, std::string_view breed);
/// The same dog without its levels grouped and without an animator: a pet's model, whose pet sets up both.
void BuildDogModel(Object& root, std::string_view breed);
/// The same in a new child "dog_mk8".
Object& AddDog(Object& parent, std::string_view breed);

/// The screen heights down to which each level of detail should be drawn.
inline constexpr float kDogLevelHeights[] = {0.16f, 0.06f, 0.008f};

/// Drives any breed. In "idle" the float "speed" (1 is 40 units a second) makes the dog walk, trot and run. In "dwn" it
/// lies, and sits up while the bool "isSelected" is set. In "eating" it eats from a bowl that it brings along.
AnimatorControllerPtr DogController();

}  // namespace Cast
}  // namespace Kestrune
