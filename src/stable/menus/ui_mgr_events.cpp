/*
 * Pages through the jumping events, shows each one's rivals, cost, prize and bar height, and
 * starts the chosen one. Start prepares every event with the selected horse and then shows the
 * first. Entering checks coins and level, hands the event to MatchManager as its current one and
 * loads the event's scene.
 */
#include "stable/menus/ui_mgr_events.h"

#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/match_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/levels/world_level_manager.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/horse_trade.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "world/manager/world_util.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr Message kNeedsLevel{"This Event requires level ", "此赛事需要等级 "};

}  // namespace

void UIMgr_Events::Start() {
    MatchManager& match = MatchManager::instance();
    for (const MatchEventPtr& event : EventsManager::instance().eventsList) {
        // InitializeCurrentEvent works on the manager's current event, so each is made current in
        // turn. The last one stays so until the player enters an event.
        match.currentEvent = event;
        match.InitializeCurrentEvent(match.horsePlayerSelected);
    }
    NextEvent();
}

void UIMgr_Events::Page(int step) {
    Click();
    const auto& events = EventsManager::instance().eventsList;
    // The index starts at -1, so the first step of 1 lands on 0. At either end a further step
    // shows the same event again instead of wrapping round.
    _currentIdx = std::clamp(_currentIdx + step, 0, int(events.size()) - 1);
    _currentEvent = events[_currentIdx];
    SetupEvent();
}

void UIMgr_Events::SetupEvent() {
    for (int rival = 0; const HorsePtr& horse : _currentEvent->horses) {
        // The player's own horse is skipped without using up a number, so the rivals run on from
        // AIName01 without a gap.
        if (horse != _currentEvent->playerHorse) SetText(fmt::format("AIName{:02}", ++rival), horse->name);
    }
    txtName->text = _currentEvent->name;
    SetText("Cost", PriceText(_currentEvent->cost));
    SetText("Prize", PriceText(_currentEvent->prize));
    // An event without a picture keeps the background of the one shown before.
    if (_currentIdx < int(eventImgs.size()) && eventImgs[_currentIdx]) {
        WUI_Util::SetSPrite(imgBackground, eventImgs[_currentIdx]);
    }
    // The heights are meant in decimals, where several lie exactly on a half, which rounds up.
    constexpr float kUpFromHalf = 1e-4f;
    // A height of 1.125 becomes 1.1251 and shows as 1.13; unaided, the exact tie would go to the
    // even digit and show 1.12.
    WUI_Util::SetText(txtObstacleheight, fmt::format("{:.2f}", _currentEvent->barMetres() + kUpFromHalf));
}

void UIMgr_Events::SetText(std::string_view name, std::string value) {
    if (Object* found = txtName->object().root().FindDeep(name))
        WUI_Util::SetText(found->Get<Text>(), std::move(value));
}

bool UIMgr_Events::MayEnter() const {
    // Coins equal to the cost are enough, and a level equal to the requirement too. Coins are
    // checked first, so a player short of both hears only of the coins.
    if (ProfileData::instance().coins < _currentEvent->cost) {
        WorldUtil::Tell(MsgManager::MSG_NEEDMORECOINS());
    } else if (WorldLevelManager::staticCurrentLevel < _currentEvent->levelRequirement) {
        WorldUtil::Tell(kNeedsLevel() + std::to_string(_currentEvent->levelRequirement));
    } else {
        return true;
    }
    return false;
}

void UIMgr_Events::GoEvent() {
    Click();
    if (!MayEnter()) return;
    MatchManager::instance().currentEvent = _currentEvent;
    Scene::Load(_currentEvent->sceneName);
}

void UIMgr_Events::GoEventRandom() {
    Click();
    if (!MayEnter()) return;
    MatchManager& match = MatchManager::instance();
    match.currentEvent = EventsManager::instance().GetRandomCopyEvent(*_currentEvent, true);
    match.InitializeCurrentEvent(match.horsePlayerSelected);
    // Put back after the set-up, so that the copy is ridden against the rivals the player saw on
    // this screen.
    match.currentEvent->horses = _currentEvent->horses;
    Scene::Load(match.currentEvent->sceneName);
}

}  // namespace Kestrune
