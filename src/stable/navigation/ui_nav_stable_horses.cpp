/*
 * Changes scenes, and slides the tack drawers sideways and the sale and food pop-ups vertically.
 * Each drawer has its own open flag, passed by reference to two shared helpers, so opening one
 * does not close another.
 */
#include "stable/navigation/ui_nav_stable_horses.h"

#include "engine/ui/slide.h"
#include "stable/menus/clicks.h"
#include "stable/menus/ui_mgr_items.h"

namespace Kestrune {

void UINav_StableHorses::GoMenu() {
    Click();
    Leave("R7 Scene_LoadBar");
}

void UINav_StableHorses::GoSceneGroom() {
    Click2();
    Leave("R7 Scene_Groom");
}

void UINav_StableHorses::GoSceneFeed() {
    Click2();
    Leave("R7 Scene_Feed");
}

void UINav_StableHorses::ToggleDrawer(RectTransform* drawer, bool& isOpen, float openX) {
    Click2();
    // A second press for the leg drawer finds its flag true and sends it from -250 back to -600.
    if (isOpen) return CloseDrawer(drawer, isOpen);
    isOpen = true;
    SlideX(drawer, openX);
}

void UINav_StableHorses::CloseDrawer(RectTransform* drawer, bool& isOpen) {
    Click2();
    isOpen = false;
    SlideX(drawer, kHiddenX);
}

void UINav_StableHorses::GoPopSaleOut(int aId) {
    Click();
    UIMgr_Items& items = *UIMgr_Items::instance;
    // True ends the call here, before the shop panel is filled or shown.
    if (items.WornItem(aId)) return;
    items.SetupPanelShop(aId);
    SlideY(PopSale, kShownY);
}

void UINav_StableHorses::GoPopSaleIn() {
    Click2();
    SlideY(PopSale, kHiddenY);
}

void UINav_StableHorses::GoFeed() {
    Click2();
    GoPopFoodOut();
}

void UINav_StableHorses::GoPopFoodOut() {
    Click();
    SlideY(PopFood, kShownY);
}

void UINav_StableHorses::GoPopFoodIn() {
    Click2();
    SlideY(PopFood, kHiddenY);
}

}  // namespace Kestrune
