#pragma once

#include "scenes/kit/kit.h"

namespace Kestrune {

class UI_Workout;

/// Builds "R7 Scene_Management".
void BuildWorkoutScene();

// The bodies of its tabs, each in a group that fills the screen's `board`, which is 820 by 540.

Object& AddWorkoutPlanner(UI_Workout& screen, Kit::Parent board);
Object& AddWorkoutFacilities(UI_Workout& screen, Kit::Parent board);
Object& AddWorkoutCoaches(UI_Workout& screen, Kit::Parent board);

/// Veils a tab and keeps touches from it, under a card with a progress bar.
struct WorkCover {
    Object& root;
    RectTransform& bar;
};
WorkCover AddWorkCover(UI_Workout& screen, Kit::Parent tab, std::string name, std::string barName, std::string_view key,
                       std::string_view icon);

}  // namespace Kestrune
