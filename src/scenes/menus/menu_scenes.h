#pragma once

/// The menus that lie behind the farm's office.
namespace Kestrune {

void BuildOfficeScene();
void BuildMainMenuScene();
void BuildStableMenuScene();

}  // namespace Kestrune
