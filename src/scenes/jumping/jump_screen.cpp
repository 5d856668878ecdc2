/*
 * Lays out the canvas of a jump scene and keeps its parts in step with the match. The Add
 * functions build the widgets once and hand them to UIMgr_GamePlay, to ScreenDirector or to both.
 * From then on the director looks each frame at whether the standings panel is active and at the
 * state of the event, and switches the camera, figures and buttons to suit. The match must have
 * its current event before the screen is built, since the rows of the board are counted from it.
 */
#include "scenes/jumping/jump_screen.h"

#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/horse_jump_game_play.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/jumping/ui_mgr_game_play.h"
#include "scenes/kit/kit.h"
#include "scenes/riding/push_controls.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr float kBoardWidth = 500, kRowHeight = 38;
constexpr float kButtonWidth = 400;
constexpr Color kBoardGreen = Color::Hex(0x173d28);

/// Shows what suits the moment: the standings between runs, the figures during one, the buttons in the player's.
class ScreenDirector : public Component {
public:
    // All of these are used in LateUpdate without a check, so AddJumpScreen and its helpers must
    // set every one before the first frame.
    Ref<Object> standings, standingsCamera, figures, controls, startPrompt, verdict;
    Ref<Text> horseName, fenceCount, message;

    // Needs a current event with a current horse at all times, also while the standings are shown.
    void LateUpdate() override {
        const MatchEvent& event = *MatchManager::instance().currentEvent;
        const HorseEventData& run = *event.currentHorse->eventData;
        // The standings panel is the one switch between the two views. The director reads it and
        // never sets it, so showing or hiding that panel is enough to change the rest.
        const bool inRun = !standings->activeSelf();
        standingsCamera->SetActive(!inRun);
        figures->SetActive(inRun);
        // Rivals run with the figures in view but without the buttons, which belong to the human's
        // turn.
        controls->SetActive(inRun && event.state == EEventState::humanPlaying);
        // The prompt is a child of the controls, so it is seen when both are on: in the player's
        // turn, until the run has begun.
        startPrompt->SetActive(!run.initEvent);
        // The text decides on its own panel: writing a message brings the verdict up, and clearing
        // it takes the verdict away.
        verdict->SetActive(!message->text.empty());
        // Escaped so that a name is shown as it is written, and none of it is read as markup.
        horseName->text = Text::Escape(event.currentHorse->name);
        fenceCount->text = fmt::format("{}/{}", run.obstaculos, event.numObstacle);
    }
};

void AddGauge(Parent figures, UIMgr_GamePlay& screen) {
    Image& glass = AddImage(figures, "Gauge", SpriteOf(Surface::glass), BottomRight(222, kMargin, 420, 86));
    AddIcon(glass, "Icon", "stamina", Left(14, 0, 52, 52));
    screen.staminaBar = AddBar(glass, "staminaBar", TopRight(28, 16, 312, 22), kCoral);
    // The bar's parent holds both the fill and its background. The push marker goes in there too,
    // so that its place is measured along the same track.
    Object& track = *screen.staminaBar->object().parent();
    track.Find("Track")->Get<Image>()->color = kWhite.WithAlpha(0.3f);
    AddLabel(glass, "Slow", "jumping.slow", BottomLeft(80, 6, 100, 30), kSmall.In(kCream).Left());
    AddLabel(glass, "Push", "jumping.push", Bottom(26, 6, 110, 30), kSmall.Bold().In(kGold));
    AddLabel(glass, "Fast", "jumping.fast", BottomRight(28, 6, 100, 30), kSmall.In(kCream).Right());

    // At 38 units it is taller than the bar's 22, and so stands out from it. The gold face is
    // inset by 2, which leaves a dark rim.
    Image& marker = AddImage(track, "pushMarker", SpriteOf(Surface::pill), Sized(16, 38), kInk);
    AddImage(marker, "Face", SpriteOf(Surface::pill), Fill(2), kGold);
    screen.pushMarker = marker;
}

