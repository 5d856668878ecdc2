/*
 * Builds the workout screen: a horse in a paddock at the upper left, a side column with its name
 * and gains, and a board with three tabs. UI_Workout is added first, and the helpers store their
 * widgets in it and send clicks back to it. TrainedHorse reads the chosen horse from it every
 * frame and moves the model by the state of the workout. All tab bodies share one board, and only
 * the planner is active at first.
 */
#include "scenes/workouts/workout_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "scenes/cast/horse_models.h"
#include "scenes/farm/farm_hud.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/scenery/backdrop.h"
#include "stable/workouts/ui_workout.h"
#include "world/manager/world_manager.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr float kSideWidth = 404, kBoardWidth = 820;
constexpr float kPanelsY = -46, kPanelsHeight = 596;  // under the top bar

/// The horse that the screen shows. While its workout runs it trots round the paddock, and then comes back to stand.
class TrainedHorse : public Component {
public:
    // The distance from the circle's centre to the horse. AddPaddock places both by it and Update
    // turns pace into degrees with it, so the steps fit the ground covered.
    static constexpr float kRadius = 13;

    TrainedHorse(UI_Workout& screen, Object& model, Animator& animator)
        : _screen(screen), _model(model), _animator(animator) {}

    void Update() override {
        constexpr float kTrot = 0.5f, kGroundSpeed = 27, kHaltDegrees = 50;
        // Another horse starts afresh: the model is switched on and dressed, and it stands at the
        // start of the circle even if the last one was trotting.
        if (_shown != _screen->currentHorse()) {
            _shown = _screen->currentHorse();
            _model->SetActive(true);
            WUI_Util::SetupHorseDetail(_model, _shown.get());
            _degrees = _pace = 0;
        }
        if (!_shown) return;

        const bool works = WorkoutConfig::loadedSetup()->workoutTime.isRunning();
        // The degrees left to the start, going forward only: at 300 there are 60 left. Less than
        // half a degree past the start, or less than one before it, counts as home.
        const float wayHome = _degrees < 0.5f || _degrees > 359 ? 0 : 360 - _degrees;
        // After the workout the horse trots on until 50 degrees are left and then slows down. The
        // root gives an even braking: with 12.5 degrees left, a quarter of the stretch, the pace
        // wanted is still half the trot, 0.25.
        const float wanted = works ? kTrot : kTrot * std::sqrt(Clamp01(wayHome / kHaltDegrees));
        // The pace changes by at most 0.5 a second, so a standing horse needs one second to reach
        // its trot.
        _pace = MoveTowards(_pace, wanted, Time::deltaTime() / 2);
        // At full trot this is 0.5 * 27 / 13, about 1.04 radians or 59.5 degrees a second, so a
        // round takes some six seconds.
        _degrees = Repeat(_degrees + Degrees(_pace * kGroundSpeed / kRadius) * Time::deltaTime(), 360);
        // Stops dead once past the start. Any pace left could carry the horse beyond half a
        // degree, where almost a whole round lies ahead again, and it would set off once more.
        if (wanted == 0 && _degrees < 5) _pace = 0;
        _animator->SetFloat("Speed", _pace);
        // Turning the circle carries the model round, since the model is its child.
        object().SetLocalRotation(Euler(0, -_degrees, 0));
    }

private:
    Ref<UI_Workout> _screen;
    Ref<Object> _model;
    Ref<Animator> _animator;
    // The horse that the model is dressed as now, kept to notice when the screen moves on to
    // another.
    HorsePtr _shown;
    float _degrees = 0;  ///< Round the circle.
    float _pace = 0;
};

