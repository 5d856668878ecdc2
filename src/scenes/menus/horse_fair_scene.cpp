/*
 * Builds the horse market: a backdrop, a camera, a dealer, a stand with a horse on it, and the
 * panel with the offer. One UIMgr_Buy component ties them together: the builder gives it the
 * stand, the card, the wallet's texts and the price texts, and the buttons call its methods to
 * browse, buy or leave.
 */
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "stable/menus/ui_mgr_buy.h"
#include "stable/navigation/ui_nav_stable_horses.h"

namespace Kestrune {
namespace {

using namespace Kit;

// Fills in the card and the two price texts of fair, which therefore has to exist before the
// canvas is furnished.
void AddOffer(Canvas& canvas, UIMgr_Buy& fair) {
    Image& panel = AddPanel(canvas, "panelHorse", Right(kMargin, -36, 440, 530));
    AddHorseCard(panel, fair.card);
    RectTransform& arrows = AddGroup(panel, "Arrows", BottomBand(126, 84, 26));
    AddRoundButton(arrows, "PriorHorse", "left", Left(0, 0, 84, 84)).onClick.Add(&fair, &UIMgr_Buy::PriorHorse);
    AddRoundButton(arrows, "NextHorse", "right", Right(0, 0, 84, 84)).onClick.Add(&fair, &UIMgr_Buy::NextHorse);

    // The well stands between the arrows: they take 84 each at the ends of their band, and it
    // takes 196 in the middle of a panel 440 wide.
    Image& price = AddImage(panel, "Price", SpriteOf(Surface::well), Bottom(0, 122, 196, 96));
    fair.txtPriceCoins = AddAmount(price, "txtPriceCoins", "coin", TopLeft(18, 8, 170, 38), kHeading);
    fair.txtPriceGems = AddAmount(price, "txtPriceGems", "gem", BottomLeft(18, 8, 170, 38), kHeading);
    AddButton(panel, "BuyCurrentHorse", "common.buy", BottomBand(26, 84, 28), Tone::green, "cart")
        .onClick.Add(&fair, &UIMgr_Buy::BuyCurrentHorse);
}

}  // namespace

void BuildHorseFairScene() {
    BuildFairBackdrop();
    AddMenuCamera({4.6f, 5.2f, 0}, {0, 1, -21.5f});
    Cast::AddRiderOnFoot(AddSpot("Dealer", {-9, 7}, 140), "Model", EGender::male,
                         {.clothes = 1, .hat = 3, .skinColor = 1, .beard = 2});

    Object& manager = Object::Create("UIMgr");
    auto& fair = manager.Add<UIMgr_Buy>();
    fair.horseModel = AddHorseStand("horseModel");
    // The stand must be assigned first, since the horse is built on it through fair's own
    // reference.
    Cast::AddMenuHorse(*fair.horseModel);

    const ScreenFrame screen = AddFarmwardScreen("menus.fair", "BackToMenu");
    screen.back.onClick.Add(&fair, &UIMgr_Buy::BackToMenu);
    // The exit animation is tied to the navigation component, which shares the manager's object
    // with UIMgr_Buy.
    AddExitAnimation(screen.canvas, manager.Add<UINav_StableHorses>());
    AddMainMenuButton(screen.canvas);
    const Wallet wallet = AddWallet(screen.canvas);
    fair.txtCoins = wallet.coins;
    fair.txtGems = wallet.gems;
    AddOffer(screen.canvas, fair);
}

}  // namespace Kestrune
