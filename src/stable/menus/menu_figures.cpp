/*
 * Holds small helpers for the menu screens: a message, the wallet and the choice of rider model.
 */
#include "stable/menus/menu_figures.h"

#include "engine/scene/object.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/horse_trade.h"
#include "player_data/profile/profile_data.h"
#include "world/look/world_custom_char.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void ShowMenuMsg(const std::string& text) {
    // Without a message manager the text is dropped.
    if (MsgManager::instance) MsgManager::instance->ShowMsg(text);
}

void ShowWallet(Text* coins, Text* gems) {
    WUI_Util::SetText(coins, PriceText(ProfileData::instance().coins));
    WUI_Util::SetText(gems, std::to_string(ProfileData::instance().gems));
}

void SetRider(Object* man, Object* woman, int gender) {
    // Any value other than female shows the man, so one of the two models is always chosen and
    // bound for dressing.
    const bool female = gender == int(EGender::female);
    SetActive(man, !female);
    SetActive(woman, female);
    if (WorldCustomChar::instance) WorldCustomChar::instance->BindModel(female ? woman : man, true);
}

}  // namespace Kestrune
