// The screens between the races: the brackets, and the standings of the race just run.

#include "competitions/cross_country/cross_ui_result.h"
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/scene/object.h"
#include "scenes/cross_country/cross_scene.h"
#include "scenes/farm/farm_hud.h"
#include "scenes/overlays/sliding_panel.h"

namespace Kestrune {

using namespace Kit;

namespace {

// The tree runs from both sides to the final in the middle.
constexpr Vec2 kCardSize{212, 166};
// Distances between card centres. Columns 250 apart leave 38 between cards 212 wide; the
// quarter-finals, 104 either side of the middle, leave 42 between cards 166 high.
constexpr float kColumnStep = 250, kQuarterHeight = 104, kTreeMiddle = 8;
constexpr float kLineWidth = 5;

// Cards, lines and panels of the tree are all placed through here, so changing `kTreeMiddle`
// shifts them together.
Place InTree(float x, float y, Vec2 size) {
    return Centre(x, kTreeMiddle + y, size.x, size.y);
}

// Draws a box around the two ends, padded by half the line's width on every side. From {-375,
// -104} to {-375, 104} it is 5 wide and 213 long, which also fills the corners where lines meet.
// The ends must share an x or a y, as a slanting pair would give a solid block.
void AddLine(Parent tree, Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2.f;
    AddImage(tree, "Line", {}, InTree(middle.x, middle.y, glm::abs(to - from) + kLineWidth), kCream);
}

// Returns the empty text for the names, not the card, because the names are what the race has to
// fill in.
Text& AddBracket(Parent tree, std::string name, std::string_view key, Vec2 at, Surface surface = Surface::glass) {
    Image& card = AddPanel(tree, "Card", InTree(at.x, at.y, kCardSize), surface);
    AddLabel(card, "Title", key, TopBand(6, 32, 10), kSmall.Bold().In(Color::Hex(0xe8c588)));
    AddImage(card, "Rule", {}, TopBand(39, 2, 18), kCream.WithAlpha(0.25f));
    // The names end in a line break, so their box reaches a line below the card.
    Text& names = AddLabel(card, std::move(name), "", Fill(10, 45, 10, -26), kSmall.Bold().Top().In(kWhite));
    // Keeps each name on its own line, so a long one cannot push the next down.
    names.wrap = false;
    return names;
}

// Each half mirrors the other through `side`. On the left the semi-final is at x -250, the
// quarter-finals are at -500 and the fork that joins them is at -375, midway between. Lines run
// from the quarter-finals to the fork, on to the semi-final and then to the final.
void AddTree(Parent tree, WorldHorseCrossMgr& race) {
    // Lines stick out by half their width, so they stop that much short of a card. On the left,
    // -250 - 108.5 is -358.5, and the drawn end at -356 just meets the card's edge.
    const float reach = kCardSize.x / 2 + kLineWidth / 2;
    for (int half = 0; half < 2; ++half) {
        const float side = half == 0 ? -1 : 1, semi = side * kColumnStep, fork = 1.5f * semi;
        AddLine(tree, {fork, -kQuarterHeight}, {fork, kQuarterHeight});
        AddLine(tree, {fork, 0}, {semi + side * reach, 0});
        AddLine(tree, {semi - side * reach, 0}, {side * reach, 0});
        for (int row = 0; row < 2; ++row) {
            // The left half holds 0 and 1, the right half 2 and 3. Object names count from 1, so
            // index 0 is "textBacket_Q1", the one card with the selected look.
            const int index = 2 * half + row;
            const Vec2 at{2 * semi, row == 0 ? kQuarterHeight : -kQuarterHeight};
            AddLine(tree, {at.x - side * reach, at.y}, {fork, at.y});
            race.textBacket_Q[index] = AddBracket(tree, "textBacket_Q" + std::to_string(index + 1), "cross.quarter", at,
                                                  index == 0 ? Surface::glassSelected : Surface::glass);
        }
        race.textBacket_Semi[half] =
            AddBracket(tree, "textBacket_Semi" + std::to_string(half + 1), "cross.semi", {semi, 0});
    }
    race.textBacket_FInal = AddBracket(tree, "textBacket_FInal", "cross.final", {0, 0});
    AddIcon(tree, "Cup", "cup_gold", InTree(0, 152, {132, 132}));

    // This panel and "panelPrize" cover much the same space below the final. The race gets the
    // object of each, so that it can show them separately.
    Image& winner = AddPanel(tree, "panelWinner", InTree(0, -140, {340, 76}));
    AddIcon(winner, "Icon", "rosette", Left(12, 0, 56, 56));
    race.textWinner = AddLabel(winner, "textWinner", "", Fill(72, 6, 16, 6), kHeading);
    race.panelWinner = winner.object();

    Image& prize = AddPanel(tree, "panelPrize", InTree(0, -160, {400, 108}));
    // Adds one labelled amount in the left (0) or right (1) of two columns, and returns its text
    // for the race to fill in.
    const auto addSum = [&](int index, std::string name, std::string_view key) -> Text& {
        RectTransform& column = AddGroup(prize, "Sum", Sized(176, 80).InRow(index, 2));
        AddLabel(column, "Label", key, TopBand(0, 32, 0), kSmall);
        return AddAmount(column, std::move(name), "coin", Bottom(10, 2, 140, 42), kHeading);
    };
    race.textCost = addSum(0, "textCost", "cross.entry");
    race.textPrize = addSum(1, "textPrize", "cross.firstPrize");
    race.panelPrize = prize.object();
}

void AddCameraChoice(Parent screen, WorldHorseCrossMgr& race) {
    Image& panel = AddPanel(screen, "Camera", BottomLeft(kMargin + 14, 24, 380, 88), Surface::glass);
    AddLabel(panel, "Label", "cross.camera", Left(14, 0, 116, 40), kStrong.In(kWhite));
    race.btnCamLow = AddButton(panel, "btnCamLow", "cross.low", Right(132, 0, 110, 64));
    race.btnCamHigh = AddButton(panel, "btnCamHigh", "cross.high", Right(14, 0, 110, 64));
    // Both buttons are made alike. The race gets a green and a brown sprite with which to tell the
    // chosen camera from the other.
    race.optinOnSprite = ButtonSprite(Tone::green);
    race.optinOffSprite = ButtonSprite(Tone::brown);
}

// The sum is written once, here: a bonus of 250 reads "+250". Later changes to the bonus do not
// reach the panel.
UIPanel& AddBonus(Canvas& canvas, int bonus) {
    UIPanel& panel = AddSlidingPanel(canvas, "panelBonus", Bottom(78, 18, 540, 104), Edge::bottom);
    AddIcon(panel, "Icon", "gift", Left(14, 0, 72, 72));
    AddLabel(panel, "Text", "cross.bonus", Fill(92, 10, 226, 10), kSmall.In(kInk).Left());
    AddAmount(panel, "txtBonus", "coin", Right(98, 0, 124, 40), kHeading).text = "+" + std::to_string(bonus);
    panel.btnHide = AddRoundButton(panel, "btnCloseBonus", "check", Right(18, 0, 72, 72), Tone::gold);
    return panel;
}

}  // namespace

// Gives `race` the texts, buttons and panels it drives, so this must run before the race uses any
// of them. `panelBrackets` covers everything on the dimmer, tree and buttons alike.
void AddCrossBrackets(Canvas& canvas, WorldHorseCrossMgr& race, int bonus) {
    Image& screen = AddDimmer(canvas, "panelBrackets");
    screen.color = Color::Hex(0x10240f, 0.42f);
    race.panelBrackets = screen.object();
    AddRibbon(screen, "txtTitle", "cross.title", Top(0, kMargin, 460, 72));
    race.btnQuit = AddRoundButton(screen, "btnQuit", "home", TopLeft(kMargin, 12, 84, 84));
    AddPlayerCounters(screen);

    Image& round = AddPanel(screen, "Round", TopLeft(120, 26, 200, 52), Surface::glass);
    AddLabel(round, "Label", "cross.round", Fill(16, 2, 90, 2), kBody.In(kCream));
    race.textPhase = AddLabel(round, "textPhase", "", Right(14, 0, 80, 44), kStrong.In(kGold));

    AddTree(screen, race);
    AddCameraChoice(screen, race);
    race.btnPlay =
        AddButton(screen, "btnPlay", "cross.race", BottomRight(kMargin + 14, 24, 244, 92), Tone::green, "flag");
    // Hangs from the canvas and not from `screen`, so switching `panelBrackets` does not switch
    // the bonus with it.
    race.panelBonus = AddBonus(canvas, bonus);
}

// `results` is handed just the root and the message. The rows, "txtName1" to "txtName4" and
// "txtTime1" to "txtTime4", and "BtnBracket" can be reached by name alone, so those names must not
// change.
void AddCrossResults(Canvas& canvas, CrossUIResult& results) {
    constexpr int kRows = 4;
    constexpr TextStyle kRow = kStrong.In(kWhite);
    Object& root = AddGroup(canvas, "panelHorses").object();
    results.panelHorses = root;

    // In a corner, since the player may still be racing.
    Image& table = AddImage(root, "PanelTime", SpriteOf(Surface::glass), TopLeft(kMargin, 112, 350, 212));
    AddLabel(table, "Title", "cross.results", TopBand(6, 36), kStrong.In(kCream));
    AddImage(table, "Rule", {}, TopBand(45, 2, 18), kCream.WithAlpha(0.25f));
    // There is one row for each of the four horses a race can list here; names and times stay
    // empty until someone fills them.
    for (int row = 0; row < kRows; ++row) {
        const std::string number = std::to_string(row + 1);
        AddLabel(table, "txtName" + number, "", TopLeft(20, 52, 226, 36).Below(row, 2), kRow.Left()).wrap = false;
        AddLabel(table, "txtTime" + number, "", TopRight(18, 52, 84, 36).Below(row, 2), kRow.Right());
    }

    RectTransform& buttons = AddGroup(root, "PanelBtns");
    results.textMsg = AddRibbon(buttons, "textMsg", "", Top(0, kMargin, 560, 72));
    // Animates the label's parent, so that what holds the message pops in along with it.
    PopIn(*results.textMsg->object().parent());
    AddButton(buttons, "BtnBracket", "common.continue", BottomRight(kMargin + 14, 24, 270, 92), Tone::green, "right");
    // Hidden once everything is in place. Showing `panelHorses` brings up table, message and
    // button together.
    root.SetActive(false);
}

}  // namespace Kestrune
