#pragma once

#include <string>

#include "engine/scene/object.h"
#include "player_data/levels/horse_action_anim.h"
#include "world/manager/world_state.h"
#include "world_ui/helpers/timed_action_panel.h"

namespace Kestrune {

class Answer;
class Button;
class VirtualCamera;
class Waypoint;
class WorldHorseControl;
class WUI_PickFeed;

namespace KestFab {
struct ExecuteCloudScriptResult;
struct PlayFabError;
}  // namespace KestFab

/// A spot to which a horse is led to be fed, groomed or cleaned, or to leave for an event or for training.
///
/// The horse stands as the child "horse_position" does, and the first virtual camera below the point films it. The
/// panel's button tagged "CloseBtn" cancels.
class WorldActionPoint : public Component, public TimedActionPanel {
public:
    Template endPointFX;  ///< Marks the point while it waits for the horse.
    EHorseActionAnim horseActionAnim = EHorseActionAnim::none;
    Ref<WUI_PickFeed> pickFeed;
    Ref<Waypoint> wpInitial;  ///< Where a horse that was picked for this point sets out from.
    float animSpeed = 1;
    float crinaAnimSpeed = 1;
    float actionDuration = 20;
    std::string finalMsg;      ///< Shown after a finished action.
    bool useTipPanel = false;  ///< As a timed tip, instead of in the message box.

    EHorseActionAnim GetHorseActionAnim() const { return horseActionAnim; }
    /// Zero without an initial waypoint.
    Vec3 wpInitialPos() const;
    void SetHorseCam(VirtualCamera* aHorseCam);
    void SetOnOff(bool aON);
    /// The led horse calls this in every frame in which it stands at the point.
    void HorseArive(WorldHorseControl& aHorseControl);
    /// Cancels the action and puts the rider on foot.
    void Close();
    /// Has the rider lead `horse` here. Unless `start` is zero, they set out from there.
    void Summon(WorldHorseControl& horse, Vec3 start);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Setup();
    void RemoveMarker();
    void OnWorldStateChange(EWorldState aState);
    void OnPickFood(int aFood);
    void OnCancelPickFood();
    void ProceedArrive();
    /// Gives the share of the time that is done, or 0 without a bar.
    float RefreshBar(float aTime);
    void FinishAction();
    void End();

    // world_action_point_care.cpp
    void ListenToAnswers();
    void RunStep();
    void Feed();
    void Grooming();
    void Cleaning();
    void OnFeedReturn(const KestFab::ExecuteCloudScriptResult& aResult);
    void OnFeedError(const KestFab::PlayFabError& aError);
    void OnGroomingReturn(const KestFab::ExecuteCloudScriptResult& aResult);
    void OnGroomingError(const KestFab::PlayFabError& aError);

    bool _isOn = false;
    bool _setuped = false;
    Ref<VirtualCamera> _vCam;
    Ref<VirtualCamera> _horseCam;
    Ref<Object> _spot;
    Ref<Object> _fxInstance;
    Ref<Button> _btnCancel;

    Ref<WorldHorseControl> _horseArrived;
    int _selectedFood = 0;
    float _timeActionStart = 0;      ///< 0 while no action runs.
    bool _donePrefabCalled = false;  ///< The step near the end has run for this arrival.
    bool _asked = false;             ///< The answer that comes is to this point's request.
    bool _finished = false;
};

}  // namespace Kestrune
