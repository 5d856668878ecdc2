#pragma once

#include <string_view>

#include "engine/scene/component.h"

// The scene components of a hosted backend. With the rules on the device, their operations have nothing to send.
namespace Kestrune {

/// Calls made here run no rule and raise no event: those are `KestFab::PFabCloudScriptMgr`'s.
class PFabCloudScriptMgr : public Component {
public:
    using Text = std::string_view;

    /// Empty until a scene has made one.
    static inline Ref<PFabCloudScriptMgr> instance;

    void Awake() override;

    void CallCloudScrip() {}
    void ExecuteGetPlayerData() {}
    void ExecuteGetPlayerDataExt() {}
    void ExecuteGetHorseData(Text) {}
    void ExecuteBuyHorse(Text, Text) {}
    void ExecuteGrooming(Text) {}
    void ExecuteFeed(Text, int) {}
    void ExecuteBuyItem(Text, int, int, int) {}
    void ExecuteBreed(Text, Text, Text, Text, Text, int, int) {}
    void ExecuteSellHorse(Text) {}
    void ExecuteRaceDone(Text, Text, Text, Text, Text, Text) {}
};

class PlayFabCallMgr : public Component {
public:
    /// Found in the scene or made on first use, and then kept for the whole run.
    static PlayFabCallMgr& instance();

    void Awake() override;

    void GetUserData() {}
    void UpdateUserBasicData(int /*gender*/, int /*color*/) {}

private:
    static inline Ref<PlayFabCallMgr> _instance;
};

/// The figures of "getPlayerData" as a record.
struct CSGetPlayerData : Component {
    int coins = 0, gems = 0, genre = 0, color = 0, wins = 0, held = 0, horsesnum = 0;
};

}  // namespace Kestrune