/// Frames the horse in the window that the panels leave at the upper left.
void AddPaddock(UI_Workout& screen) {
    Camera::CreateMain();
    BuildMeadowBackdrop();

    // The centre lies 13 along z and the model 13 back from it, so the horse starts close to the
    // origin.
    Object& circle = Object::Create("Circle").SetPosition({0, 0, TrainedHorse::kRadius});
    Object& model = circle.AddChild("Mk8").SetLocalPosition({-0.8f, 0, -TrainedHorse::kRadius});
    // A quarter turn makes the horse face along the circle. It stays hidden until TrainedHorse has
    // a horse to show.
    model.SetLocalRotation(Euler(0, 90, 0)).SetActive(false);
    circle.Add<TrainedHorse>(screen, model, Cast::AddWorldHorse(model, Cast::HorseUse::exercise));

    auto& camera = Object::Create("vCam").Add<VirtualCamera>();
    // The mark is a child of the circle at the horse's place, so it goes round together with the
    // horse.
    camera.follow = camera.lookAt = circle.AddChild("Mark").SetLocalPosition(model.localPosition());
    // The mark turns with the circle; without this the camera would swing round with it.
    camera.turnsWithTarget = false;
    // Both offsets share the 17.5 to the side, so the camera looks straight ahead and the horse
    // stays left of the middle.
    camera.followOffset = {17.5f, 7.2f, -53};
    camera.lookOffset = {17.5f, 3.4f, 0};
    camera.fieldOfView = 30;
}

Object& AddTab(UI_Workout& screen, Parent bar, UIWO_Panel panel, std::string_view key, std::string_view icon) {
    Button& tab = AddButton(bar, fmt::format("setPanel_{}", int(panel)), key, Sized(214, 72), Tone::cream, icon);
    // The gold face lies first among the children, behind the words and the icon. Clear lets the
    // cream button show, and white shows the gold.
    AddImage(tab, "Image", ButtonSprite(Tone::gold), Fill(), screen.tabColorNormal).object().SetSiblingIndex(0);
    tab.onClick.Add(&screen, [&screen, panel] { screen.setPanel(int(panel)); });
    return tab.object();
}

void AddTabs(UI_Workout& screen, Parent canvas) {
    // Set before the tabs are made, as AddTab paints the gold face with the normal colour.
    screen.tabColorNormal = kClear;
    screen.tabColorSelected = kWhite;
    RectTransform& bar = AddRow(canvas, "Tabs", Top(-82, 18, 680, 72), 10);
    screen.tabSchedule = AddTab(screen, bar, UIWO_Panel::workoutSetup, "workouts.plan", "calendar");
    screen.tabFacilities = AddTab(screen, bar, UIWO_Panel::facility, "workouts.build", "hammer");
    screen.tabCoachs = AddTab(screen, bar, UIWO_Panel::coach, "workouts.coaches", "whistle");
}

void AddHorseBrowser(UI_Workout& screen, Parent side) {
    Image& plate = AddPanel(side, "Horse", TopBand(0, 68, 0));
    screen.textHorseName = AddLabel(plate, "textHorseName", "", Fill(72, 4, 72, 4), kHeading);
    RectTransform& arrows = AddGroup(plate, "btnNextHorse2");
    AddRoundButton(arrows, "PriorHorse", "left", Left(4, 0, 62, 62)).onClick.Add(&screen, &UI_Workout::PriorHorse);
    AddRoundButton(arrows, "NextHorse", "right", Right(4, 0, 62, 62)).onClick.Add(&screen, &UI_Workout::NextHorse);
    // One group holds both arrows, so the screen can switch the two of them with a single object.
    screen.btnNextHorse2 = arrows.object();
}

