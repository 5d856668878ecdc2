/*
 * Lists a bracket's horses by place and moves the player's coins for entry, refund, bonus and
 * prize. Start finds the buttons under panelHorses, and ShowPanelHorses fills the rows and asks
 * Verdict for the closing words. AddPrize has to run before the final's verdict is shown, because
 * Verdict prints the place and prize that it stored. Each coin movement goes through AddCoins.
 */
#include "competitions/cross_country/cross_ui_result.h"

#include <fmt/core.h>

#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "player_data/kest_util.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"
#include "player_data/saturating.h"
#include "world/manager/world_manager.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {
namespace {

constexpr const char* kBonusKey = "crossbuns";
constexpr int kUnpaidPlace = 4;
constexpr Color kPlayerColor = Color::Hex(0x00ff00), kWinnerColor = Color::Hex(0xffeb04);

// A negative amount is a charge. The new balance is stored and saved before the event is raised,
// so listeners already read the new figure.
void AddCoins(int amount) {
    ProfileData& profile = ProfileData::instance();
    profile.coins = SaturatingSum(profile.coins, amount);
    profile.SaveLocal(false);
    WorldManager::onPlayerInfoChange.Raise();
}

template <class T>
T* ComponentAt(const Object* parent, std::string_view name) {
    // A missing parent, child or component all end in null, so callers need just one check.
    const Object* child = parent ? parent->Find(name) : nullptr;
    return child ? child->Get<T>() : nullptr;
}

}  // namespace

void CrossUIResult::Start() {
    if (panelHorses) panelBtns = panelHorses->Find("PanelBtns");
    BtnWatch = ComponentAt<Button>(panelBtns, "BtnWatch");
    BtnBracket = ComponentAt<Button>(panelBtns, "BtnBracket");
    if (!BtnBracket) return;
    // The handler reads _crossMgr when it is clicked, not when it is added, so SetMgr may come
    // after Start.
    BtnBracket->onClick.Add(this, [this] {
        SetActive(panelHorses, false);
        if (_crossMgr) _crossMgr->ShowBrackets(_playerAdvance);
    });
}

void CrossUIResult::SetMgr(WorldHorseCrossMgr& aMgr, bool aPlayerAdvance) {
    _crossMgr = aMgr;
    _playerAdvance = aPlayerAdvance;
}

void CrossUIResult::ShowPanelHorses(const CrossEventBracket& aBracket) {
    const Object* rows = panelHorses ? panelHorses->Find("PanelTime") : nullptr;
    // Horses still on the course are in neither list: with four entered, two winners and one
    // loser, 3 < 4 keeps the buttons hidden.
    const bool allHome = aBracket.horseWinners.size() + aBracket.horseLosers.size() >= aBracket.horses.size();
    SetActive(panelHorses, true);
    // Without the rows there is nothing to wait for, so the buttons appear at once and the player
    // can still move on.
    SetActive(panelBtns, allHome || !rows);
    SetActive(BtnBracket, allHome || !rows);
    SetActive(BtnWatch, false);
    WUI_Util::SetText(textMsg, rows && allHome ? Verdict(aBracket) : "");
    if (!rows) return;

    // The place counts on through all three loops, so losers follow winners. The last loop writes
    // "-" into the remaining rows, which also wipes names left from an earlier race.
    int place = 1;
    for (const CrossEventHorsePtr& winner : aBracket.horseWinners) SetRow(*rows, place++, winner.get(), true);
    for (const CrossEventHorsePtr& loser : aBracket.horseLosers) SetRow(*rows, place++, loser.get(), false);
    while (place <= std::ssize(aBracket.horses)) SetRow(*rows, place++, nullptr, false);
}

std::string CrossUIResult::Verdict(const CrossEventBracket& bracket) {
    const CrossEventPtr& event = WorldHorseCrossMgr::currentEvent;
    // The final is recognised by being the same object, not by its contents.
    if (event && event->finalbracket.get() == &bracket) {
        // A place of 0 means that AddPrize paid nothing, so the text gives place 4 and a prize of
        // 0.
        if (_playerFinalPos == 0) _playerFinalPos = kUnpaidPlace;
        return fmt::format("{}: #{} Prize:{}", CrossMsgs::MSG_FINAL_POS, _playerFinalPos, _playerPrize);
    }
    // The text is used once all horses are home, so a player who is not among the losers must be
    // among the winners.
    const bool lost = std::ranges::any_of(bracket.horseLosers, &CrossEventHorse::isPlyerHorse);
    return bracket.horseWinners.empty() || lost ? CrossMsgs::MSG_NOT_QUALIFIED : CrossMsgs::MSG_QUALIFIED;
}

void CrossUIResult::SetRow(const Object& rows, int place, const CrossEventHorse* entry, bool highlight) {
    const bool isPlayer = entry && entry->isPlyerHorse;
    SetText(rows, fmt::format("txtName{}", place),
            entry ? fmt::format("{:02} {}", place, Text::Escape(entry->horse->name)) : "-", isPlayer, highlight);
    SetText(rows, fmt::format("txtTime{}", place), entry ? KestUtil::SecondsToTime(entry->phaseTime) : "-", isPlayer,
            highlight);
}

void CrossUIResult::SetText(const Object& aParent, const std::string& aName, std::string aText, bool aIsPlayer,
                            bool aHighlight) {
    Text* row = ComponentAt<Text>(&aParent, aName);
    if (!row) return;
    // This has to be read before the colour is written below, or green or yellow would become the
    // plain colour of all later rows.
    if (!_orignialTextColor) _orignialTextColor = row->color;
    row->text = std::move(aText);
    row->color = aIsPlayer ? kPlayerColor : aHighlight ? kWinnerColor : *_orignialTextColor;
}

bool CrossUIResult::CheckCoins() const {
    if (ProfileData::instance().coins >= _eventCoinsCost) return true;
    if (UIMsgManager::instance) UIMsgManager::instance->ShowMsg(MsgManager::MSG_NEEDMORECOINS());
    return false;
}

void CrossUIResult::ChargeCost() {
    // The flag is set only when there is a cost, so a free event leaves nothing for RefundCost to
    // return.
    if (_eventCoinsCost > 0 && !std::exchange(_charged, true)) AddCoins(-_eventCoinsCost);
}

void CrossUIResult::RefundCost() {
    // Clearing the flag allows a new charge later. The sum is the present _eventCoinsCost, which
    // must therefore not change between charge and refund.
    if (std::exchange(_charged, false)) AddCoins(_eventCoinsCost);
}

bool CrossUIResult::GiveBonus() {
    // The key's presence is what counts, not its value, and it lives in the preferences, so a new
    // visit does not pay again.
    if (Prefs::HasKey(kBonusKey)) return false;
    Prefs::SetInt(kBonusKey, 1);
    AddCoins(coinsBonus);
    return true;
}

bool CrossUIResult::AddPrize(int aPlace) {
    // Places count from 1 and the list from 0: with three prizes, place 3 takes entry 2 and place
    // 4 gives false. Nothing here remembers a payment, so call it once for a final.
    if (aPlace < 1 || aPlace > std::ssize(_eventCoinsPrizes)) return false;
    _playerFinalPos = aPlace;
    _playerPrize = _eventCoinsPrizes[aPlace - 1];
    AddCoins(_playerPrize);
    return true;
}

}  // namespace Kestrune