void AddRunFigures(Canvas& canvas, UIMgr_GamePlay& screen, ScreenDirector& director) {
    RectTransform& figures = AddGroup(canvas, "Figures");
    director.figures = figures.object();
    director.horseName = AddCounter(figures, "txtHorse", "horse", TopLeft(kMargin, kMargin, 280, 52));
    director.fenceCount = AddCounter(figures, "txtFences", "fence", TopLeft(kMargin, kMargin + 60, 160, 52));
    screen.timeText = AddCounter(figures, "timeText", "clock", TopRight(kMargin, kMargin, 180, 52));

    Image& faults = AddImage(figures, "Faults", SpriteOf(Surface::glass), TopRight(kMargin, kMargin + 62, 167, 48));
    AddLabel(faults, "Label", "jumping.faults", Fill(16, 2, 60, 2), kSmall.Bold().In(kCream).Left());
    screen.faultText = AddLabel(faults, "faultText", "", Right(14, 0, 46, 44), kStrong.In(kGold).Right());
    AddGauge(figures, screen);
}

void AddControls(Canvas& canvas, HorseJumpGamePlay& horse, ScreenDirector& director) {
    RectTransform& controls = AddGroup(canvas, "Controls");
    director.controls = controls.object();
    // The callbacks hold the horse by reference, so it must live as long as the buttons do.
    AddPushControls(
        controls, &horse, [&horse](int value) { horse.SetPushTouch(value); }, [&horse] { horse.SetJumpTouch(); });

    Image& prompt = AddImage(controls, "StartPrompt", SpriteOf(Surface::glass), BottomLeft(164, 186, 220, 56));
    AddLabel(prompt, "Text", "jumping.start", Fill(12, 2, 12, 2), kStrong.In(kCream));
    director.startPrompt = prompt.object();
}

// Headings and rows both come through here, which keeps their columns in line. From the right
// edge, time takes 8 to 92 and faults 96 to 180, and the name has what is left.
void AddColumns(Parent row, TextStyle style, std::array<const char*, 3> keys) {
    AddLabel(row, "txtName", keys[0], Fill(12, 0, 180, 0), style.Left());
    AddLabel(row, "txtFaults", keys[1], Right(96, 0, 84, kRowHeight), style);
    AddLabel(row, "txtTime", keys[2], Right(8, 0, 84, kRowHeight), style);
}

void AddBoard(Parent panel, const MatchEvent& event) {
    // One row more than there are horses, for the headings. The 40 is 24 below the green board and
    // 8 inside it at top and bottom: with 12 horses and a top of 92 that makes 92 + 494 + 40 =
    // 626.
    const float top = event.isTrain ? 56 : 92, height = top + kRowHeight * float(event.numHorses + 1) + 40;
    Image& frame = AddPanel(panel, "Board", Left(kMargin + 10, -14, kBoardWidth, height));
    AddRibbon(frame, "txtTitle", "", Top(0, -30, kBoardWidth - 20, 72));
    AddLabel(frame, "txtSub", "", TopBand(46, 42), kStrong.In(kBrown));

    Image& board = AddImage(frame, "Rows", SpriteOf(Surface::rounded), Fill(22, top, 22, 24), kBoardGreen);
    const Place first = TopBand(8, kRowHeight, 8);
    AddColumns(AddGroup(board, "Headings", first), kSmall.In(Color::Hex(0xb9d3bf)),
               {"jumping.horse", "jumping.faults", "jumping.time"});
    // Rows are named from 1, "horse1" onward, and the headings take the place of row 0.
    for (int row = 1; row <= event.numHorses; ++row) {
        // Even rows get an image as well, at alpha 0, since it is the parent of their columns.
        Image& stripe = AddImage(board, fmt::format("horse{}", row), {}, first.Below(row, 0),
                                 kWhite.WithAlpha(row % 2 ? 0.07f : 0));
        AddColumns(stripe, kStrong.In(kWhite), {"", "", ""});
    }
}

