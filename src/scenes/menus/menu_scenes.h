#pragma once

/// The menus that lie behind the farm's office.
namespace Kestrune {

void BuildOfficeScene();
void BuildMainMenuScene();
void BuildStableMenuScene();
void BuildHorseFairScene();

/// The row of stalls, and the two scenes that care for a horse leads to.
void BuildStallsScene();
void BuildFeedingScene();
void BuildGroomingScene();

void BuildScoreScene();
void BuildTipsScene();
/// The three steps before the parade, and its stage.
void BuildParadeIntroScene();
void BuildParadeScene();

}  // namespace Kestrune
