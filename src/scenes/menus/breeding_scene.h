#pragma once

namespace Kestrune {

class Object;

void BuildBreedingScene();

/// The paddock and the camera that the breeding screen is composed for.
void BuildBreedingView();
/// The parents and the widgets, under one object. The scene needs the world's message box too.
Object& AddBreedingScreen();

}  // namespace Kestrune
