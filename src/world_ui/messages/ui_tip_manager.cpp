/*
 * Counts how often the player enters each world state and shows the tips that have become due.
 * `OnWorldStateChange` counts an entry and turns the checks on, `Update` looks for a due tip about
 * once a second, and `ShowTip` stores the showing before it uses the panel or the banner. When the
 * panel has closed, `OnPanelShowOrHide` brings up a tip that follows the closed one. Counts are
 * kept in the preferences, so they carry over to later sessions.
 */
#include "world_ui/messages/ui_tip_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/manager/world_manager.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_panel.h"

namespace Kestrune {
namespace {

constexpr int kMostStoredEntries = 99;
constexpr float kCheckSeconds = 1;

std::string CountKey(int id) {
    return fmt::format("wtip_{}", id);
}

std::string LastShownKey(int id) {
    return fmt::format("wtip_last_{}", id);
}

std::string EntriesKey(EWorldState state) {
    return fmt::format("count_ws_{}", NameOf(state));
}

}  // namespace

void UITip::Load() {
    count = Prefs::GetInt(CountKey(id));
    // With nothing stored, the value set on the tip itself stands.
    lastElementShow = Prefs::GetInt(LastShownKey(id), lastElementShow);
}

void UITip::IncreaseShow(int aElecount) {
    Prefs::SetInt(CountKey(id), ++count);
    Prefs::SetInt(LastShownKey(id), lastElementShow = aElecount);
}

void UITipManager::OnEnable() {
    WorldManager::onWorldStateChange.Add(this, &UITipManager::OnWorldStateChange);
    pnlMsg->onShowOrHide.Add(this, &UITipManager::OnPanelShowOrHide);
}

void UITipManager::OnDisable() {
    WorldManager::onWorldStateChange.Remove(this);
    if (pnlMsg) pnlMsg->onShowOrHide.Remove(this);
}

void UITipManager::Start() {
    instance = this;
    for (Button* button : pnlMsg->object().GetAllInChildren<Button>(Inactive::include)) {
        const Object& own = button->object();
        // Only buttons that are themselves active and carry the tag close the tip, though the
        // search also goes through inactive objects.
        if (own.activeSelf() && own.tag == "CloseBtn") button->onClick.Add(this, &UITipManager::ClosePanel);
    }
    if (!worldScene) OnWorldStateChange(EWorldState::menu);
}

void UITipManager::InitTips() {
    // Comes before the loading below, so that the tips find no stored count.
    if (cleanCountFlag) ForgetCounts();
    _initiated = true;
    for (UITip& tip : tips) {
        tip.Load();
        if (tip.count >= tip.maxShow || tip.stateTrigger == EWorldState::none) continue;
        // Tips with the same state share one counter. A state gets one only if some tip for it has
        // showings left.
        _countElements.try_emplace(tip.stateTrigger, Prefs::GetInt(EntriesKey(tip.stateTrigger)));
    }
}

void UITipManager::ForgetCounts() const {
    Log::Error(" CONTADOR DE TIPS ESTA COM CLEAN ATIVO");
    for (const UITip& tip : tips) {
        Prefs::DeleteKey(CountKey(tip.id));
        if (tip.stateTrigger != EWorldState::none) Prefs::DeleteKey(EntriesKey(tip.stateTrigger));
    }
}

void UITipManager::OnWorldStateChange(EWorldState aState) {
    if (aState == _currentState) return;
    // The stored counts must be in place before this entry is added: with 3 stored, it becomes the
    // fourth.
    if (!_initiated) InitTips();
    _currentState = aState;
    _timeStateChanged = Time::time();
    _flagCheck = true;
    const auto counter = _countElements.find(aState);
    // In memory the count goes on past the limit, but the stored one stays at 99, where the next
    // session resumes.
    if (counter != _countElements.end() && ++counter->second <= kMostStoredEntries) {
        Prefs::SetInt(EntriesKey(aState), counter->second);
    }
}

void UITipManager::Update() {
    // Runs while a tip may come due or a banner has to end. As it looks only once a second, a
    // banner of 15 seconds can stay for about 16.
    if (!_flagCheck && !_bannerOn) return;
    _timeCheck -= Time::deltaTime();
    if (_timeCheck >= 0) return;
    _timeCheck = kCheckSeconds;
    if (_bannerOn) {
        if (Time::time() > _bannerEnd) HideMsgTime();
    } else if (!_tipOn && !_held && Time::time() - _lastTimeShow > minTimeBetweenTps) {
        ShowFirstDueTip();
    }
}

// Late, so that a view taken during the frame is never drawn with the banner across it.
void UITipManager::LateUpdate() {
    _held = holdWhile && holdWhile();
    if (_held) SetActive(pnlMsgTime, false);
}

int UITipManager::EntriesInto(EWorldState state) const {
    const auto counter = _countElements.find(state);
    return counter == _countElements.end() ? 0 : counter->second;
}

bool UITipManager::CheckWorldStateTip(const UITip& tip) const {
    if (tip.stateTrigger == EWorldState::none || tip.stateTrigger != _currentState) return false;
    const int entries = EntriesInto(tip.stateTrigger);
    if (entries == tip.lastElementShow || entries < tip.firstElementShow) return false;
    // With a first entry of 1, an interval of 2 and nothing shown yet, entry 1 is due although
    // only one entry has passed, because the first is exempt from the interval. Entry 2 is then
    // too soon (2 - 1 = 1), and entry 3 is due (3 - 1 = 2). The line above keeps a tip from
    // showing twice in one entry.
    if (entries != tip.firstElementShow && entries - tip.lastElementShow < tip.intervalElementShow) return false;
    return Time::time() - _timeStateChanged >= tip.delay && (!tip.worldAction || _someActionWasSelected);
}

void UITipManager::ShowFirstDueTip() {
    for (UITip& tip : tips) {
        // The order of `tips` is their priority, since the first due one ends the search. Tips
        // that follow another are left to `OnPanelShowOrHide`.
        if (tip.triigeId > 0 || tip.count >= tip.maxShow || !CheckWorldStateTip(tip)) continue;
        // One picked action serves one tip, and the next such tip waits for another.
        if (tip.worldAction) _someActionWasSelected = false;
        return ShowTip(tip, EntriesInto(tip.stateTrigger));
    }
}

void UITipManager::ShowTip(UITip& tip, int entries) {
    tip.IncreaseShow(entries);
    Prefs::Save();
    if (tip.msgtime) return ShowBanner(tip.tipText, tip.timeDuration);

    _tipOn = &tip;
    _lastTimeShow = Time::time();
    // No further check is made until the state changes or a banner turns the checks on again.
    _flagCheck = false;
    PlayWorldSound(ESoundClipType::panelMove);
    pnlMsg->SetMsg(tip.tipText, true);
    pnlMsg->Present();
    SetActive(tip.objectToActive, true);
}

void UITipManager::ShowEventualTip(const std::string& aMsg, float aDuration) {
    ShowBanner(aMsg, aDuration);
}

void UITipManager::ShowBanner(const std::string& text, float seconds) {
    _bannerOn = _flagCheck = true;
    // The quiet time counts from here, and starts over when the banner hides.
    _lastTimeShow = Time::time();
    _bannerEnd = Time::time() + seconds;
    WUI_Util::SetText(textMsgTime, text);
    SetActive(pnlMsgTime, true);
}

void UITipManager::HideMsgTime() {
    _bannerOn = false;
    _lastTimeShow = Time::time();
    SetActive(pnlMsgTime, false);
}

void UITipManager::ClosePanel() {
    PlayWorldSound(ESoundClipType::buttonCancel);
    // `_tipOn` stays set until the slide has ended, which keeps `Update` from starting a tip
    // meanwhile and lets the end of the slide find the tip's follower.
    if (_tipOn) SetActive(_tipOn->objectToActive, false);
    pnlMsg->StartHide();
}

void UITipManager::OnPanelShowOrHide(bool aShow) {
    if (aShow) return;
    _lastTimeShow = Time::time();
    // Emptied first, because a following tip sets it again through `ShowTip`.
    const UITip* closed = std::exchange(_tipOn, nullptr);
    if (!closed) return;
    // Needed here as well, since the panel can also be hidden without `ClosePanel`.
    SetActive(closed->objectToActive, false);
    for (UITip& tip : tips) {
        // When tip 7 closes, the first other tip with a `triigeId` of 7 and showings left comes up
        // at once, without delay or quiet time. It keeps its own last entry, as no entry made it
        // due.
        const bool follows = &tip != closed && tip.triigeId > 0 && tip.triigeId == closed->id;
        if (follows && tip.count < tip.maxShow) return ShowTip(tip, tip.lastElementShow);
    }
}

}  // namespace Kestrune
