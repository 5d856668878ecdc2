/*
 * Dresses the horse models of three small screens. Feed and groom take the player's current horse
 * once, at the start, while the AR screen builds a ring of horses and dresses its one model anew
 * at each step.
 */
#include "stable/menus/horse_views.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/menus/menu_figures.h"
#include "world/look/ui_util.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void UIMgr_Feed::Start() {
    UIUtil::SetupHorseDetail(horseModel, ProfileData::instance().currentHorse.get());
}

void UIMgr_Groom::Start() {
    const ProfileData& profile = ProfileData::instance();
    UIUtil::SetupHorseDetailRoot(horseModel, profile.currentHorse.get());
    UIUtil::SetJokeyDetFarm(jokeyRoot, profile.egender());
}

void UIMgr_AR::Start() {
    _horses = HorseRing(std::vector<HorseRing::List>{ProfileData::instance().GetNotCalfHorses(true, true)});
    SetCurrentHorse();
}

void UIMgr_AR::NextHorse() {
    Click();
    _horses.Next();
    SetCurrentHorse();
}

void UIMgr_AR::PriorHorse() {
    Click();
    _horses.Prior();
    SetCurrentHorse();
}

void UIMgr_AR::SetCurrentHorse() {
    const HorsePtr horse = _horses.current();
    WUI_Util::SetText(txtName, horse ? Text::Escape(horse->name) : "");
    SetActive(horseModel, horse != nullptr);
    // By now the name is blank and the model hidden, so an empty ring leaves no earlier horse on
    // view. Each further tap on next or prior shows the message again.
    if (!horse) return ShowMenuMsg(kNoHorse());
    UIUtil::SetupHorseDetail(horseModel, horse.get());
    UIUtil::SetupHorseItems(horseModel, horse.get(), true, true);
}

}  // namespace Kestrune
