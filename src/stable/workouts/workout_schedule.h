#pragma once

#include "engine/scene/component.h"
#include "stable/workouts/workout_catalogue.h"

namespace Kestrune {

class Button;
class UI_Workout;

/// One labor's row of the planner, with a button for each day.
class WorkoutSchedule : public Component {
public:
    Ref<UI_Workout> ui_Workout;
    WOLaborIds labor = WOLaborIds::none;
    Ref<Button> btnDay1, btnDay2, btnDay3, btnDay4, btnDay5;
    Ref<Object> lockNote;  ///< Shown until a facility allows the labor.

    /// Days count from 1.
    Ref<Button>& buttonOfDay(int day);

    void Start() override;
};

}  // namespace Kestrune
