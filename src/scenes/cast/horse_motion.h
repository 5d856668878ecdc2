#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/math/curve.h"

namespace Kestrune {

struct Model;

namespace Cast {

constexpr float kHorseTopSpeed = 70;  ///< Units a second.

/// What drives a horse's animator. It decides what "Speed" means and which clips stand for idling and jumping.
enum class HorseUse {
    farm,          ///< "Speed" is the share of the top speed. The jump raises the body; "idleAlt" grazes.
    crossCountry,  ///< The same, but "idleAlt" rests a leg, as a horse under a rider would.
    arena,         ///< "Speed" 0.1 walks and 0.5 canters. The jump leaves the rise and fall to the horse's object.
    exercise,      ///< Circles to the left: "Speed" 0.2 walks at 6 units a second, and 0.7 trots at 18.
    display,       ///< Stands without a rider, its reins on its neck.
};

/// The states "idle", "moving", "jumping", "Grooming", "Feeding" and "Cleaning" among others, run by "Speed",
/// "Rotation", "Ajump", "idleAlt", "Pull", "Groom", "Feed" and "Clean".
///
/// `model` is the horse or a rider: their clips have the same names and lengths, so they stay in step for as long as
/// they get the same parameters and playback speed.
AnimatorControllerPtr HorseController(const Model& model, HorseUse use);

/// The `speedAnimationCurve` at which, with a factor of 2, hooves keep pace with the ground on the farm and across
/// country.
Curve HorseSpeedCurve();

/// At playback speed 1. The hind legs leave the ground at 0.15 of it, the top is at 0.37 and a forefoot lands at 0.76.
constexpr float kHorseJumpSeconds = 1.2f;

}  // namespace Cast
}  // namespace Kestrune
