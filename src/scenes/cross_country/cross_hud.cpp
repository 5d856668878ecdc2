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
constexpr Vec2 kScaleSize{440, 26};

/// Marks the player's speed band on the gauge, points a needle at the throttle, and says in a word what the tip light
/// means.
class PaceGauge : public Component {
public:
    Ref<WorldHorseCrossMgr> race;
    Ref<RectTransform> slowZone, band, fastZone, needle;
    std::array<Ref<Text>, 3> words;  ///< By `PaceTip`.
    Ref<Object> sprint;

    void LateUpdate() override {
        const WorldHorseCross* horse = race->playerHorseCross();
        if (!horse) return;
        const float low = horse->pace.speedLimitMin() / horse->pace.maxSpeedCalc();
        const float high = horse->pace.speedLimitMax() / horse->pace.maxSpeedCalc();
        Span(*slowZone, 0, low);
        Span(*band, low, high);
        Span(*fastZone, high, 1);
        Span(*needle, race->imgLimit->fillAmount, race->imgLimit->fillAmount);

        const bool sprinting = !race->imgTip->object().activeSelf();
        sprint->SetActive(sprinting);
        for (int tip = 0; tip < std::ssize(words); ++tip)
            SetActive(words[tip], !sprinting && tip == int(horse->GetTip()));
    }

private:
    static void Span(RectTransform& rect, float from, float to) {
        rect.anchorMin.x = from;
        rect.anchorMax.x = to;
    }
};

Place Strip(float inset) {
    return Fill(0, inset, 0, inset);
}

void AddPaceGauge(Parent parent, WorldHorseCrossMgr& race) {
    Image& plate = AddImage(parent, "Pace", SpriteOf(Surface::glass), Bottom(0, 16, kScaleSize.x + 196, 76));
    auto& gauge = plate.object().Add<PaceGauge>();
    gauge.race = race;

    const Place light = Left(10, 0, 60, 60), word = Left(72, 0, 100, 40);
    race.spriteTipGreen = Icon("light_push");
    race.spriteTipBlue = Icon("light_steady");
    race.spriteTipRed = Icon("light_ease");
    race.imgTip = AddImage(plate, "imgTip", race.spriteTipGreen, light);
    gauge.words = {AddLabel(plate, "txtPush", "cross.push", word, kStrong.In(Color::Hex(0x9be67c))),
                   AddLabel(plate, "txtSteady", "cross.steady", word, kStrong.In(Color::Hex(0x9bd8ff))),
                   AddLabel(plate, "txtEase", "cross.ease", word, kStrong.In(Color::Hex(0xffa596)))};
    gauge.sprint = AddGroup(plate, "Sprint").object();
    AddIcon(gauge.sprint, "Icon", "gallop", light);
    AddLabel(gauge.sprint, "txtSprint", "cross.sprint", word, kStrong.In(kGold));

    // The throttle runs along the zones, and the true speed follows it on a thin bar below.
    RectTransform& scale = AddGroup(plate, "Scale", Right(20, 7, kScaleSize.x, kScaleSize.y));
    gauge.slowZone = AddImage(scale, "Slow", {}, Strip(3), kSlowColor).rectTransform();
    gauge.fastZone = AddImage(scale, "Fast", {}, Strip(3), kFastColor).rectTransform();
    race.imgLimit = AddImage(scale, "imgLimit", {}, Strip(3), kWhite.WithAlpha(0.28f));
    gauge.band = AddImage(scale, "Band", {}, Strip(-4), kBandColor).rectTransform();
    gauge.needle = AddGroup(scale, "Needle", Strip(0));
    AddImage(gauge.needle, "Rim", {}, Sized(6, 36), kInk);
    AddImage(gauge.needle, "Knob", RoundSprite(Tone::cream), Centre(0, 26, 28, 28));
    AddImage(gauge.needle, "Point", {}, Sized(3, 34));
    race.imgSpeed = AddBar(plate, "imgSpeed", BottomRight(20, 10, kScaleSize.x, 9), kGold);
}

