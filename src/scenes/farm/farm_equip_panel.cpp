// The equipment panel and its shop page.

#include <fmt/core.h>

#include "engine/graphics/texture.h"
#include "player_data/horse/default_items.h"
#include "scenes/cast/horse_models.h"
#include "scenes/farm/farm_hud.h"
#include "scenes/farm/farm_life.h"
#include "world_ui/panels/wui_equip.h"

namespace Kestrune {

using namespace Kit;

namespace {

// The size of the equipment card and of the shop page, which is laid exactly over it.
constexpr float kCardWidth = 580, kCardHeight = 600;
// A worn slot's step of 146 is its picture of 112, a caption of 30 and a gap of 4.
constexpr float kWornSize = 112, kWornStep = 146, kOwnedSize = 82;
// Two rows of four in the shop.
constexpr int kShopSlots = 8;
// The faint tint of an empty slot's picture. Filled slots use colorNotEmptySpot, which is white
// and leaves a sprite's own colours alone.
constexpr Color kVacant{0.45f, 0.3f, 0.18f, 0.22f};

/// An image without a sprite would show as a block of its colour.
Sprite Blank() {
    // One fully transparent pixel, made on the first call and shared by all the blank images
    // afterwards.
    static const Sprite blank{.texture = Texture::FromPixels({1, 1, {0, 0, 0, 0}})};
    return blank;
}

/// A picture that can be dragged, over a well that stays behind in `wells`.
Image& AddDraggable(Parent wells, Parent tray, std::string name, Sprite vacant, Place place) {
    // The well goes to another parent than the picture, so it stays put when the picture is
    // dragged away.
    AddImage(wells, "Well", SpriteOf(Surface::well), place);
    // The drag needs its parent turned; the picture is turned back.
    place.position += (0.5f - place.pivot) * place.size;
    // Set only after the position was shifted by means of the old pivot. With a pivot of (1, 1)
    // and a size of 112 the shift is -56 each way, which is the slot's centre. The holder then
    // turns in place and not around its corner.
    place.pivot = Vec2(0.5f);
    RectTransform& holder = AddGroup(tray, "Holder", place);
    holder.object().SetLocalRotation(AngleAxis(90, kForward));
    // Three units smaller than the holder on each side, so the rim of the well stays visible.
    Image& picture = AddImage(holder, std::move(name), std::move(vacant), Fill(3), kVacant);
    picture.object().SetLocalRotation(AngleAxis(-90, kForward));
    return picture;
}

// Fills two groups, with the wells created before the trays, so that a dragged picture passes over
// the wells of other slots too. Worn slots stand in a column on the left, owned items in a grid
// beside them.
void AddSlots(WUI_Equip& equip, Parent card) {
    AddLabel(card, "Worn", "panels.worn", TopLeft(16, 12, 176, 38), kStrong);
    AddLabel(card, "Owned", "panels.tackBox", TopRight(22, 12, 352, 38), kStrong);
    AddLabel(card, "Hint", "panels.equipHint", TopRight(22, 410, 352, 62), kSmall);
    RectTransform& wells = AddGroup(card, "Wells");
    RectTransform& trays = AddGroup(card, "Trays");

    // An item may be dropped anywhere from its slot to the far side of the horse.
    constexpr float kOverHorse = 640;
    // The negative inset stretches this group 640 beyond the card's left edge. Its right edge is
    // 200 into the card, so the area that accepts a drop is 840 wide.
    RectTransform& worn = AddGroup(trays, "Worn", Fill(-kOverHorse, 0, kCardWidth - 200, 0));
    worn.object().Add<WUI_GenericSlotDrop>();
    // Has the same right edge as the group of worn pictures but no stretch to the left. Since the
    // slots are placed from the right, a well and its picture still coincide.
    RectTransform& wornWells = AddGroup(wells, "Worn", Fill(0, 0, kCardWidth - 200, 0));
    // Adds one worn slot and its caption. The caption is returned through the reference, the
    // picture as the result. Indices 0, 1 and 2 put the slots at 54, 200 and 346 from the top.
    const auto wear = [&](std::string name, std::string_view icon, int index, Ref<Text>& caption, std::string text) {
        const float top = 54 + kWornStep * float(index);
        caption = AddLabel(wornWells, std::move(text), "", TopRight(4, top + kWornSize, 184, 30), kSmall.In(kInk));
        return &AddDraggable(wornWells, worn, std::move(name), Icon(icon), TopRight(40, top, kWornSize, kWornSize));
    };
    equip.imgWornSaddle = wear("imgWornSaddle", "saddle", 0, equip.textSaddleWorn, "textSaddleWorn");
    equip.imgWornLegWarp = wear("imgWornLegWarp", "leg_wrap", 1, equip.textLegsWorn, "textLegsWorn");
    equip.imgWornbEarPlug = wear("imgWornbEarPlug", "ear_net", 2, equip.textEarWorn, "textEarWorn");

    RectTransform& owned = AddGroup(trays, "Owned");
    // One place for each item that exists, so there is room even for a player who owns them all.
    // Four places of 82 with gaps of 8 make 352, the width of the heading above, and end 22 from
    // the card's edge.
    for (int i = 0; i < std::ssize(DefaultItems::instance().items); ++i) {
        const Place place = TopLeft(206, 54, kOwnedSize, kOwnedSize).Cell(i, 4, 8);
        equip.imgsInventory.push_back(AddDraggable(wells, owned, fmt::format("imgsInventory_{}", i), Blank(), place));
    }
}

void AddBonuses(WUI_Equip& equip, Parent card) {
    // The gap of -2 lets the lines overlap slightly: they stand at 72, 44 and 16 from the bottom.
    // Their order in attrImproves is from top to bottom.
    for (int row = 0; row < 3; ++row) {
        RectTransform& line =
            AddGroup(card, fmt::format("attrImproves_{}", row), BottomLeft(36, 72, 200, 30).Below(row, -2));
        equip.attrImproves.push_back(
            {AddLabel(line, "textAmount", "", Left(0, 0, 56, 30), kSmall.Bold().Right().In(kGreen)),
             AddLabel(line, "attrName", "", Fill(66, 0, 0, 0), kSmall.Bold().Left().In(kInk))});
    }
}

Image& AddTab(Parent shop, std::string name, std::string_view key, int index) {
    // The first tab is drawn as the chosen one from the start.
    const bool selected = index == 0;
    // The tab itself is transparent and covers the whole area. The colour is on its child "Face",
    // which has to be added before the text to stay behind it.
    Image& tab = AddImage(shop, std::move(name), Blank(), Top(0, 20, 172, 64).InRow(index, 3, 8));
    AddImage(tab, "Face", SpriteOf(Surface::rounded), Fill(), selected ? kGreen : Color::Hex(0xeedcb6));
    AddLabel(tab, "Text", key, Fill(6), kStrong.In(selected ? kWhite : kInk));
    return tab;
}

void AddShop(WUI_Equip& equip, Parent canvas, Place place) {
    Image& shop = AddPanel(canvas, "panelShop", place);
    equip.panelShop = shop.rectTransform();
    equip.imgTabSaddle = AddTab(shop, "imgTabSaddle", "panels.saddles", 0);
    equip.imgTabLegWarp = AddTab(shop, "imgTabLegWarp", "panels.legs", 1);
    equip.imgTabEarPlug = AddTab(shop, "imgTabEarPlug", "panels.earNets", 2);

    equip.colorSelectedItemShop = kGreen;
    // The frame is the parent of both the face and the item's picture. The face leaves a rim of 5
    // on which the frame's colour can be seen, and the picture begins blank.
    for (int i = 0; i < kShopSlots; ++i) {
        Image& frame = AddImage(shop, "Frame", SpriteOf(Surface::rounded), TopLeft(24, 96, 127, 127).Cell(i, 4, 8),
                                Color::Hex(0xeedcb6));
        AddImage(frame, "Face", SpriteOf(Surface::card), Fill(5));
        equip.imgsItemsForSale.push_back(AddImage(frame, fmt::format("imgsItemsForSale_{}", i), Blank(), Fill(8)));
    }

    Image& details = AddPanel(shop, "Details", TopBand(370, 108), Surface::well);
    equip.textSelectedItem = AddLabel(details, "textSelectedItem", "", TopLeft(18, 6, 330, 42), kHeading.Left());
    equip.textSelectedItemPrice =
        AddLabel(details, "textSelectedItemPrice", "", TopLeft(18, 48, 340, 54), kStrong.Left().Top().In(kBrown));
    // Names and values are two columns with the same top, height and text size, so their lines
    // match up. Names are set to the right and values to the left, with a gap of 6 between the
    // columns.
    equip.textSelectedAttrs =
        AddLabel(details, "textSelectedAttrs", "", TopRight(64, 16, 104, 90), kSmall.In(kInk).Right().Top());
    equip.textSelectedAttrValues =
        AddLabel(details, "textSelectedAttrValues", "", TopRight(8, 16, 50, 90), kSmall.Bold().In(kGreen).Left().Top());

    equip.btnCancelItemBuy = AddButton(shop, "btnCancelItemBuy", "common.close", BottomLeft(24, 22, 220, 84));
    equip.btnConfirmItemBuy =
        AddButton(shop, "btnConfirmItemBuy", "common.buy", BottomRight(24, 22, 296, 84), Tone::green, "cart");
    PopIn(shop);
}

}  // namespace

// Shows a display horse of its own, at the preview horse's position but with its own heading. The
// WUI_Equip object is created apart from the canvas and is given its widgets piece by piece.
void AddEquipPanel(FarmScene& farm) {
    const Spot stand{farm.layout.previewHorse.position, 136};
    const ScreenFrame screen = AddOptionScreen(farm, EUIOptionId::equip, "farm.equip",
                                               ViewBeside(stand.Offset({0, 0, 1}), 15, 22.5f, 4.1f, 6.7f));
    auto& equip = Object::Create("Equip").Add<WUI_Equip>();
    equip.horseModel = AddPlace(equip.object(), "horseModel", stand);
    Cast::AddWorldHorse(*equip.horseModel, Cast::HorseUse::display);
    // Each item needs two pictures under its id: id 3 loads "items/inventory_3" for the tack box
    // and "items/worn_3" for the slot on the horse.
    for (const HorseItem& item : DefaultItems::instance().items) {
        equip.itemSprites.push_back({item.id, Sprite::Load(fmt::format("items/inventory_{}", item.id)),
                                     Sprite::Load(fmt::format("items/worn_{}", item.id))});
    }
    equip.colorNotEmptySpot = kWhite;

    const Place place = Right(kMargin, -42, kCardWidth, kCardHeight);
    Image& card = AddPanel(screen.canvas, "Card", place);
    AddBonuses(equip, card);
    equip.btnShop = AddButton(card, "btnShop", "panels.shop", BottomRight(24, 22, 296, 84), Tone::green, "cart");
    // Comes after the bonuses and the shop button, so that dragged pictures lie over them. The
    // shop page follows and covers the whole card.
    AddSlots(equip, card);
    AddShop(equip, screen.canvas, place);

    // "Stage" is the part of the screen that the card leaves free, so the chooser is centred under
    // the horse and not on the full width.
    RectTransform& chooser = AddGroup(AddGroup(screen.canvas, "Stage", Fill(0, 0, kCardWidth + kMargin, 0)), "Horse",
                                      Bottom(0, kMargin, 520, 84));
    AddImage(chooser, "Plate", SpriteOf(Surface::glass), Fill(60, 10, 60, 10));
    equip.textHorse = AddLabel(chooser, "textHorse", "", Fill(92, 12, 92, 12), kHeading.In(kWhite));
    // Tags in a horse's name are shown as plain characters and can't change the text's style.
    equip.textHorse->richText = false;
    equip.btnPriorHorse = AddRoundButton(chooser, "btnPriorHorse", "left", Left(0, 0, 84, 84), Tone::cream);
    equip.btnNextHorse = AddRoundButton(chooser, "btnNextHorse", "right", Right(0, 0, 84, 84), Tone::cream);
    AddPlayerCounters(screen.canvas);
    // The back button was made with the screen, before everything else here. Moving it behind the
    // last child puts it in front, where the wide drop area can't cover it.
    screen.back.object().SetSiblingIndex(int(screen.canvas.object().children().size()));
}

}  // namespace Kestrune
