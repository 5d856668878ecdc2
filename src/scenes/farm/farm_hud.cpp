// What lies over the farm while the player walks or rides.

#include "scenes/farm/farm_hud.h"

#include "player_data/levels/world_level_config.h"
#include "player_data/levels/world_level_manager.h"
#include "scenes/farm/farm_scene.h"
#include "scenes/riding/riding_controls.h"
#include "world/controls/joystick.h"
#include "world_ui/display/performance_adapter.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/hud/ui_generic_view.h"
#include "world_ui/hud/ui_hud_layers.h"
#include "world_ui/hud/ui_player_info_listener.h"

namespace Kestrune {

using namespace Kit;

namespace {

// Side of the world point and dismount buttons and height of the skip button, so a change here
// resizes all three.
constexpr float kControlSize = 88;

// The manager goes on the HUD's own object, not under `parent`; the widgets made here are handed
// to its fields, and the three labels start out empty.
void AddLevel(FarmScene& farm, Parent parent) {
    auto& levels = farm.hud.object().Add<WorldLevelManager>();
    levels.worldLevelConfig = &WorldLevelConfig::Default();
    levels.levelUpPrefab = Signal("farm.levelUp", "star");

    RectTransform& group = AddGroup(parent, "Level", TopLeft(kMargin, 14, 290, 76));
    // The plate starts 44 in and the badge is 76 wide, so the badge covers the plate's first 32.
    // The bar runs from 246 - 14 - 194 = 38 to 232 within the plate, which leaves 6 between it and
    // the badge.
    Image& plate = AddPanel(group, "Plate", Left(44, 0, 246, 62), Surface::glass);
    const Place bar = BottomRight(14, 9, 194, 16);
    AddImage(plate, "Track", SpriteOf(Surface::bar), bar, kCream.WithAlpha(0.45f));
    levels.imgXPBar = AddBar(plate, "imgXPBar", bar, kGold);
    // The two numbers meet at 134: textXP spans 38 to 134 and is set right, textMaxXP spans 134 to
    // 232 and is set left. Move one and the other has to follow.
    levels.textXP = AddLabel(plate, "textXP", "", TopRight(112, 4, 96, 32), kSmall.Bold().Right().In(kWhite));
    levels.textMaxXP = AddLabel(plate, "textMaxXP", "", TopRight(14, 4, 98, 32), kSmall.Left().In(kCream));
    Image& badge = AddImage(group, "Badge", RoundSprite(Tone::gold), Left(0, 0, 76, 76));
    levels.textLevel = AddLabel(badge, "textLevel", "", Centre(0, 3, 64, 48), kHeading);
}

void AddSongButton(UICanvasManager& hud, Parent parent) {
    hud.btnSong = AddRoundButton(parent, "btnSong", "music_on", TopButton(0));
    // Relies on AddRoundButton naming the child that holds the picture "Icon".
    hud.imgSong = hud.btnSong->object().Find("Icon")->Get<Image>();
    hud.spriteSongOn = Icon("music_on");
    hud.spriteSongOff = Icon("music_off");
}

void AddHorseNames(UICanvasManager& hud, Parent canvas) {
    Object& name = Object::Instantiate(
        "textHorseName",
        [](Object& label) {
            Sized(260, 36).ApplyTo(label.Add<RectTransform>());
            // The text is added bare here instead of through AddLabel, so each part of the style
            // has to be carried over by hand.
            const TextStyle style = kBody.Outlined();
            auto& text = label.Add<Text>();
            text.font = style.font;
            text.fontSize = style.size;
            text.color = style.color;
            text.outline = style.outline;
            text.richText = false;
        },
        &AddGroup(canvas, "HorseNames").object());
    name.SetActive(false);
    hud.textHorseName = name.Get<Text>();
    hud.horseNameOffSet = 11;
}

void AddLiveControls(FarmScene& farm) {
    UICanvasManager& hud = farm.hud;
    farm.joystick = AddJoystick(farm.liveLayer);
    hud.btnCamOrbit = AddRoundButton(farm.liveLayer, "btnCamOrbit", "camera", TopButton(2));

    Image& hint = AddPanel(farm.liveLayer, "textDragCamPan", Bottom(0, 72, 360, 52), Surface::glass);
    // Lets a drag that starts on the hint pass through to what lies beneath it.
    hint.raycastTarget = false;
    AddIcon(hint, "Icon", "hand", Left(12, 0, 40, 40));
    AddLabel(hint, "Text", "farm.dragToLook", Fill(56, 4, 12, 4), kBody.In(kWhite));
    hud.textDragCamPan = hint;

    // Hangs on the canvas, not on the live layer, so hiding that layer does not hide this button;
    // it is switched on and off by itself.
    hud.btnWorldPointMenu =
        AddRoundButton(farm.canvas, "btnWorldPointMenu", "hand", Sized(kControlSize, kControlSize), Tone::gold);
    PopIn(hud.btnWorldPointMenu);
    hud.btnWorldPointMenu->object().SetActive(false);
}

/// Each view has counters of its own, which read the profile anew whenever the view is shown.
UIGenericView& AddView(Parent canvas, std::string name) {
    Object& root = AddGroup(canvas, std::move(name)).object();
    auto& view = root.Add<UIGenericView>();
    view.stateWhenClose = EWorldState::menu;
    AddRoundButton(root, "btnMenu", "home", TopButton(1)).object().tag = "CloseBtn";
    AddPlayerCounters(root);
    // The view starts hidden, and the callers add their own buttons to it while it is inactive.
    root.SetActive(false);
    return view;
}

void AddRiderView(UICanvasManager& hud, Parent canvas) {
    hud.riderView = AddView(canvas, "riderView");
    hud.btnGoFacility = AddTileButton(hud.riderView, "btnGoFacility", "farm.facilities", "hammer",
                                      BottomRight(kMargin, kMargin, 128, 116));
}

void AddWorldView(UICanvasManager& hud, Parent canvas) {
    // The new view is stored in the HUD first and then used from there as the parent of the
    // controls below.
    const UIGenericView& view = *(hud.worldView = AddView(canvas, "worldView"));
    hud.horseRideName = AddLabel(view, "horseRideName", "", Bottom(0, 16, 420, 48), kHeading.Outlined());
    // Markup in a horse's name is shown as typed instead of being applied.
    hud.horseRideName->richText = false;
    hud.btnjump = AddRoundButton(view, "btnjump", "jump", BottomRight(48, 44, 148, 148), Tone::green);
    hud.btnDismount =
        AddRoundButton(view, "btnDismount", "dismount", BottomRight(40, 220, kControlSize, kControlSize), Tone::cream);
    // Its place overlaps that of btnjump (40 to 310 from the right edge against 48 to 196, both 44
    // from the bottom), so the two should not be shown together.
    hud.btnSkipToAction = AddButton(view, "btnSkipToAction", "farm.skipToAction",
                                    BottomRight(40, 44, 270, kControlSize), Tone::green, "skip");
}

}  // namespace

// The buttons share the level's middle line: 19 + 33 = 52, as 14 + 38 = 52. Index 0 is the song, 1
// the home button of the views and 2 the camera, so a further button needs a new index.
Place TopButton(int index) {
    return TopLeft(326, 19, 66, 66).Beside(index, 10);
}

// The listener is added last, to the object that holds the wallet, when text_coins and text_gems
// already exist below it.
void AddPlayerCounters(Parent parent) {
    Object& counters = AddGroup(parent, "Counters").object();
    AddWallet(counters, "text_coins", "text_gems");
    counters.Add<UIPlayerInfoListener>();
}

// The canvas and the live layer must be stored in `farm` before AddLiveControls runs, because it
// takes its parents from there.
void AddFarmHud(FarmScene& farm) {
    Canvas& canvas = *(farm.canvas = AddCanvas("Hud"));
    AddHorseNames(farm.hud, canvas);
    farm.liveLayer = AddGroup(canvas, "Live");
    AddLiveControls(farm);
    AddRiderView(farm.hud, canvas);
    AddWorldView(farm.hud, canvas);

    RectTransform& status = AddGroup(canvas, "Status");
    AddLevel(farm, status);
    AddSongButton(farm.hud, status);
    farm.performance.textFPS = AddLabel(status, "textFPS", "", TopLeft(110, 88, 110, 32), kSmall.Left().Outlined());

    // The level, the song button and the frame counter share one group so that they can be
    // switched as one. Horse names, the world point button and both views belong to neither layer.
    auto& layers = canvas.object().Add<UIHudLayers>();
    layers.whileLive = farm.liveLayer->object();
    layers.unlessPanel = status.object();
}

}  // namespace Kestrune
