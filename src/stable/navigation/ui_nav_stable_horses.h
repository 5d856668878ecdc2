#pragma once

#include "stable/navigation/menu_navigation.h"

namespace Kestrune {

class RectTransform;

/// The ways out of the row of stalls, and its pop-ups. An operation named "Out" brings its pop-up onto the screen, and
/// one named "In" takes it off; those of the three tack drawers close a drawer that is open.
class UINav_StableHorses : public MenuNavigation {
public:
    static constexpr float kSaddlesX = 0, kNarrowDrawerX = -250, kHiddenX = -600;
    static constexpr float kShownY = 0, kHiddenY = -500;

    static inline Ref<UINav_StableHorses> instance;

    Ref<RectTransform> pop1, pop2, pop3;  ///< Saddles, ear nets and leg protection.
    Ref<RectTransform> PopSale, PopFood;

    /// Back to the farm.
    void GoMenu();
    void GoSceneGroom();
    void GoSceneFeed();

    void GoPopSadleOut() { ToggleDrawer(pop1, _showsadlleItems, kSaddlesX); }
    void GoPopSadleIn() { CloseDrawer(pop1, _showsadlleItems); }
    void GoPopEarsOut() { ToggleDrawer(pop2, _showearItems); }
    void GoPopEarsIn() { CloseDrawer(pop2, _showearItems); }
    void GoPopLegsOut() { ToggleDrawer(pop3, _showlegItems); }
    void GoPopLegsIn() { CloseDrawer(pop3, _showlegItems); }

    /// Puts on an item that the horse owns, and offers any other in the shop.
    void GoPopSaleOut(int aId);
    void GoPopSaleIn();
    void GoFeed();
    void GoPopFoodOut();
    void GoPopFoodIn();

    void Start() override { instance = this; }

private:
    static void ToggleDrawer(RectTransform* drawer, bool& isOpen, float openX = kNarrowDrawerX);
    static void CloseDrawer(RectTransform* drawer, bool& isOpen);

    bool _showsadlleItems = false, _showearItems = false, _showlegItems = false;
};

}  // namespace Kestrune
