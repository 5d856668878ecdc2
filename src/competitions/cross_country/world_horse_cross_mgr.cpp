/*
 * Runs the bracket screen and leads from it into each race. Start fetches the components on the
 * same object, binds the buttons and shows the brackets. GoPlay then hides them, takes the entry
 * cost and sets up the horses. While the event is started, Update adds to its clock, and it
 * refreshes the gauges whenever the horses may move. The phase in the shared currentEvent decides
 * which panels, names and prizes appear, so ShowBrackets must run again after the phase changes.
 */
#include "competitions/cross_country/world_horse_cross_mgr.h"

#include "competitions/cross_country/cross_mini_map.h"
#include "competitions/cross_country/cross_ui_result.h"
#include "engine/ui/widgets.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_panel.h"

namespace Kestrune {
namespace {

using CrossEvent = WorldHorseCrossEvent;

// Texts beyond the end of the list, or whose bracket is null, are blanked, so later rounds stay
// empty until their brackets are made.
void ShowNames(std::span<const Ref<Text>> texts, const std::vector<CrossEventBracketPtr>& brackets) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        WUI_Util::SetText(texts[i], i < brackets.size() && brackets[i] ? brackets[i]->GetHorsesNames() : "");
    }
}

void SetPlayerBracktBG(const Text* aText, const Text* aTextRef) {
    if (!aText || !aTextRef) return;
    Image* image = aText->object().GetInParent<Image>();
    const Image* reference = aTextRef->object().GetInParent<Image>();
    if (image && reference) image->sprite = reference->sprite;
}

}  // namespace

void WorldHorseCrossMgr::Start() {
    _crossMiniMap = object().Get<CrossMiniMap>();
    _crossUIResult = object().Get<CrossUIResult>();
    if (btnPlay) btnPlay->onClick.Add(this, &WorldHorseCrossMgr::GoPlay);
    if (facilitiesConfig) facilityData.emplace(facilitiesConfig).Load();
    SetupOptions();
    ShowBrackets(true);
}

void WorldHorseCrossMgr::Update() {
    if (!currentEvent) return;
    if (currentEvent->eventState == ECrossEventState::started) currentEvent->AddTime();
    if (currentEvent->CanHorseMove()) UpdateHorsePlayerHud();
}

void WorldHorseCrossMgr::ShowBrackets(bool aPlyerAvance) {
    if (!panelBrackets || !currentEvent) return;
    panelBrackets->SetActive(true);
    SetActive(panelRace, false);
    SetActive(btnPlay, aPlyerAvance && !_eventCompleted);
    SetActive(btnContinue, false);
    SetActive(textCountDown, false);
    ShowBracketNames();
    ShowTimeAndStamina(true);

    // The bonus panel is tested before GiveBonus is called, so without a panel the call is not
    // made at all.
    const bool opening = currentEvent->currentPhase == CrossEvent::kQuarterPhase;
    if (opening && panelBonus && _crossUIResult && _crossUIResult->GiveBonus()) {
        SetActive(panelBonus, true);
        panelBonus->StartShow();
    }
    if (_playerAdvanced && !_eventCompleted) MovePlayerBracktBG();
    CheckPanelPrize();
    CheckPanelWinner();
}

void WorldHorseCrossMgr::ShowBracketNames() {
    constexpr const char* kPhaseNames[] = {"01", "02", "Final"};
    WUI_Util::SetText(textPhase, kPhaseNames[currentEvent->currentPhase - 1]);
    ShowNames(textBacket_Q, currentEvent->quarterbrackets);
    ShowNames(textBacket_Semi, currentEvent->semibrackets);
    ShowNames({&textBacket_FInal, 1}, {currentEvent->finalbracket});
}

/// The player rides in the first bracket of each phase, and the second quarter bracket always looks plain.
void WorldHorseCrossMgr::MovePlayerBracktBG() {
    // For the semi, Semi[0] takes the sprite of Q[0], then Q[0] takes the plain one of Q[1]. The
    // mark must be copied before it is wiped, and only once per phase, as a second run would copy
    // the plain sprite.
    const bool semi = currentEvent->currentPhase == CrossEvent::kSemiPhase;
    const Text* left = semi ? textBacket_Q[0] : textBacket_Semi[0];
    SetPlayerBracktBG(semi ? textBacket_Semi[0] : textBacket_FInal, left);
    SetPlayerBracktBG(left, textBacket_Q[1]);
}

void WorldHorseCrossMgr::CheckPanelPrize() {
    SetActive(panelPrize, currentEvent->currentPhase == CrossEvent::kQuarterPhase);
    if (!_crossUIResult) return;
    WUI_Util::SetText(textCost, "$" + std::to_string(_crossUIResult->GetCost()));
    WUI_Util::SetText(textPrize, "$" + std::to_string(_crossUIResult->GetPrize()));
}

void WorldHorseCrossMgr::CheckPanelWinner() {
    SetActive(panelWinner, currentEvent->currentPhase == CrossEvent::kFinalPhase);
    // The panel is already up before the final is raced; the name stays blank until there is a
    // winner.
    const CrossEventHorsePtr winner = currentEvent->GetWinner();
    WUI_Util::SetText(textWinner, winner ? Text::Escape(winner->horse->name) : "");
}

void WorldHorseCrossMgr::HideBrackets() {
    SetActive(panelBrackets, false);
    SetActive(panelBonus, false);
    SetActive(panelRace, true);
}

void WorldHorseCrossMgr::GoPlay() {
    if (!currentEvent) return;
    const bool opening = currentEvent->currentPhase == CrossEvent::kQuarterPhase;
    // The exchange sets the flag as it reads it, so later calls do not charge again. If CheckCoins
    // fails, the play button goes and no race is set up.
    if (opening && _crossUIResult && !std::exchange(_flagCheckCoins, true)) {
        if (!_crossUIResult->CheckCoins()) return SetActive(btnPlay, false);
        _crossUIResult->ChargeCost();
    }
    SetActive(imgTip, true);
    HideBrackets();
    // The horses come first, because PreparStart does nothing with fewer than two of them.
    CreateHorses();
    PreparStart();
}

}  // namespace Kestrune
