#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/horse.h"
#include "player_data/messages/message_table.h"
#include "stable/workouts/workout_config.h"

namespace Kestrune {

class Button;
class Image;
class RectTransform;
class Text;
class WorkoutSchedule;

enum class UIWO_Panel { none = 0, workoutSetup = 1, facility = 2, coach = 3 };

/// The workout screen: a tab to plan and run a horse's five days, one to build facilities and one to hire coaches.
/// It needs `WorkoutConfig::instance` to have started.
class UI_Workout : public Component {
public:
    Ref<Text> textHorseName;
    Ref<Object> btnNextHorse2;  ///< The horse browser's arrows, hidden while the tab's work runs.
    Ref<Text> textMsg;
    float maxValue = 0;  ///< The width of a full progress bar.

    Ref<Object> tabSchedule, tabFacilities, tabCoachs;  ///< The child "Image" of each is tinted.
    Color tabColorNormal, tabColorSelected;
    Ref<Object> panelWork, panelFalility, panelCouch;

    std::vector<Ref<WorkoutSchedule>> schedules;
    Sprite bgOn, bgOFf;  ///< Of a day's button.
    Ref<Image> imgBg_Pool, imgBg_Treadmil, imgBg_Workgrid, imgBg_Longeing, imgBg_Cavalettis, imgBg_Singlejumps,
        imgBg_Trails, imgBg_Rest;
    Sprite sprite_Available, sprite_Disable;  ///< Of a row.
    Ref<Text> textImpact, textEffectiveLeft;
    Ref<Object> blcokPanelSchedule;
    Ref<RectTransform> barraSshedule;

    Ref<Button> btnOutdoor, btnIndoor, btnTreadmil, btnPool;
    Ref<Text> textPriceOutDoor, textPriceIndoor, textPriceTreadmil, textPricePool;
    Ref<Image> imgOutdoor, imgIndoor, imgTreadmil, imgPool;
    Sprite spriteOutdoorDone, spriteIndoorDone, spriteTreadmilDone, spritePoolDone;
    Ref<Object> blcokPanelFacility;
    Ref<RectTransform> barraFacility;

    Ref<Button> btnCoach1, btnCoach2, btnCoach3, btnCoachConfirm, btnCoachCancel;
    Ref<Text> textPriceCoach1, textPriceCoach2, textPriceCoach3;
    Ref<Image> imgBg_Coach1, imgBg_Coach2, imgBg_Coach3;
    Sprite spriteBG_CoachDisabled, spriteBG_CoachEnable, spriteBG_CoachSelectecd;

    /// The fields that offer one facility or one coach.
    struct FacilityWidgets {
        Ref<Button>& buy;
        Ref<Text>& price;
        Ref<Image>& picture;
        Sprite& built;
    };
    struct CoachWidgets {
        Ref<Button>& pick;
        Ref<Text>& price;
        Ref<Image>& background;
    };
    static constexpr WOFacilityIds kOffered[] = {WOFacilityIds::outdoor, WOFacilityIds::indoor, WOFacilityIds::treadmil,
                                                 WOFacilityIds::Pool};
    static constexpr int kCoaches = 3;

    /// One of `kOffered`.
    FacilityWidgets widgetsOf(WOFacilityIds id);
    /// Coaches count from 1.
    CoachWidgets widgetsOfCoach(int coach);
    /// Of any labor but `none`.
    Ref<Image>& backgroundOf(WOLaborIds labor);

    const HorsePtr& currentHorse() const { return _currentHorse; }
    void NextHorse() { Browse(1); }
    void PriorHorse() { Browse(-1); }
    /// Takes a `UIWO_Panel`'s value.
    void setPanel(int aPanel);
    /// Gives a day of the shown horse's plan that labor, or says why not.
    void PlanDay(WOLaborIds labor, int day);
    void startWorkout();

    /// Writes the message line if `aPanel` is the tab shown. A priority message keeps others out for three seconds.
    void setText(UIWO_Panel aPanel, const std::string& aText, bool aPriority = false);

    void OnRaceDoneReturn(const KestFab::ExecuteCloudScriptResult& result);
    void OnRaceDoneError(const KestFab::PlayFabError& error);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static WorkoutConfig& config() { return *WorkoutConfig::instance; }
    static WorkoutSetup& setup() { return *config().workoutSetup; }

    void Browse(int step);
    void SetCurrentHorse();
    void setupBlocks();
    void SetBar(RectTransform* bar, float share) const;

    // The planner.
    void UpdateWorkout();
    void refreshShedule();
    void RefreshImpact();
    void refreshMsg();
    void Refuse(const Message& why);

    // Facilities and coaches.
    void SetUpShop();
    void UpdateBuilding();
    void configFacility(WOFacilityBuild& build);
    void setCurrentBuilding(FacilityBuildPtr build);
    void BuyFacility(EActionWOBuy action);
    void BeginBuilding(EActionWOBuy action);
    void setupCoachBtns(bool aAddEvent);
    void ShowCoachAnswers(bool shown);
    void PickCoach(int coach);
    void ConfirmCoach();
    void CancelCoach();
    void Hire(EActionWOBuy action);
    /// Pays through the cloud function, whose answer completes the purchase.
    void Purchase(EActionWOBuy action, int price, UIWO_Panel tab);

    Ref<Object> _selectedTab;
    UIWO_Panel _selectedPanel = UIWO_Panel::none;
    EActionWOBuy _currentBuyAction = EActionWOBuy::none;  ///< The purchase that waits for its answer.
    FacilityBuildPtr _currentFacilityBuilding;
    std::vector<HorsePtr> _horses;
    HorsePtr _currentHorse;
    int _idx = 0;
    bool _initSchedule = false;
    float _lastTimePriorityMsg = 0;
    float _lastTimeRefreshImpact = 0;
    bool _needRefreshMsg = false;  ///< A running workout was seen, and its end is to be told.
    int _selectedCoach = 0;        ///< Picked and not yet confirmed; 0 is none.
};

}  // namespace Kestrune