// Starts switched off, and the object is returned so that the screen can show the one that was
// won.
Object& AddGems(Parent verdict, int count) {
    Image& reward = AddImage(verdict, fmt::format("gem{}", count), SpriteOf(Surface::glass), Bottom(0, -66, 150, 58));
    AddIcon(reward, "Icon", "gem", Left(12, 0, 52, 52));
    AddLabel(reward, "Text", "", Fill(64, 0, 14, 0), kHeading.In(kWhite)).text = fmt::format("+{}", count);
    PopIn(reward);
    reward.object().SetActive(false);
    return reward.object();
}

void AddVerdict(Parent panel, UIMgr_GamePlay& screen, ScreenDirector& director) {
    RectTransform& verdict = AddGroup(panel, "Verdict", TopRight(kMargin, kMargin, 690, 124));
    PopIn(verdict);
    director.verdict = verdict.object();
    director.message = AddLabel(AddPanel(verdict, "Panel", Fill()), "txtMsg", "", Fill(24, 10, 24, 10), kStrong);

    // The cup begins as gold and hidden. The three pictures are handed over beside it, so that one
    // image can serve for each place.
    screen.imageCup = AddIcon(verdict, "imageCup", "cup_gold", BottomRight(10, -200, 190, 190));
    PopIn(*screen.imageCup);
    screen.imageCup->object().SetActive(false);
    screen.textureFirst = Icon("cup_gold");
    screen.textureSecond = Icon("cup_silver");
    screen.textureThird = Icon("cup_bronze");

    RectTransform& below = AddGroup(verdict, "Gems", BottomRight(10, -200, 190, 10));
    // All three lie on the same spot below the cup, so no more than one should be shown at a time.
    screen.gem1 = AddGems(below, 1);
    screen.gem3 = AddGems(below, 3);
    screen.gem5 = AddGems(below, 5);
}

void AddStandings(Canvas& canvas, UIMgr_GamePlay& screen, ScreenDirector& director) {
    RectTransform& panel = AddGroup(canvas, "panelHorses");
    // The screen and the director must hold the same panel: the director takes the change between
    // standings and run from whether it is active. Board, verdict and buttons are all inside it
    // and come and go together.
    screen.panelHorses = panel;
    director.standings = panel.object();
    AddBoard(panel, *MatchManager::instance().currentEvent);
    AddVerdict(panel, screen, director);

    RectTransform& buttons =
        AddColumn(panel, "Buttons", BottomRight(kMargin, kMargin, kButtonWidth, 320), 10, VerticalAlign::bottom);
    // Watching and simulating get the lower buttons, playing and leaving the taller ones.
    const Place small = Sized(kButtonWidth, 64), large = Sized(kButtonWidth, 84);
    AddButton(buttons, "BtnWatch", "", small, Tone::brown, "eye").onClick.Add(&screen, &UIMgr_GamePlay::Call_Watch);
    AddButton(buttons, "BtnSimulate", "", small, Tone::brown, "skip")
        .onClick.Add(&screen, &UIMgr_GamePlay::Call_Simulate);
    AddButton(buttons, "BtnPlay", "", large, Tone::green, "play").onClick.Add(&screen, &UIMgr_GamePlay::Call_Play);
    AddButton(buttons, "BtnQuit", "jumping.quit", large, Tone::brown, "home")
        .onClick.Add(&screen, &UIMgr_GamePlay::Call_Quit);
}

}  // namespace

// The result is not complete yet: the caller still has to set `camPlayer` and `camAi` on it. The
// director sits on the canvas itself, outside the groups that it switches off.
UIMgr_GamePlay& AddJumpScreen(HorseJumpGamePlay& horse, Object& standingsCamera) {
    Canvas& canvas = AddCanvas();
    auto& screen = canvas.object().Add<UIMgr_GamePlay>();
    auto& director = canvas.object().Add<ScreenDirector>();
    director.standingsCamera = standingsCamera;
    AddRunFigures(canvas, screen, director);
    AddControls(canvas, horse, director);
    AddStandings(canvas, screen, director);
    return screen;
}

}  // namespace Kestrune
