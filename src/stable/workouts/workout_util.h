#pragma once

#include "engine/ui/button.h"
#include "stable/workouts/workout_config.h"
#include "world_ui/helpers/wui_util.h"

/// What a purchase stands for, and the workout screen's ways with widgets that may be missing.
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

inline void setSprite(Image* aImage, const Sprite& aSprite) {
    WUI_Util::SetSPrite(aImage, aSprite);
}

inline void setText(Text* aText, std::string aMsg) {
    WUI_Util::SetText(aText, std::move(aMsg));
}

inline void setChildImageColor(Object* aParent, std::string_view aChildName, Color aColor) {
    WUI_Util::SetColorChildImage(aParent, aChildName, aColor);
}

inline void setButtonActive(Button* aBtn, bool aActive) {
    WUI_Util::SetButtomEnabled(aBtn, aActive);
}

inline void setButtonInteractive(Button* aBtn, bool aInteractable) {
    if (aBtn) aBtn->interactable = aInteractable;
}

}  // namespace Kestrune::WorkoutUtil
