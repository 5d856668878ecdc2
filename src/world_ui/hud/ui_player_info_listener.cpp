/*
 * Shows the player's coins, gems, xp and level, and animates them when they change. OnEnable finds
 * the labels, takes a snapshot of the figures and writes it. After that, each onPlayerInfoChange
 * compares a fresh Read with the snapshot, and the figures that differ get their tween.
 */
#include "world_ui/hud/ui_player_info_listener.h"

#include "engine/core/strings.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"
#include "player_data/levels/world_level_manager.h"
#include "player_data/profile/profile_data.h"
#include "world/manager/world_manager.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void UIPlayerInfoListener::OnEnable() {
    if (!_counters[coins].text) GetUITexts();
    WorldManager::onPlayerInfoChange.Add(this, &UIPlayerInfoListener::OnPlayerInfoChange);
    GetCurrentInfo();
    BindCurrentInfo();
}

void UIPlayerInfoListener::OnDisable() {
    WorldManager::onPlayerInfoChange.Remove(this);
    Tween::Stop(object());
}

void UIPlayerInfoListener::GetUITexts() {
    // Indexed by Figure, so the order has to follow the enum's. A label matches by part of its
    // name in any case, as "Text_Coins_Top" does for coins, and the last match wins.
    constexpr const char* kNames[] = {"text_coins", "text_gems", "text_xp", "text_level"};
    for (Text* text : object().GetAllInChildren<Text>()) {
        const std::string name = Strings::Lower(text->object().name);
        const auto figure =
            std::ranges::find_if(kFigures, [&](Figure f) { return Strings::Contains(name, kNames[f]); });
        if (figure != kFigures.end()) _counters[*figure].text = text;
    }
}

void UIPlayerInfoListener::CoinsProtection() {
    ProfileData::instance().ProtectMoney();
}

std::optional<int> UIPlayerInfoListener::Read(Figure figure) {
    if (figure == coins) return ProfileData::instance().coins;
    if (figure == gems) return ProfileData::instance().gems;
    // Empty means unknown rather than 0: xp and level have no value without the level manager.
    if (!WorldLevelManager::instance) return std::nullopt;
    const WorldLevelData& data = WorldLevelManager::instance->levelData();
    return figure == xp ? data.currentXp : data.currentLevel;
}

void UIPlayerInfoListener::Write(Figure figure, int value) {
    WUI_Util::SetText(_counters[figure].text, (figure == coins ? "$" : "") + std::to_string(value));
}

void UIPlayerInfoListener::GetCurrentInfo() {
    CoinsProtection();
    for (Figure figure : kFigures) _counters[figure].shown = Read(figure);
}

void UIPlayerInfoListener::BindCurrentInfo() {
    for (Figure figure : kFigures) {
        if (_counters[figure].shown) Write(figure, *_counters[figure].shown);
    }
}

void UIPlayerInfoListener::OnPlayerInfoChange() {
    CoinsProtection();
    if (HasChanged(coins)) TweenCoins();
    if (HasChanged(gems)) TweenGems();
    if (HasChanged(xp)) TweenXp();
    if (HasChanged(level)) TweenLevel();
}

bool UIPlayerInfoListener::HasChanged(Figure figure) const {
    // Two empty values compare equal, so a figure that was unknown and still is counts as
    // unchanged.
    return Read(figure) != _counters[figure].shown;
}

void UIPlayerInfoListener::Count(Figure figure, void (UIPlayerInfoListener::*step)(float),
                                 void (UIPlayerInfoListener::*end)()) {
    // Counts from the last shown number, or from 0 if there was none: with 120 shown and 150 now,
    // it runs from 120 to 150. The snapshot is left alone here and is updated by Settle.
    const std::optional<int> target = Read(figure);
    if (!target || !_counters[figure].text) return;
    Tween::Value(object(), float(_counters[figure].shown.value_or(0)), float(*target), {}, std::bind_front(step, this),
                 std::bind_front(end, this));
}

// Reads again instead of taking the count's target, so a change made during the count is included.
void UIPlayerInfoListener::Settle(Figure figure) {
    if (const std::optional<int> now = Read(figure)) Write(figure, *(_counters[figure].shown = now));
}

}  // namespace Kestrune