void AddRidingControls(Parent hud, WorldHorseCrossMgr& race) {
    using enum AxisDirection;
    RectTransform& riding = AddGroup(hud, "panelRiding");
    race.panelRiding = riding.object();
    AddPaceGauge(riding, race);

    // Pace under the left thumb, where show-jumping has it, and jump and lanes under the right.
    const auto addPace = [&](std::string name, AxisDirection direction, Place place, std::string_view key) {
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
    race.btnCamOrbit = AddRoundButton(hud, "btnCamOrbit", "camera", TopLeft(116, 21, 66, 66));
}

void AddTimeAndStamina(Parent hud, WorldHorseCrossMgr& race) {
    race.textPlayerTime = AddCounter(hud, "textPlayerTime", "clock", Top(-170, 24, 160, 52));

    Image& plate = AddImage(hud, "Stamina", SpriteOf(Surface::glass), Top(100, 26, 320, 48));
    AddIcon(plate, "Icon", "stamina", Left(-14, 0, 60, 60));
    AddLabel(plate, "Label", "common.stamina", Left(46, 0, 96, 36), kSmall.Bold().In(kWhite));
    const Place bar = Right(16, 0, 158, 20);
    AddImage(plate, "Track", SpriteOf(Surface::bar), bar, kCream.WithAlpha(0.3f));
    race.imgStamina = AddImage(plate, "imgStamina", SpriteOf(Surface::bar), bar, kCoral);
}

void AddMiniMap(Parent hud, CrossMiniMap& map) {
    Image& frame = AddImage(hud, "MiniMap", SpriteOf(Surface::glass), TopRight(kMargin, kMargin, 180, 180));
    RectTransform& window = AddGroup(frame, "Window", Fill(8));
    window.object().Add<Mask>();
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
        Image& row = AddImage(dialog.panel, "Lesson", SpriteOf(Surface::well), Top(0, 58, 790, 86).Below(i++, 8));
        AddIcon(row, "Icon", icon, Left(14, 0, 66, 66));
        AddLabel(row, "Text", key, Fill(96, 4, 14, 4), kBody.Left());
    }
    AddLabel(dialog.panel, "Keys", "cross.keys", BottomBand(124, 36), kSmall);
    race.btnCloseInstructions =
        AddButton(dialog.buttons, "btnCloseInstructions", "cross.ready", Sized(280, 84), Tone::green, "check");
    race.panelInstructions = dialog.root;
    dialog.root.SetActive(false);
}

void AddSignals(WorldHorseCrossMgr& race) {
    Canvas& overlay = AddCanvas("Signals", kSignalOrder);
    // Above the horses and the track ahead.
    race.overlayCanvas = AddGroup(overlay, "Stage", Centre(0, 70, 0, 0)).object().SetLocalScale(Vec3(0.8f));
    race.signalStart = Signal("cross.go", {}, 1.2f);
    race.signalSprint = Signal("cross.sprint", "gallop");
    race.signalWellDone = Signal("common.wellDone", "rosette");
    race.signalsOfPlace = {Signal("cross.first", "cup_gold", 3), Signal("cross.second", "cup_silver", 3),
                           Signal("cross.third", "cup_bronze", 3)};
}

}  // namespace

void AddCrossHud(Canvas& canvas, WorldHorseCrossMgr& race) {
    Object& hud = AddGroup(canvas, "panelRace").object();
    race.panelRace = hud;
    race.btnQuitGP = AddRoundButton(hud, "btnQuitGP", "pause", TopLeft(kMargin, 12, 84, 84));
    AddTimeAndStamina(hud, race);
    AddMiniMap(hud, race.object().Add<CrossMiniMap>());
    AddRidingControls(hud, race);

    TextStyle digits = kHuge.Outlined(kGold);
    digits.size = 140;
    race.textCountDown = AddLabel(hud, "textCountDown", "", Centre(0, 150, 200, 180), digits);
    PopIn(race.textCountDown);
    AddInstructions(hud, race);
    AddSignals(race);
    hud.SetActive(false);
}

}  // namespace Kestrune
