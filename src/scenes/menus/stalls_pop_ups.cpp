/*
 * Adds the sliding panels of the stalls screen: drawers of tack on the left, and the shop and the
 * rations that come up from below. The panels are created at hidden positions and stored in fields
 * of the navigation, which moves them; the item slots and labels are stored in `UIMgr_Items`,
 * which is called to buy, feed or take off. A slot tells its state by the sprite on its button,
 * and the small mark in its corner is derived from that each frame. The drawers have to be built
 * before the shop, which borrows a picture from the first saddle's slot.
 */
#include "scenes/menus/stalls_pop_ups.h"

#include "stable/menus/ui_mgr_items.h"
#include "stable/navigation/ui_nav_stable_horses.h"

namespace Kestrune {
namespace {

using namespace Kit;
using Navigation = UINav_StableHorses;

constexpr float kTile = 104, kTileGap = 6, kFirstTileY = 112;
constexpr float kSlot = 84, kSlotGap = 6, kPadding = 10, kTakeOff = 60;

// Tiles of 104 with gaps of 6 start at 112, 222 and 332. They are 12 wider than they are high.
Place TilePlace(int row) {
    return TopLeft(kMargin, kFirstTileY, kTile + 12, kTile).Below(row, kTileGap);
}

/// Puts a price tag on a slot whose item the horse does not own, and a tick on one that it wears.
void AddMark(const TackSlot& slot) {
    Image& mark = AddIcon(slot.btn, "Mark", "tag", BottomRight(-2, -2, 34, 34));
    // The state is read off the button's face: `owned` hides the mark, `worn` shows the tick, and
    // any other sprite shows the tag. The slot is captured as a copy, so `AddMark` must be called
    // after its button and sprites are set, and sprites assigned to the slot later are not seen
    // here.
    EachFrame(mark, [&mark, slot, tag = Icon("tag"), tick = Icon("done")] {
        const Sprite& face = slot.btn->object().Get<Image>()->sprite;
        mark.SetEnabled(face != slot.owned);
        mark.sprite = face == slot.worn ? tick : tag;
    });
}

void AddSlot(Image& drawer, int index, TackSlot& slot, Navigation& navigation) {
    // The sprites for the states must differ from each other, since comparing them is how the mark
    // tells one state from another. `itemId` is only read here, so it has to be set beforehand.
    slot.owned = SpriteOf(Surface::card);
    slot.worn = SpriteOf(Surface::cardSelected);
    slot.disabled = SpriteOf(Surface::well);
    slot.shop = Icon(fmt::format("items/inventory_{}", slot.itemId));
    slot.btn = AddCard(drawer, fmt::format("GoPopSaleOut_{}", slot.itemId),
                       Left(kPadding, 0, kSlot, kSlot).Beside(index, kSlotGap));
    AddImage(slot.btn, "Picture", slot.shop, Fill(6));
    AddMark(slot);
    // The rations and the shop come up at the same place, so `GoPopFoodIn` runs before the shop is
    // opened for this item.
    slot.btn->onClick.Add(&navigation, &Navigation::GoPopFoodIn);
    slot.btn->onClick.Add(&navigation, [&navigation, id = slot.itemId] { navigation.GoPopSaleOut(id); });
}

// What sets one drawer apart from the next. `pop` refers to a field of the navigation, so building
// the drawer fills that field; `openX` is the position at which the navigation holds the drawer
// open.
struct Drawer {
    const char* key;
    const char* icon;
    Ref<RectTransform>& pop;
    float openX;
    std::vector<TackSlot*> slots;
    const char* openName;
    void (Navigation::*open)();
    const char* takeOffName;
    void (UIMgr_Items::*takeOff)();
};

void AddDrawer(Canvas& canvas, int row, const Drawer& drawer, UIMgr_Items& items, Navigation& navigation) {
    const Place tile = TilePlace(row);
    // The tile stands at `kMargin`, so the shift takes that off again and the group starts at
    // exactly `kHiddenX`.
    drawer.pop = AddGroup(canvas, fmt::format("pop{}", row + 1), tile.Moved(Navigation::kHiddenX - kMargin, 0));
    // Three slots give 20 + 3 * 90 + 60 = 350 and a single slot gives 170. The gap counted after
    // the last slot separates it from the take-off button.
    const float width = 2 * kPadding + float(drawer.slots.size()) * (kSlot + kSlotGap) + kTakeOff;
    // Taking `openX` off here cancels the group's position when it is open, so the panel's left
    // edge then lies 6 to the right of the tile, whatever value `openX` has.
    Image& panel = AddPanel(drawer.pop, "Drawer", Left(kMargin + tile.size.x + 6 - drawer.openX, 0, width, kTile));
    for (int index = 0; TackSlot * slot : drawer.slots) AddSlot(panel, index++, *slot, navigation);
    AddRoundButton(panel, drawer.takeOffName, "minus", Right(kPadding, 0, kTakeOff, kTakeOff))
        .onClick.Add(&items, drawer.takeOff);
    // Added after the drawer, so the tile lies over it and the drawer slides out from behind.
    AddTileButton(canvas, drawer.openName, drawer.key, drawer.icon, tile).onClick.Add(&navigation, drawer.open);
}

/// A panel that waits below the screen and comes up beside the horse's card.
Image& AddBottomPopUp(Canvas& canvas, const char* name, Ref<RectTransform>& pop, Vec2 size) {
    pop = AddGroup(canvas, name, Bottom(-226, Navigation::kHiddenY, size.x, size.y));
    return AddPanel(pop, "Panel", Fill().Moved(0, kMargin));
}

void AddShop(Canvas& canvas, UIMgr_Items& items, Navigation& navigation) {
    Image& panel = AddBottomPopUp(canvas, "PopSale", navigation.PopSale, {784, 200});
    Image& well = AddImage(panel, "Well", SpriteOf(Surface::well), Left(20, 0, 160, 160));
    // A first picture until an item is picked. `saddle1.shop` is set by `AddSlot`, so the drawers
    // must already be there.
    items.itemShop_btn = AddImage(well, "itemShop_btn", items.saddle1.shop, Fill(8));
    items.itemTitle_txt = AddLabel(panel, "itemTitle_txt", "", TopLeft(202, 22, 480, 48), kTitle.Left());
    items.itemDesc_txt = AddLabel(panel, "itemDesc_txt", "", TopLeft(202, 70, 290, 54), kBody.In(kGreen).Left());
    items.itemCoinsPrice_txt = AddAmount(panel, "itemCoinsPrice_txt", "coin", BottomLeft(202, 26, 150, 42), kHeading);
    items.itemGemsPrice_txt = AddAmount(panel, "itemGemsPrice_txt", "gem", BottomLeft(360, 26, 120, 42), kHeading);
    AddButton(panel, "ShopItem", "common.buy", BottomRight(24, 22, 230, 84), Tone::green, "cart")
        .onClick.Add(&items, &UIMgr_Items::ShopItem);
    AddCloseButton(panel, "GoPopSaleIn").onClick.Add(&navigation, &Navigation::GoPopSaleIn);
}

}  // namespace

void AddTackRoom(Canvas& canvas, UIMgr_Items& items, Navigation& navigation) {
    const Drawer drawers[] = {{"menus.saddles",
                               "saddle",
                               navigation.pop1,
                               Navigation::kSaddlesX,
                               {&items.saddle1, &items.saddle2, &items.saddle3},
                               "GoPopSadleOut",
                               &Navigation::GoPopSadleOut,
                               "UnEquipSaddle",
                               &UIMgr_Items::UnEquipSaddle},
                              {"menus.ears",
                               "ear_net",
                               navigation.pop2,
                               Navigation::kNarrowDrawerX,
                               {&items.earPlug},
                               "GoPopEarsOut",
                               &Navigation::GoPopEarsOut,
                               "UnEquipEarPlug",
                               &UIMgr_Items::UnEquipEarPlug},
                              {"menus.legs",
                               "leg_wrap",
                               navigation.pop3,
                               Navigation::kNarrowDrawerX,
                               {&items.legWarp},
                               "GoPopLegsOut",
                               &Navigation::GoPopLegsOut,
                               "UnEquipLegWrap",
                               &UIMgr_Items::UnEquipLegWrap}};
    // The row sets both the height of the drawer and its name, so the array's order must match
    // `pop1` to `pop3`.
    for (int row = 0; const Drawer& drawer : drawers) AddDrawer(canvas, row++, drawer, items, navigation);

    // Whether the tack is shown is told by the button's colour, cream or gold; the eye icon is the
    // same for both.
    items.eyeClosed = ButtonSprite(Tone::cream);
    items.eyeOpened = ButtonSprite(Tone::gold);
    items.btnShowItems =
        AddTileButton(canvas, "btnShowItems", "menus.showTack", "eye", BottomLeft(kMargin, kMargin, kTile + 12, 92));
    items.btnShowItems->onClick.Add(&items, &UIMgr_Items::ShowHorseWornItems);
    AddShop(canvas, items, navigation);
}

void AddRations(Canvas& canvas, UIMgr_Items& items, Navigation& navigation) {
    Image& panel = AddBottomPopUp(canvas, "PopFood", navigation.PopFood, {784, 262});
    AddLabel(panel, "txtTitle", "menus.ration", TopBand(10, 40, 60), kStrong);
    // The pairs hold references, so assigning to `foodPanel` in the loop writes to the fields of
    // `items`.
    const std::pair<Ref<Object>&, const char*> rations[] = {
        {items.foodPanel1, "hay"}, {items.foodPanel2, "oats"}, {items.foodPanel3, "apple"}};
    for (int type = 1; const auto& [foodPanel, icon] : rations) {
        Button& card =
            AddCard(panel, fmt::format("FeedHorse_{}", type), BottomLeft(16, 14, 246, 196).Beside(type - 1, 6));
        // `type` is captured by value before it goes up, so the cards pass on 1, 2 and 3. Places
        // count from 0, hence `type - 1`: the cards start at 16, 268 and 520.
        card.onClick.Add(&items, [&items, type] { items.FeedHorse(type); });
        ++type;
        foodPanel = card.object();
        AddIcon(card, "Icon", icon, Top(0, 8, 72, 72));
        // The texts start empty and no reference to them is kept, just their card's object, so the
        // names are what other code has to find them by; keep them the same on the three cards.
        AddLabel(card, "TX_Name", "", TopBand(80, 34, 8), kStrong);
        AddLabel(card, "TX_Description", "", TopBand(112, 30, 8), kSmall.In(kGreen));
        AddIcon(card, "Coin", "coin", BottomLeft(40, 14, 36, 36));
        AddLabel(card, "TX_priceCoins", "", BottomLeft(82, 14, 56, 36), kStrong.Left());
        AddIcon(card, "Gem", "gem", BottomLeft(144, 14, 36, 36));
        AddLabel(card, "TX_priceGems", "", BottomLeft(186, 14, 44, 36), kStrong.Left());
    }
    AddCloseButton(panel, "GoPopFoodIn").onClick.Add(&navigation, &Navigation::GoPopFoodIn);
}

}  // namespace Kestrune