void AddGains(UI_Workout& screen, Parent side) {
    // A size that no text setting changes, so that the lines of the one text stay beside their names.
    constexpr TextStyle kFigures = TextStyle{Font::bold, 28, kGreen}.Right().Top();
    // The height of one line of the figures, 33.6, at which the icons and names step down as well.
    constexpr float kLine = 28 * 1.2f, kTop = 54;

    Image& card = AddPanel(side, "Gains", BottomBand(0, 204, 0));
    AddLabel(card, "Heading", "workouts.gains", TopLeft(20, 12, 216, 38), kStrong.Left());
    // This order must match the order of the lines in textImpact, as the names stand beside them
    // by position only.
    for (int line = 0; const std::string word : {"power", "stamina", "fitness", "focus"}) {
        AddIcon(card, "Icon", word, TopLeft(18, kTop, 30, kLine).Below(line, 0));
        AddLabel(card, "Label", "common." + word, TopLeft(54, kTop, 100, kLine).Below(line++, 0), kSmall.Left());
    }
    screen.textImpact = AddLabel(card, "textImpact", "", TopLeft(130, kTop, 92, 4 * kLine + 1), kFigures);

    Button& start = AddButton(card, "startWorkout", "workouts.start", BottomRight(16, 18, 152, 88), Tone::green);
    start.onClick.Add(&screen, &UI_Workout::startWorkout);
    RectTransform& effect = AddGroup(card, "Effect", TopRight(16, 16, 152, 74));
    AddLabel(effect, "Label", "workouts.effective", TopBand(0, 32, 0), kSmall);
    screen.textEffectiveLeft = AddAmount(effect, "textEffectiveLeft", "clock", Bottom(4, 2, 132, 38));
    // The callback reads panelWork, which BuildWorkoutScene sets after this function, so it must
    // first run when the scene is complete.
    EachFrame(card, [&screen, &start, &effect] {
        SetActive(&start, screen.panelWork->activeSelf());
        SetActive(&effect, !screen.textEffectiveLeft->text.empty());
    });
}

}  // namespace

// The card is sized from screen.maxValue, which must be set before. With 400 the card is 560 wide
// and the bar 400, starting at 132, just right of the icon that ends at 118.
WorkCover AddWorkCover(UI_Workout& screen, Parent tab, std::string name, std::string barName, std::string_view key,
                       std::string_view icon) {
    Image& veil =
        AddImage(tab, std::move(name), SpriteOf(Kit::Surface::rounded), Fill(8, 8, 8, 0), kCream.WithAlpha(0.55f));
    veil.raycastTarget = true;
    Image& card = AddPanel(veil, "Card", Sized(screen.maxValue + 160, 168));
    PopIn(card);
    AddIcon(card, "Icon", icon, Left(22, 0, 96, 96));
    AddLabel(card, "Heading", key, TopRight(28, 20, screen.maxValue, 44), kHeading.Left());
    AddLabel(card, "Note", "workouts.goesOn", BottomRight(28, 20, screen.maxValue, 34), kSmall.Left());
    return {veil.object(), AddBar(card, std::move(barName), Right(28, -4, screen.maxValue, 28)).rectTransform()};
}

void BuildWorkoutScene() {
    Canvas& canvas = AddCanvas();
    auto& screen = canvas.object().Add<UI_Workout>();
    // Needed before the tabs are built, since AddWorkCover takes its widths from it.
    screen.maxValue = 400;
    AddPaddock(screen);

    AddFarmButton(canvas, BesideCorner().Beside(-1));
    AddMainMenuButton(canvas);
    AddTabs(screen, canvas);
    AddPlayerCounters(canvas);
    // A finished race can change the player's figures, so its return is passed on as a change of
    // the player's info.
    KestFab::PFabCloudScriptMgr::instance().OnRaceDoneReturn.Add(
        &canvas, [](const auto&) { WorldManager::onPlayerInfoChange.Raise(); });

    RectTransform& page = AddGroup(canvas, "Page", Centre(0, kPanelsY, 1280 - 2 * kMargin, kPanelsHeight));
    RectTransform& side = AddGroup(page, "Side", Left(0, 0, kSideWidth, kPanelsHeight));
    AddHorseBrowser(screen, side);
    AddGains(screen, side);

    Image& panel = AddPanel(page, "Panel", Right(0, 0, kBoardWidth, kPanelsHeight));
    screen.textMsg = AddLabel(panel, "textMsg", "", BottomBand(10, 44), kStrong.In(kBrown));
    RectTransform& board = AddGroup(panel, "Board", TopBand(0, 540, 0));
    screen.panelWork = AddWorkoutPlanner(screen, board);
    screen.panelFalility = AddWorkoutFacilities(screen, board);
    screen.panelCouch = AddWorkoutCoaches(screen, board);
    screen.panelFalility->SetActive(false);
    screen.panelCouch->SetActive(false);
}

}  // namespace Kestrune
