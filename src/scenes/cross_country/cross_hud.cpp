// What lies over a race.

#include "competitions/cross_country/cross_mini_map.h"
#include "competitions/cross_country/world_horse_cross.h"
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "scenes/cross_country/cross_scene.h"
#include "scenes/riding/riding_controls.h"
#include "world/controls/joystick.h"
#include "world/controls/ui_axis.h"

namespace Kestrune {

using namespace Kit;

namespace {

constexpr Color kSlowColor = Color::Hex(0x3fa83c), kBandColor = Color::Hex(0x49b8ff), kFastColor = Color::Hex(0xe8452f);
constexpr Vec2 kScaleSize{380, 22};

/// Points a needle at the player's throttle, on a scale that has the speed band in its middle, and says in a word what
/// the tip light means.
class PaceGauge : public Component {
public:
    // `AddPaceGauge` fills these in right after adding the component, and `LateUpdate` uses them
    // without checking.
    Ref<WorldHorseCrossMgr> race;
    Ref<RectTransform> band, needle;
    std::array<Ref<Text>, 3> words;  ///< By `PaceTip`.
    Ref<Object> sprint;

    void LateUpdate() override {
        // Until there is a player's horse, the gauge stays as it was.
        const WorldHorseCross* horse = race->playerHorseCross();
        if (!horse) return;
        const CrossPace& pace = horse->pace;
        // Anchors are shares of the scale's width, so the band grows and shrinks with the speed
        // limits at any size of scale.
        band->anchorMin.x = OnScale(pace, pace.speedLimitMin());
        band->anchorMax.x = OnScale(pace, pace.speedLimitMax());
        // Equal anchors reduce the needle to a single x, that of the throttle and not of the true
        // speed.
        needle->anchorMin.x = needle->anchorMax.x = OnScale(pace, pace.speedTarget());

        // Sprinting is read from the tip light: when the race has hidden it, the sprint sign takes
        // its place and all three words go.
        const bool sprinting = !race->imgTip->object().activeSelf();
        sprint->SetActive(sprinting);
        for (int tip = 0; tip < std::ssize(words); ++tip)
            SetActive(words[tip], !sprinting && tip == int(pace.GetTip()));
    }

private:
    /// The band is a thirtieth of all speeds, so the scale is stretched around it.
    static float OnScale(const CrossPace& pace, float speed) {
        // Maps 0 to the left end, the middle of the band to 0.5 and the top speed to the right
        // end. With the middle at 45, a speed of 36 is 9 below: -9 / 18 is -0.5, 45 / 54 is 0.83,
        // and the needle stands at 0.2. An even scale from 0 to 90 would put it at 0.4. A smaller
        // constant stretches the middle more.
        constexpr float kStretchedSpeeds = 9;
        const float middle = (pace.speedLimitMin() + pace.speedLimitMax()) / 2;
        const auto stretched = [](float off) { return off / (std::abs(off) + kStretchedSpeeds); };
        // Each side is measured against its own length, so the band stays in the middle even when
        // it is not at half the top speed.
        const float end = speed < middle ? middle : pace.maxSpeedCalc() - middle;
        return Clamp01(0.5f + 0.5f * stretched(speed - middle) / stretched(end));
    }
};

/// The light that judges the throttle, inside two dials: the throttle in pale and the true speed in gold.
void AddTipLight(Parent plate, WorldHorseCrossMgr& race, PaceGauge& gauge) {
    Image& dial = AddImage(plate, "Dial", SpriteOf(Surface::disc), Left(-26, 4, 92, 92), kInk);
    race.imgLimit = AddImage(dial, "imgLimit", SpriteOf(Surface::ring), Fill(3), kCream.WithAlpha(0.45f));
    race.imgSpeed = AddImage(dial, "imgSpeed", SpriteOf(Surface::ring), Fill(3), kGold);
    // Radial filling lets each ring show a share of a full turn. Both have the same place, the
    // gold one added after the pale.
    race.imgLimit->fillMethod = race.imgSpeed->fillMethod = FillMethod::radial;

    const Place light = Sized(64, 64), word = Left(68, 0, 100, 40);
    race.spriteTipGreen = Icon("light_push");
    race.spriteTipBlue = Icon("light_steady");
    race.spriteTipRed = Icon("light_ease");
    race.imgTip = AddImage(dial, "imgTip", race.spriteTipGreen, light);
    // The order has to match the values of `PaceTip`, as `LateUpdate` compares the index with the
    // tip. All three share one place, since no more than one shows at a time.
    gauge.words = {AddLabel(plate, "txtPush", "cross.push", word, kStrong.In(Color::Hex(0x9be67c))),
                   AddLabel(plate, "txtSteady", "cross.steady", word, kStrong.In(Color::Hex(0x9bd8ff))),
                   AddLabel(plate, "txtEase", "cross.ease", word, kStrong.In(Color::Hex(0xffa596)))};
    // Holds both the icon and the word, so that a single switch swaps the light for the sprint
    // sign.
    gauge.sprint = AddGroup(plate, "Sprint").object();
    AddIcon(gauge.sprint, "Icon", "light_sprint", Left(-12, 4, 64, 64));
    AddLabel(gauge.sprint, "txtSprint", "cross.sprint", word, kStrong.In(kGold));
}

void AddPaceGauge(Parent parent, WorldHorseCrossMgr& race) {
    // The 194 units beyond the scale's own width make room on the left for the dial and the words.
    Image& plate = AddImage(parent, "Pace", SpriteOf(Surface::glass), Bottom(16, 20, kScaleSize.x + 194, 64));
    auto& gauge = plate.object().Add<PaceGauge>();
    gauge.race = race;
    AddTipLight(plate, race, gauge);

    RectTransform& scale = AddGroup(plate, "Scale", Right(20, 0, kScaleSize.x, kScaleSize.y));
    const float half = kScaleSize.x / 2;
    // Slow and fast meet at the exact middle, where `OnScale` always puts the centre of the band.
    AddImage(scale, "Slow", SpriteOf(Surface::bar), Fill(0, 0, half, 0), kSlowColor);
    AddImage(scale, "Fast", SpriteOf(Surface::bar), Fill(half, 0, 0, 0), kFastColor);
    // Insets of -8 make the band stand out above and below the bar, 38 high against 22. Its sides
    // have none, because the anchors set in `LateUpdate` decide them.
    gauge.band = AddImage(scale, "Band", SpriteOf(Surface::rounded), Fill(0, -8, 0, -8), kBandColor).rectTransform();
    gauge.needle = AddGroup(scale, "Needle");
    // The dark rim is 5 larger both ways than the point on it, which leaves an outline of 2.5.
    AddImage(gauge.needle, "Rim", SpriteOf(Surface::pill), Sized(12, 56), kInk);
    AddImage(gauge.needle, "Point", SpriteOf(Surface::pill), Sized(7, 51));
}

void AddRidingControls(Parent hud, WorldHorseCrossMgr& race) {
    using enum AxisDirection;
    // Just the gauge and the lane buttons hang from `panelRiding`. Pace, jump, joystick and camera
    // hang from `hud`, so they stay when that panel is hidden.
    RectTransform& riding = AddGroup(hud, "panelRiding");
    race.panelRiding = riding.object();
    AddPaceGauge(riding, race);

    // Pace under the left thumb, where show-jumping has it, and jump and lanes under the right.
    const auto addPace = [&](std::string name, AxisDirection direction, Place place, std::string_view key) {
        // Adds an axis button with its word beside it, and returns the `Button` on the same object
        // for the race to keep.
        Object& button = AddAxisButton(hud, std::move(name), direction, place).object();
        AddLabel(button, "Text", key, Right(-104, 0, 100, 36), kBody.Left().Outlined());
        return button.Get<Button>();
    };
    const Place push = BottomLeft(36, 156, 116, 116), lane = BottomRight(126, 204, 92, 92);
    race.btnPush = addPace("btnPush", up, push, "cross.push");
    race.btnEasy = addPace("btnEasy", down, push.Below(1), "cross.ease");
    race.btnJump = AddRoundButton(hud, "btnJump", "jump", BottomRight(40, 28, 164, 164), Tone::green);
    AddAxisButton(riding, "btnLeft", left, lane, Tone::cream);
    AddAxisButton(riding, "btnRight", right, lane.Beside(1, 8), Tone::cream);

    race.joystick = AddJoystick(hud);
    race.btnCamOrbit = AddRoundButton(hud, "ChangeOrbitCam", "camera", TopLeft(116, 21, 66, 66));
}

void AddTimeAndStamina(Parent hud, WorldHorseCrossMgr& race) {
    race.textPlayerTime = AddCounter(hud, "textPlayerTime", "clock", Top(-170, 24, 160, 52));

    Image& plate = AddImage(hud, "Stamina", SpriteOf(Surface::glass), Top(100, 26, 320, 48));
    AddIcon(plate, "Icon", "stamina", Left(-14, 0, 60, 60));
    AddLabel(plate, "Label", "common.stamina", Left(46, 0, 96, 36), kSmall.Bold().In(kWhite));
    const Place bar = Right(16, 0, 158, 20);
    // The pale track lies in the same place as the coral bar added after it, and shows wherever
    // stamina has been spent.
    AddImage(plate, "Track", SpriteOf(Surface::bar), bar, kCream.WithAlpha(0.3f));
    race.imgStamina = AddImage(plate, "imgStamina", SpriteOf(Surface::bar), bar, kCoral);
}

void AddMiniMap(Parent hud, CrossMiniMap& map) {
    Image& frame = AddImage(hud, "MiniMap", SpriteOf(Surface::glass), TopRight(kMargin, kMargin, 180, 180));
    // The mask cuts the map, 1200 across, down to a window of 164: the frame's 180 less 8 on each
    // side.
    RectTransform& window = AddGroup(frame, "Window", Fill(8));
    window.object().Add<Mask>();
    // A point without size in the window's centre, which carries the map as its child.
    map.miniMapParent = AddGroup(window, "miniMapParent", Sized(0, 0));
    map.miniMap = AddGroup(map.miniMapParent, "miniMap", Sized(1200, 1200));
    map.paddingMultiplayer = 2;
    map.segSice.y = 20;
    map.colorSeg = Color::Hex(0xb59a6c);
    map.spriteMarker = SpriteOf(Surface::disc);
    map.markerSize = {14, 14};
    map.colorMarker = kWhite;
    map.colorPlayerMarker = Color::Hex(0x35e04a);
}

void AddInstructions(Parent canvas, WorldHorseCrossMgr& race) {
    const Dialog dialog = AddDialog(canvas, "panelInstructions", "cross.howTo", {860, 600});
    const std::pair<const char*, const char*> lessons[] = {{"light_steady", "cross.howPace"},
                                                           {"fence", "cross.howJump"},
                                                           {"trail", "cross.howLane"},
                                                           {"gallop", "cross.howSprint"}};
    for (int i = 0; const auto& [icon, key] : lessons) {
        // `i` counts the rows and moves each below the last. Four rows of 86 with gaps of 8 take
        // up 368 of the dialog's 600, which leaves space for the keys and the button.
        Image& row = AddImage(dialog.panel, "Lesson", SpriteOf(Surface::well), Top(0, 58, 790, 86).Below(i++, 8));
        AddIcon(row, "Icon", icon, Left(14, 0, 66, 66));
        AddLabel(row, "Text", key, Fill(96, 4, 14, 4), kBody.Left());
    }
    AddLabel(dialog.panel, "Keys", "cross.keys", BottomBand(124, 36), kSmall);
    race.btnCloseInstructions =
        AddButton(dialog.buttons, "btnCloseInstructions", "cross.ready", Sized(280, 84), Tone::green, "check");
    race.panelInstructions = dialog.root;
    // Hidden within a HUD that is hidden as well, so both must be switched on before the lessons
    // appear.
    dialog.root.SetActive(false);
}

void AddSignals(WorldHorseCrossMgr& race) {
    // Signals get a canvas of their own, so hiding `panelRace` does not hide them.
    Canvas& overlay = AddCanvas("Signals", kSignalOrder);
    // Above the horses and the track ahead.
    race.overlayCanvas = AddGroup(overlay, "Stage", Centre(0, 70, 0, 0)).object().SetLocalScale(Vec3(0.8f));
    race.signalStart = Signal("cross.go", {}, 1.2f);
    race.signalSprint = Signal("cross.sprint", "gallop");
    race.signalWellDone = Signal("common.wellDone", "rosette");
    // In order of finishing: index 0 is first place.
    race.signalsOfPlace = {Signal("cross.first", "cup_gold", 3), Signal("cross.second", "cup_silver", 3),
                           Signal("cross.third", "cup_bronze", 3)};
}

}  // namespace

// Wires the race to everything it shows or listens to while riding, so it has to run before the
// race starts. The mini-map component is added to the race's own object, while its images go under
// the HUD.
void AddCrossHud(Canvas& canvas, WorldHorseCrossMgr& race) {
    Object& hud = AddGroup(canvas, "panelRace").object();
    race.panelRace = hud;
    race.btnQuitGP = AddRoundButton(hud, "btnQuitGP", "pause", TopLeft(kMargin, 12, 84, 84));
    AddTimeAndStamina(hud, race);
    AddMiniMap(hud, race.object().Add<CrossMiniMap>());
    AddRidingControls(hud, race);

    TextStyle digits = kHuge.Outlined(kGold);
    // `digits` is a copy, so the larger size leaves `kHuge` as it is for other texts.
    digits.size = 140;
    race.textCountDown = AddLabel(hud, "textCountDown", "", Centre(0, 150, 200, 180), digits);
    PopIn(race.textCountDown);
    AddInstructions(hud, race);
    AddSignals(race);
    // The HUD is built whole and then hidden; it appears when `panelRace` is switched on.
    hud.SetActive(false);
}

}  // namespace Kestrune
