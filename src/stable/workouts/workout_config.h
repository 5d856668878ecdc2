#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "player_data/messages/scene_texts.h"
#include "stable/workouts/workout_setup.h"

namespace Kestrune {

/// The workout catalogue, its tuning, and the rules of the loaded plan. The first one made outlives scenes.
class WorkoutConfig : public Component {
public:
    static inline Ref<WorkoutConfig> instance;

    int maxHeal = 100;
    int workoutDuration = 60;  ///< Seconds.
    int startDecay = 900;      ///< Seconds from its start for which a finished workout is in effect.
    Phrase coachName0;         ///< Who advises until a coach is hired.
    Phrase coachName1, coachName2, coachName3;
    int coachPrice1 = 200, coachPrice2 = 500, coachPrice3 = 800;
    int attrCorrection = 0;  ///< Percent added to every figure of a labor, with the random percent.
    int rndAttrMin = -5, rndAttrMax = 5;
    /// Not to be changed once the component has started.
    std::vector<WOFacility> facilities;
    std::vector<WOLabor> labors;

    std::optional<WorkoutSetup> workoutSetup;  ///< Made and loaded when the component starts.

    /// The setup of `instance`, once there is one.
    static WorkoutSetup* loadedSetup();

    const WOFacility* getFacility(WOFacilityIds aId) const { return FirstWithId(facilities, aId); }
    const WOLabor* getLabor(WOLaborIds aId) const { return FirstWithId(labors, aId); }
    /// In the player's language. Coaches count from 1, and 0 is the unpaid one.
    std::string coachName(int coach) const;
    int coachPrice(int coach) const;

    /// A day outside 1 to 5 is ignored.
    void setLabor(WOLaborIds aId, int aDay);
    bool thereIsLabor();
    /// Whether a facility that is ready allows it.
    bool isLaborAvailable(WOLaborIds aId);

    /// Draws the random percent that results use until the next draw.
    void setRandomAttr();
    /// Adds a day's gains to those so far, scaled by the share of health that is left, which may be negative.
    WOLabor getLaborDayResult(int aHealConsume, int aMaxHeal, const WOLabor& aLaborCurrent,
                              const WOLabor* aLaborNextDay) const;
    /// The gains of the loaded plan. An empty day uses as much health as the day before it.
    WOLabor getLaborResult();

    bool isOnEffectiveTime() { return effectiveTimeLeft() > 0; }
    /// Seconds; 0 until the workout is done.
    double effectiveTimeLeft();

    void Awake() override;
    void Start() override;

private:
    float _currentRndAttr = 0;
};

}  // namespace Kestrune
