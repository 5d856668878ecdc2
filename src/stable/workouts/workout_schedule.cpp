/*
 * Ties a row's day buttons to the planner, which is told the labor and the day pressed.
 */
#include "stable/workouts/workout_schedule.h"

#include <array>

#include "engine/ui/button.h"
#include "stable/workouts/ui_workout.h"
#include "world_ui/helpers/button_binding.h"

namespace Kestrune {

Ref<Button>& WorkoutSchedule::buttonOfDay(int day) {
    return *std::array{&btnDay1, &btnDay2, &btnDay3, &btnDay4, &btnDay5}.at(day - 1);
}

void WorkoutSchedule::Start() {
    for (int day = 1; day <= WorkoutSetup::kDays; ++day) {
        BindButton(buttonOfDay(day), *this, ESoundClipType::none, [this, day] {
            // Planner and labor are read at the press, not when the button is bound.
            if (ui_Workout) ui_Workout->PlanDay(labor, day);
        });
    }
}

}  // namespace Kestrune
