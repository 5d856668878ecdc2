/*
 * Builds the breeding screen: two horses in the world, a card for each parent and one for the foal
 * between them. The widgets are handed to a UIMgr_Breed, which receives the references to the
 * texts and handles the buttons. AddBreedingScreen puts the horses, the icons and the canvas under
 * one root, and BuildBreedingScene adds the view, the message box and the menu button around it.
 */
#include "scenes/menus/breeding_scene.h"

#include "engine/graphics/particle_system.h"
#include "scenes/cast/horse_models.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/overlays/message_boxes.h"
#include "stable/breeding/ui_mgr_breed.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr int kLongestName = 16;
constexpr float kCardWidth = 420, kCardHeight = 268;

// What differs between the two parents, so that one function can build both cards. `card` and
// `group` refer to fields of the UIMgr_Breed, and filling them here is what connects it to the
// widgets.
struct Side {
    std::string name;  ///< Ends the names of its widgets.
    const char* icon;
    Place place;
    HorseCard& card;
    Ref<Text>& group;
    void (UIMgr_Breed::*prior)(), (UIMgr_Breed::*next)(), (UIMgr_Breed::*changeList)();
};

void AddParentCard(Canvas& canvas, UIMgr_Breed& breeding, const Side& side) {
    Image& panel = AddPanel(canvas, "panel" + side.name, side.place);
    AddRoundButton(panel, "Prior" + side.name, "left", TopLeft(14, 12, 68, 68)).onClick.Add(&breeding, side.prior);
    AddRoundButton(panel, "Next" + side.name, "right", TopRight(14, 12, 68, 68)).onClick.Add(&breeding, side.next);
    // The inset of 88 clears the round buttons, which end 82 from each side, and leaves the name
    // 244 of the card's 420.
    side.card.txtName = AddLabel(panel, "txtName_" + side.name, "", TopBand(24, 50, 88), kHeading);
    AddAttributeLines(panel, side.card, 84, 156, "_" + side.name);

    // Stands 38 above the panel's top edge and 20 below it, so it ends just before the name at 24.
    Button& list = AddButton(panel, "ChangeList" + side.name, "", Top(0, -38, 230, 58), Tone::cream, side.icon);
    list.onClick.Add(&breeding, side.changeList);
    // The button was made with an empty key; its caption is handed over here for the game to
    // write.
    side.group = NameCaption(list, "txtGroup_" + side.name);
}

void AddFoalCard(Canvas& canvas, UIMgr_Breed& breeding) {
    // Spans 188 each side of the middle, which leaves 12 to the parents' cards, whose inner edges
    // are at 200.
    Image& panel = AddPanel(canvas, "panelFoal", Bottom(0, kMargin, 376, kCardHeight));
    AddIcon(panel, "Icon", "foal", TopLeft(18, 20, 66, 66));
    breeding.txtNameCalf = AddInput(panel, "txtNameCalf", "menus.foalName", TopRight(22, 22, 262, 64));
    breeding.txtNameCalf->characterLimit = kLongestName;
    breeding.txtCoinsPrice = AddAmount(panel, "txtCoinsPrice", "coin", TopLeft(56, 104, 170, 42), kHeading);
    breeding.txtGemsPrice = AddAmount(panel, "txtGemsPrice", "gem", TopRight(24, 104, 116, 42), kHeading);
    AddButton(panel, "BreedHorse", "menus.breed", BottomBand(20, 84, 22), Tone::green, "heart")
        .onClick.Add(&breeding, &UIMgr_Breed::BreedHorse);
}

Object& AddParent(Object& screen, std::string name, float x, float yaw, Cast::HorseUse use) {
    // The model is a child of the screen's root, so it is shown, hidden and destroyed with it.
    Object& model = AddSpot(std::move(name), {x, 0}, yaw, &screen);
    Cast::AddWorldHorse(model, use);
    return model;
}

}  // namespace

void BuildBreedingView() {
    BuildBreedingBackdrop();
    AddMenuCamera({0, 1.5f, 0}, {0, 4.2f, -31});
}

Object& AddBreedingScreen() {
    Object& root = Object::Create("Breeding");
    // Added first, since the widgets below store themselves in its fields and bind their buttons
    // to its methods.
    auto& breeding = root.Add<UIMgr_Breed>();
    // The two mirror each other: the same distance from the middle, and turns of 104 and 256,
    // which add up to 360.
    breeding.mareModel = AddParent(root, "mareModel", -7.4f, 104, Cast::HorseUse::display);
    // His other way of standing is to rest a leg, where hers would be to graze.
    breeding.stallionModel = AddParent(root, "stallionModel", 7.4f, 256, Cast::HorseUse::crossCountry);
    AddFloatingIcons(root, "heart", {0, 5.4f, -1.6f}).rate = 0.7f;

    const ScreenFrame screen = AddFarmwardScreen("menus.breeding", "Back");
    // Brings the canvas under the root, so that the root holds the whole screen and
    // BuildBreedingScene can find the canvas among its children.
    screen.canvas.object().SetParent(&root);
    screen.back.onClick.Add(&breeding, &UIMgr_Breed::Back);
    // The second name is given because the default is "txtGems", while the field here is `txtGem`.
    const Wallet wallet = AddWallet(screen.canvas, "txtCoins", "txtGem");
    breeding.txtCoins = wallet.coins;
    breeding.txtGem = wallet.gems;

    using B = UIMgr_Breed;
    // Both parents start from this middle place; Moved then shifts them 410 to the left and right,
    // so they span 200 to 620 on either side.
    const Place card = Bottom(0, kMargin, kCardWidth, kCardHeight);
    AddParentCard(screen.canvas, breeding,
                  {"Mare", "female", card.Moved(-410, 0), breeding.card_Mare, breeding.txtGroup_Mare, &B::PriorMare,
                   &B::NextMare, &B::ChangeListMare});
    AddParentCard(screen.canvas, breeding,
                  {"Stallion", "male", card.Moved(410, 0), breeding.card_Stallion, breeding.txtGroup_Stallion,
                   &B::PriorStallion, &B::NextStallion, &B::ChangeListStallion});
    AddFoalCard(screen.canvas, breeding);
    return root;
}

void BuildBreedingScene() {
    BuildBreedingView();
    AddWorldMessageBox();
    // The result of the search is used unchecked, so the screen must have its canvas by now.
    AddMainMenuButton(*AddBreedingScreen().GetInChildren<Canvas>());
}

}  // namespace Kestrune
