#pragma once

#include "engine/ui/button.h"
#include "stable/workouts/workout_config.h"

/// What a purchase stands for. For widgets that may be missing, the workout screen uses `WUI_Util`.
namespace Kestrune::WorkoutUtil {

constexpr bool isActionForBuild(EActionWOBuy aAction) {
    return aAction >= EActionWOBuy::buyOutdoor && aAction <= EActionWOBuy::buyPool;
}

constexpr bool isActionForCoach(EActionWOBuy aAction) {
    return aAction >= EActionWOBuy::buyCoach1 && aAction <= EActionWOBuy::buyCoach3;
}

/// A build that has not started, or null when the catalogue lacks the facility. Any action that names no facility
/// stands for the outdoor one.
inline FacilityBuildPtr createFacilityBuild(EActionWOBuy aAction) {
    const WOFacilityIds id = isActionForBuild(aAction) ? WOFacilityIds(aAction) : WOFacilityIds::outdoor;
    const WOFacility* facility = WorkoutConfig::instance->getFacility(id);
    return facility ? std::make_shared<WOFacilityBuild>(id, facility) : nullptr;
}

inline void setButtonInteractive(Button* aBtn, bool aInteractable) {
    if (aBtn) aBtn->interactable = aInteractable;
}

}  // namespace Kestrune::WorkoutUtil
