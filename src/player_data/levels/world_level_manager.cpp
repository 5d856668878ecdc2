/*
 * Pays experience for each second of riding and for finished actions, and keeps the level display
 * up to date. Update and ActionDone both end in CheckLevel, which lets the level data apply the
 * gain, announces a new level, saves and redraws. The world state decides whether riding time
 * counts, and each change of state fetches the horse control again. Awake has to load the level
 * before anything is shown or added.
 */
#include "player_data/levels/world_level_manager.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "player_data/levels/world_level_config.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void WorldLevelManager::Awake() {
    instance = this;
    _levelData.Load();
    // Copied at the start and again at each level-up, so the static value follows the loaded
    // level.
    staticCurrentLevel = _levelData.currentLevel;
}

void WorldLevelManager::OnEnable() {
    WorldManager::onWorldStateChange.Add(this, &WorldLevelManager::OnWorldStateChange);
}

void WorldLevelManager::OnDisable() {
    WorldManager::onWorldStateChange.Remove(this);
}

void WorldLevelManager::OnWorldStateChange(EWorldState aState) {
    // The exchange stores the new state and returns the old one, so a repeated report of the same
    // state does nothing.
    if (std::exchange(_currentState, aState) == aState) return;
    _horseHumanControl = WorldManager::instance ? WorldManager::instance->horseHumanControl() : nullptr;
    if (aState == EWorldState::world || aState == EWorldState::rider) RefreshUI();
}

void WorldLevelManager::Update() {
    if (_currentState != EWorldState::world) return;
    // With frames of 0.3 seconds the timer runs 0.7, 0.4, 0.1, -0.2 and restarts at 0.8. A frame
    // pays for one second at most: after one of 2.5 seconds the timer stands at -0.5, and the next
    // frame pays again.
    _timeCheck -= Time::deltaTime();
    if (_timeCheck > 0) return;
    // The rest is carried over, so that an hour's ride earns the same at every frame rate.
    _timeCheck += 1;
    const WorldHorseControl* horse = _horseHumanControl;
    // Tested just when a second ends, so a horse that has stopped by then earns nothing for that
    // second.
    const bool rides = horse && !horse->GetIsPullling() && !horse->doingAction() && horse->currentSpeed() > 0;
    if (rides && worldLevelConfig) CheckLevel(worldLevelConfig->xpPs_ride);
}

void WorldLevelManager::ActionDone(EHorseActionAnim aActionAnim) {
    // An action without an entry gives 0, which still passes through CheckLevel and can raise a
    // level whose total was carried over.
    if (worldLevelConfig) CheckLevel(worldLevelConfig->GetXPForAction(aActionAnim));
}

void WorldLevelManager::CheckLevel(int aXPGain) {
    if (!worldLevelConfig) return;
    const XpResult result = _levelData.AddXp(aXPGain, *worldLevelConfig);
    // Nothing changed, so there is nothing to save or redraw.
    if (result == XpResult::atLastLevel) return;
    if (result == XpResult::levelUp) {
        PlayWorldSound(ESoundClipType::levelUP);
        // Updated before the event below, so that its listeners find the new level here.
        staticCurrentLevel = _levelData.currentLevel;
        ShowPrefab();
        WorldManager::onPlayerInfoChange.Raise();
    }
    _levelData.Save();
    RefreshUI();
}

void WorldLevelManager::RefreshUI() {
    if (!worldLevelConfig || worldLevelConfig->maxLevel() == 0) return;
    // At the last level the lookup stays on the last entry, so the text shows that threshold while
    // the bar is full. The test above rules out a null entry.
    const int next = worldLevelConfig->GetLevelConfig(_levelData.currentLevel + 1)->xp;
    if (imgXPBar) imgXPBar->fillAmount = _levelData.Progress(*worldLevelConfig);
    WUI_Util::SetText(textLevel, std::to_string(_levelData.currentLevel));
    WUI_Util::SetText(textXP, fmt::format("{:05}", _levelData.currentXp));
    WUI_Util::SetText(textMaxXP, fmt::format("/{:05}", next));
}

void WorldLevelManager::ShowPrefab() {
    // The canvas is found through the bar, so without a bar no level-up notice is made.
    Canvas* canvas = imgXPBar ? imgXPBar->object().GetInParent<Canvas>() : nullptr;
    if (canvas && levelUpPrefab) Object::Instantiate("LevelUp", levelUpPrefab, &canvas->object());
}

}  // namespace Kestrune
