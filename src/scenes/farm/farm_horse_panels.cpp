// The panel that sells horses, and the one that shows the player's own in their stalls.

#include <span>

#include "engine/graphics/virtual_camera.h"
#include "scenes/cast/horse_models.h"
#include "scenes/farm/farm_life.h"
#include "world/points/world_action_point.h"
#include "world/routes/waypoint.h"
#include "world_ui/hud/ui_canvas_option.h"
#include "world_ui/panels/wui_buy.h"
#include "world_ui/panels/wui_stables.h"

namespace Kestrune {

using namespace Kit;

namespace {

// The inner width of 382 leaves a margin of 24 on either side.
constexpr float kCardWidth = 430, kInnerWidth = kCardWidth - 48;

/// The breed and the gender's sign on one line, and the four bars below, `step` apart.
void AddSheet(HorseSheet& sheet, Parent card, float top, float step, float barsWidth) {
    // Serves both panels, which pass themselves as the HorseSheet. The gender's image starts with
    // the male sign, and both sprites are stored so that it can be switched.
    sheet.txtRace = AddLabel(card, "txtRace", "", TopLeft(24, top, 220, 38), kBody.Left().In(kSoftInk));
    sheet.spriteMale = Icon("male");
    sheet.spriteFemale = Icon("female");
    sheet.imgGender = AddIcon(card, "imgGender", "male", TopRight(24, top, 38, 38));

    int index = 0;
    // Each call takes the next line, so the order of the four calls below is the order on the
    // card. The buy panel's top of 88 and step of 46 give lines at 136, 182, 228 and 274.
    const auto bar = [&](std::string name, Attribute attribute) -> Image& {
        const Place line = TopLeft(24, top + 48 + step * float(index++), barsWidth, 34);
        return AddAttributeBar(card, std::move(name), attribute, line, barsWidth - 158);
    };
    sheet.imgPower = bar("imgPower", Attribute::power);
    sheet.imgStamina = bar("imgStamina", Attribute::stamina);
    sheet.imgFocus = bar("imgFocus", Attribute::focus);
    sheet.imgGenetics = bar("imgGenetics", Attribute::genetics);
}

/// To either side of the horse.
Button& AddArrow(Parent canvas, std::string name, bool next) {
    // The right arrow has to clear the card, which itself stands one margin from the edge: hence
    // the card's width and two margins.
    const Place place = next ? Right(kCardWidth + 2 * kMargin, -30, 84, 84) : Left(kMargin, -30, 84, 84);
    return AddRoundButton(canvas, std::move(name), next ? "right" : "left", place, Tone::cream);
}

void AddStallCamera(VirtualCamera& camera, WUI_Stables& stables) {
    // One object is both followed and looked at. It belongs to the stables and not to a stall, so
    // moving it to another horse takes the whole view along.
    camera.follow = camera.lookAt = stables.object().AddChild("LookAt");
    camera.turnsWithTarget = false;
    camera.obstacles = 0;
    camera.followOffset = {11.5f, 6.2f, -19.5f};
    camera.lookOffset = {4.9f, 4.7f, -1};
}

// The three tiles fill the inner width exactly: three times 122 and two gaps of 8 make 382.
void AddStableActions(WUI_Stables& stables, Parent card, const FarmActions& actions) {
    const Place tile = Bottom(0, 90, 122, 104);
    const auto add = [&](const std::string& word, std::string_view icon, WorldActionPoint& point) {
        // Taken before the push, so a tile's name, its place in the row and its position in
        // stableActions have the same number.
        const int index = int(stables.stableActions.size());
        Button& button =
            AddTileButton(card, fmt::format("stableActions_{}", index), "care." + word, icon, tile.InRow(index, 3, 8));
        // The waypoint is read now, so the point must already have its wpInitial, as it does when
        // it comes from AddActionPoints.
        stables.stableActions.push_back({button, point, point.wpInitial});
    };
    add("feed", "carrot", actions.feeding);
    add("groom", "brush", actions.grooming);
    add("wash", "water", actions.washing);
    stables.btnEquip = AddButton(card, "btnEquip", "care.equip", BottomLeft(24, 18, 220, 64), Tone::green, "saddle");
    stables.btnSell = AddButton(card, "btnSell", "common.sell", BottomRight(24, 18, 154, 64), Tone::red, "tag");
}

}  // namespace

// The horse for sale is a display model on its own stand, outside the canvas. WUI_Buy gets the
// widgets and its methods are called directly by the buttons, including the one that leads back.
void AddBuyPanel(FarmScene& farm) {
    constexpr float kTop = 88, kStep = 46;
    const Spot stand{farm.layout.showHorse.position, 62};
    const ScreenFrame screen = AddOptionScreen(farm, EUIOptionId::buy, "panels.buy",
                                               ViewBeside(stand.position, 306, 21.5f, 4.6f, 4.7f), "BackToMenu");
    // The panel holds the way back while its question is open.
    farm.Option(EUIOptionId::buy).btnReturn = nullptr;
    auto& buy = Object::Create("Buy").Add<WUI_Buy>();
    buy.horseModel = AddPlace(buy.object(), "horseModel", stand);
    Cast::AddWorldHorse(*buy.horseModel, Cast::HorseUse::display);
    // The model isn't part of the canvas and wouldn't vanish with it, so it is switched along with
    // it here.
    WatchShowing(screen.canvas, [model = buy.horseModel](bool shown) { SetActive(model, shown); });

    const Wallet wallet = AddWallet(screen.canvas);
    buy.txtCoins = wallet.coins;
    buy.txtGems = wallet.gems;

    Image& card = AddPanel(screen.canvas, "Card", Right(kMargin, -40, kCardWidth, 540));
    buy.txtName = AddLabel(card, "txtName", "", TopBand(22, 56), kTitle.Left());
    // The bars are 52 narrower than the card's inner width, which leaves a column of 48 for the
    // figures and a gap of 4.
    AddSheet(buy, card, kTop, kStep, kInnerWidth - 52);
    // Ends 6 to the left of the gender's sign, which takes up 24 to 62 from the right edge.
    buy.textGender = AddLabel(card, "textGender", "", TopRight(68, kTop, 110, 38), kBody.Right().In(kSoftInk));
    // The top of the first bar, 48 below the sheet's. The other figures go down by the same step
    // as the bars, so kTop and kStep keep both columns level.
    const Place figure = TopRight(24, kTop + 48, 48, 34);
    buy.textPower = AddLabel(card, "textPower", "", figure, kStrong.Right());
    buy.textStamina = AddLabel(card, "textStamina", "", figure.Moved(0, -kStep), kStrong.Right());
    buy.textFocus = AddLabel(card, "textFocus", "", figure.Moved(0, -2 * kStep), kStrong.Right());
    buy.textGenetics = AddLabel(card, "textGenetics", "", figure.Moved(0, -3 * kStep), kStrong.Right());

    Image& price = AddPanel(card, "Price", Bottom(0, 128, kInnerWidth, 76), Surface::well);
    buy.txtPriceCoins = AddAmount(price, "txtPriceCoins", "coin", Left(24, 0, 186, 46), kHeading);
    buy.txtPriceGems = AddAmount(price, "txtPriceGems", "gem", Right(8, 0, 146, 46), kHeading);

    AddButton(card, "BuyCurrentHorse", "common.buy", Bottom(0, 24, kInnerWidth, 88), Tone::green, "cart")
        .onClick.Add(&buy, &WUI_Buy::BuyCurrentHorse);
    AddArrow(screen.canvas, "PriorHorse", false).onClick.Add(&buy, &WUI_Buy::PriorHorse);
    AddArrow(screen.canvas, "NextHorse", true).onClick.Add(&buy, &WUI_Buy::NextHorse);
    // Replaces the btnReturn that was cleared above: a click on the back button now goes through
    // BackToMenu.
    screen.back.onClick.Add(&buy, &WUI_Buy::BackToMenu);
}

// Needs the finished care points, whose starting waypoints are copied into the tiles. The
// viewpoint is left empty because AddStallCamera sets the camera up afterwards.
void AddStablesPanel(FarmScene& farm, const FarmActions& actions) {
    const ScreenFrame screen = AddOptionScreen(farm, EUIOptionId::stables, "farm.stables", {});
    // The first stall is left out of spots, so spots[0] is the layout's second stall. The layout
    // must have at least one stall, or subspan(1) is undefined.
    auto& stables = Object::Create("Stables").Add<WUI_Stables>();
    // In the first stall the camera would face the bare end wall.
    for (const Spot& stall : std::span(farm.layout.stalls).subspan(1))
        stables.spots.push_back(AddPlace(stables.object(), "Stall", stall));
    // Kept as a function that dresses an object as a foal, so no foal is built at this point.
    stables.calfModel = [](Object& foal) { Cast::AddWorldFoal(foal); };
    AddStallCamera(*farm.Option(EUIOptionId::stables).vCam, stables);

    const Wallet wallet = AddWallet(screen.canvas, "playerCoins_txt", "playerGems_txt");
    stables.playerCoins_txt = wallet.coins;
    stables.playerGems_txt = wallet.gems;
    stables.btnPrior = AddArrow(screen.canvas, "btnPrior", false);
    stables.btnNext = AddArrow(screen.canvas, "btnNext", true);

    Image& card = AddPanel(screen.canvas, "Card", Right(kMargin, -42, kCardWidth, 600));
    stables.horseCard = card.object();
    stables.txtHorseName = AddLabel(card, "txtHorseName", "", TopLeft(24, 14, 296, 52), kTitle.Left());
    // As on the equipment panel, tags in a name are shown as they are.
    stables.txtHorseName->richText = false;
    stables.textCountHorses =
        AddLabel(card, "textCountHorses", "", TopRight(24, 22, 84, 38), kStrong.Right().In(kSoftInk));
    // Tighter than on the buy panel: the lines start at 110, 148, 186 and 224, and the last ends
    // at 258, just above the wells at 268. There are no figures, so the bars get the full width.
    AddSheet(stables, card, 62, 38, kInnerWidth);

    // The word names the well and picks both the icon and the label, as in "common.morale". Only
    // the value's text is returned, since the rest doesn't change.
    const auto state = [&](std::string name, const std::string& word, float x) -> Text& {
        Image& well = AddPanel(card, word, Top(x, 268, kInnerWidth / 2 - 4, 66), Surface::well);
        AddIcon(well, "Icon", word, Left(12, 0, 44, 44));
        AddLabel(well, "Label", "common." + word, TopLeft(66, 3, 112, 30), kSmall.Left().In(kInk));
        return AddLabel(well, std::move(name), "", BottomLeft(66, 2, 112, 36), kStrong.Left());
    };
    // The wells are 187 wide and centred 97.5 to either side, so they span -191 to -4 and 4 to
    // 191: the full inner width with a gap of 8.
    stables.txtCondition = state("txtCondition", "fitness", -kInnerWidth / 4 - 2);
    stables.txtMorale = state("txtMorale", "morale", kInnerWidth / 4 + 2);
    stables.txtInfo = AddLabel(card, "txtInfo", "", TopBand(340, 60, 20), kSmall);
    AddStableActions(stables, card, actions);

    Image& growth = AddPanel(screen.canvas, "Growth", BottomLeft(200, 40, 420, 84));
    AddIcon(growth, "Icon", "foal", Left(16, 0, 60, 60));
    AddLabel(growth, "Label", "panels.growing", TopLeft(90, 8, 300, 36), kStrong.Left());
    // The bar is a direct child, so that the whole plate is shown and hidden with it.
    const Place bar = BottomLeft(90, 16, 300, 20);
    // The track has the same place as the bar and is added first, so it shows behind whatever part
    // the bar leaves free.
    AddImage(growth, "Track", SpriteOf(Surface::well), bar);
    stables.barCalfProgress = AddImage(growth, "barCalfProgress", SpriteOf(Surface::bar), bar, kLeaf);
}

}  // namespace Kestrune
