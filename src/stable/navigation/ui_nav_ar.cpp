/*
 * Slides the step pop-ups into view and loads the stage or the menu. Each step is moved on its
 * own, so bringing one up leaves the others where they are.
 */
#include "stable/navigation/ui_nav_ar.h"

#include "engine/scene/scene.h"
#include "engine/ui/slide.h"
#include "stable/menus/clicks.h"

namespace Kestrune {

void UINav_AR::Start() {
    instance = this;
    // The first step comes up by itself, without the Click() of the later ones.
    GoPopStp1Out();
}

void UINav_AR::GoAR() {
    Click();
    Scene::Load("R7 Scene_ARPlay");
}

void UINav_AR::Cancel() {
    Click();
    Scene::Load("R7 Scene_Menu");
}

void UINav_AR::GoPopStp1Out() {
    SlideY(PopStp1, kShownY);
}

void UINav_AR::GoPopStp2Out() {
    Click();
    SlideY(PopStp2, kShownY);
}

void UINav_AR::GoPopStp3Out() {
    Click();
    SlideY(PopStp3, kShownY);
}

void UINav_AR::GoPopFoodIn() {
    Click();
    SlideY(PopStp1, kHiddenY);
}

}  // namespace Kestrune
