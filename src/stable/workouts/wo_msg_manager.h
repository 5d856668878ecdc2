#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "stable/workouts/wo_msg.h"
#include "stable/workouts/workout_setup.h"

namespace Kestrune {

class Image;
class RectTransform;
class Text;

/// The coach, who outlives scenes: slides up with advice when a scene is entered, and with the news when a workout or
/// a build that was seen running comes to its end.
class WOMsgManager : public Component {
public:
    Ref<RectTransform> panel, panelWorkoutFinish, panelFacilityFinish;
    Ref<Text> textImpact, textHorse;  ///< On the workout's panel.
    Ref<Text> textMsg;
    Ref<Image> imgCoach, imgCoachWorkout, imgCoacFacility;
    Sprite spriteCoach0, spriteCoach1, spriteCoach2, spriteCoach3;
    Ref<Text> textCoachName;
    std::vector<WOMsg> msgs;
    float posYOnShow = 0, posYOnHide = 0;

    bool isUp() const { return _isUp; }

    bool canShow(const WOMsg& aMsg) const;
    /// Counts an entry for each of the scene's messages, and shows the first that is due.
    void checkMsgs(const std::string& aSceneName);
    /// False when the message is not due, or has nowhere to be shown.
    bool showMsg(WOMsg& aMsg);
    /// Shows the best coach hired.
    void configCoach();
    void refreshImpact();

    void PanelUp(float aDelay);
    void PanelDown() { Lower(panel, _isUp); }
    void panelWorkoutUp(float aDelay) { Announce(panelWorkoutFinish, _isWorkoutPanelUp, aDelay); }
    void panelWorkoutDown() { Lower(panelWorkoutFinish, _isWorkoutPanelUp); }
    void panelFacilityUp(float aDelay) { Announce(panelFacilityFinish, _isFaciltyPanelUp, aDelay); }
    void panelFacilityDown() { Lower(panelFacilityFinish, _isFaciltyPanelUp); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr float kCheckSeconds = 0.5f;

    void checkFacility(WorkoutSetup& setup);
    void checkWorkout(WorkoutSetupTime& timer);
    void Announce(RectTransform* news, bool& up, float delay);
    void Lower(RectTransform* shown, bool& up);
    Routine PlayCoahMsgSound(float aDelay);

    bool _isUp = false;
    std::string _sceneNameToCheck;  ///< Waits while the advice is up.
    bool _workoutIsOn = false;
    bool _isWorkoutPanelUp = false;
    FacilityBuildPtr _currentBuild;
    bool _isFaciltyPanelUp = false;
    float _checkTime = kCheckSeconds;
};

}  // namespace Kestrune
