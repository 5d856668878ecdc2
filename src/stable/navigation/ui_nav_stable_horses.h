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

    void GoPopSadleOut() { SetDrawer(pop1, _showsadlleItems, !_showsadlleItems, kSaddlesX); }
    void GoPopSadleIn() { SetDrawer(pop1, _showsadlleItems, false); }
    void GoPopEarsOut() { SetDrawer(pop2, _showearItems, !_showearItems); }
    void GoPopEarsIn() { SetDrawer(pop2, _showearItems, false); }
    void GoPopLegsOut() { SetDrawer(pop3, _showlegItems, !_showlegItems); }
    void GoPopLegsIn() { SetDrawer(pop3, _showlegItems, false); }

    /// Puts on an item that the horse owns, and offers any other in the shop.
    void GoPopSaleOut(int aId);
    void GoPopSaleIn();
    void GoFeed();
    void GoPopFoodOut();
    void GoPopFoodIn();

    void Start() override { instance = this; }

private:
    static void SetDrawer(RectTransform* drawer, bool& isOpen, bool open, float openX = kNarrowDrawerX);

    bool _showsadlleItems = false, _showearItems = false, _showlegItems = false;
};

}  // namespace Kestrune
