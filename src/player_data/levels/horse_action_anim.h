#pragma once

namespace Kestrune {

/// What is done at an action point. It also picks the horse's animation and the experience earned.
enum class EHorseActionAnim { none = 0, grooming = 1, feed = 2, clean = 3, goEvent = 4, goTrain = 5 };

}  // namespace Kestrune
