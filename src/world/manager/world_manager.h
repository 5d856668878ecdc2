#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "world/manager/world_state.h"

namespace Kestrune {

class VirtualCamera;
class WorldActionPoint;
class WorldHorseControl;
class WorldRiderControl;
struct UICanvasOption;

using HorseControls = std::vector<Ref<WorldHorseControl>>;

/// Runs the farm: switches between the menu, walking and riding, and hands horses and cameras over as it does.
class WorldManager : public Component {
public:
    static inline Ref<WorldManager> instance;
    /// Raised at the end of every switch that was not refused, also for the state that was already set.
    static inline Event<EWorldState> onWorldStateChange;
    /// The player's coins, gems, experience or level changed.
    static inline Event<> onPlayerInfoChange;
    /// Asks the horse selection to open on breeding. That scene clears it.
    static inline bool goToBreeding = false;

    /// True on foot and on horseback, the states in which whatever lives on the farm moves.
    static bool IsLive();

    Ref<VirtualCamera> vCamHorse;
    Ref<WorldHorseControl> horseControl;  ///< The preview horse, and the template of all the others.
    Ref<VirtualCamera> vCamRider;
    Ref<WorldRiderControl> riderControl;
    Ref<VirtualCamera> vCamFreeLook;  ///< Carries a `CamPAN`.
    bool customCharNeedUpate = true;  ///< The rider is dressed anew when next shown.

    EWorldState GetState() const { return _worldState; }
    /// A switch that cannot be made says why, where the player can mend it, and changes nothing.
    void SetState(EWorldState aState);

    /// With a horse, the rider takes it by the reins and a trail leads to the point.
    void SetCurrentWorldActionPoint(WorldActionPoint* aWAP, WorldHorseControl* aWHC);
    WorldActionPoint* GetCurrentWorldActionPoint() const { return _currentWorldActionPoint; }
    /// A horse is fed, groomed and cleaned once a calendar day each. A refusal shows its message.
    bool CheckCanDoAction(WorldActionPoint* aWAP, WorldHorseControl* aWHC);
    void RideHorse(WorldHorseControl* aWHC);
    /// Places all the player's horses, foals too, and stops them.
    HorseControls PreparForStables();

    void SetRiderOff();
    void SetRiderOnWithAnimState(std::string_view aState);
    void ChangeOrbitCam();
    void DispatchOnPlayerInfoChange() { onPlayerInfoChange.Raise(); }
    void OnOptionSelected(UICanvasOption& aCavnasOption);

    Object* riderTransform() const;
    /// The horse that is ridden or led.
    WorldHorseControl* horseHumanControl() const { return _horseHumanControl; }
    /// All the others.
    const HorseControls& horsesControlAiList() const { return _horsesControlAiList; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The part of a switch that depends on both states. These give false when they refuse.
    bool Leave(EWorldState aState);
    bool Mount();
    bool WalkFromMenu();
    bool RideFromMenu();
    void Dismount();
    void MenuFromRider();
    void MenuFromHorse();
    void Enter(EWorldState aState);

    void TakeHorse(WorldHorseControl& aWHC);
    void ReleaseHorse();
    bool PlaceHorsesForMenu();
    bool CreatePlayerHorseOnWorld(bool aIncludeCalf);
    void SetDefaultHorseControlActive(bool aActive, bool aRefresh);
    void SetRiderOn();

    Ref<WorldHorseControl> _horseHumanControl;
    Ref<WorldHorseControl> _horseFromMenuPoint;  ///< Chosen for the next switch to `world`.
    EWorldState _worldState = EWorldState::none;
    float _lastTimeChangeState = 0;
    std::vector<Ref<Object>> _waypoints;
    std::vector<Ref<Object>> _fixedPoints;
    HorseControls _horsesControlAiList;
    Ref<WorldActionPoint> _currentWorldActionPoint;
};

}  // namespace Kestrune
