#pragma once

#include "engine/scene/object.h"
#include "player_data/levels/horse_action_anim.h"
#include "player_data/levels/world_level_data.h"
#include "world/manager/world_state.h"

namespace Kestrune {

class Image;
class Text;
class WorldHorseControl;
struct WorldLevelConfig;

/// Grants experience for riding and for care on the farm, raises the level, and shows both.
class WorldLevelManager : public Component {
public:
    static inline Ref<WorldLevelManager> instance;
    /// The player's level, for the scenes that have no manager.
    static inline int staticCurrentLevel = 0;

    Ref<Image> imgXPBar;
    Ref<Text> textXP;
    Ref<Text> textMaxXP;
    Ref<Text> textLevel;
    Template levelUpPrefab;  ///< Made on the bar's canvas at a level-up. It removes itself.
    const WorldLevelConfig* worldLevelConfig = nullptr;

    WorldLevelData& levelData() { return _levelData; }

    void ActionDone(EHorseActionAnim aActionAnim);
    /// Adds experience and saves it. The level rises by one at most; at the last level nothing is added.
    void CheckLevel(int aXPGain);
    void RefreshUI();
    void ShowPrefab();
    void OnWorldStateChange(EWorldState aState);

    void Awake() override;
    void OnEnable() override;
    void Start() override { RefreshUI(); }
    void Update() override;
    void OnDisable() override;

private:
    WorldLevelData _levelData;
    EWorldState _currentState = EWorldState::none;
    Ref<WorldHorseControl> _horseHumanControl;
    float _timeCheck = 1;
};

}  // namespace Kestrune
