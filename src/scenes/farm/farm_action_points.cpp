// The places that a horse is led to.

#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "player_data/horse/ration.h"
#include "player_data/messages/scene_texts.h"
#include "scenes/farm/farm_life.h"
#include "scenes/overlays/picker_card.h"
#include "world/controls/joystick.h"
#include "world/points/world_action_point.h"
#include "world/routes/waypoint.h"
#include "world_ui/pickers/wui_pick_feed.h"

namespace Kestrune {

using namespace Kit;

namespace {

// Shared by feeding, grooming and washing. The events and training points are given no duration
// here.
constexpr float kCareSeconds = 10;

// The food's number, from 1 to 3, picks the ration, the place in the row and the names: food 2
// stands second, as "rectFood2", with the text "pickers.food2".
RectTransform& AddRationCard(Parent panel, int food, std::string_view icon) {
    const Ration ration = Ration::Of(food);
    const std::string number = std::to_string(food);
    Button& card = AddPickerCard(panel, "rectFood" + number, Top(0, 60, 252, 296).InRow(food - 1, 3));
    AddIcon(card, "Icon", icon, Top(0, 20, 124, 124));
    AddLabel(card, "Name", "pickers.food" + number, TopBand(148, 40, 14), kStrong);

    RectTransform& gain = AddRow(card, "Gain", TopBand(190, 34), 6);
    AddAmount(gain, "txtGain", "fitness", Sized(74, 32), kStrong.In(kGreen)).text = "+" + std::to_string(ration.gain);
    AddLabel(gain, "Label", "common.fitness", Sized(84, 32), kSmall.Left());

    RectTransform& price = AddRow(card, "Price", BottomBand(20, 40), 6);
    // Coins and gems are tested separately, so a ration that costs both shows both amounts side by
    // side.
    if (ration.coins == 0) AddLabel(price, "Free", "pickers.free", Sized(160, 40), kStrong.In(kGreen));
    if (ration.coins > 0) AddAmount(price, "txtCoins", "coin", Sized(88, 38)).text = std::to_string(ration.coins);
    if (ration.gems > 0) AddAmount(price, "txtGems", "gem", Sized(70, 38)).text = std::to_string(ration.gems);
    return card.rectTransform();
}

// The picker has a canvas of its own, one step above kSignalOrder. It is returned switched off,
// and AddActionPoints hands it to the feeding point.
WUI_PickFeed& AddFeedPicker() {
    const Dialog dialog =
        AddDialog(AddCanvas("FeedPicker", kSignalOrder + 1), "pickFeed", "pickers.chooseFood", {850, 540});
    dialog.panel.rectTransform().anchoredPosition.y = -30;
    auto& picker = dialog.root.Add<WUI_PickFeed>();
    picker.selectedPanelColor = kGreen;
    picker.rectFood1 = AddRationCard(dialog.panel, 1, "hay");
    picker.rectFood2 = AddRationCard(dialog.panel, 2, "carrot");
    picker.rectFood3 = AddRationCard(dialog.panel, 3, "oats");
    picker.textMsg = AddLabel(dialog.panel, "textMsg", "pickers.tapFood", BottomBand(120, 52), kStrong);
    picker.btnCancel = AddButton(dialog.buttons, "btnCancel", "common.cancel", Sized(240, 84));
    picker.btnConfirm = AddButton(dialog.buttons, "btnConfirm", "common.confirm", Sized(240, 84), Tone::green);
    dialog.root.SetActive(false);
    return picker;
}

// Makes what all five points have in common: a marker that stands and faces as the horse should,
// the animation, the waypoints and the beacon. The place's two indices must be valid in
// farm.waypoints, so the waypoints have to be there first.
WorldActionPoint& AddPoint(FarmScene& farm, const std::string& word, const ActionPlace& place, EHorseActionAnim action,
                           std::string icon) {
    Object& object = Object::Create("ActionPoint_" + word);
    object.SetPosition(place.horse.position).SetRotation(place.horse.rotation()).AddChild("horse_position");
    auto& point = object.Add<WorldActionPoint>();
    point.horseActionAnim = action;
    // Two different waypoints are meant: the one at the place itself is kept clear, while the
    // approach is where the point's route begins.
    farm.waypoints[place.waypoint]->keptClear = true;
    point.wpInitial = farm.waypoints[place.approach];
    // The icon is captured by value, because the function is kept in the point and runs after this
    // call's arguments are gone.
    point.endPointFX = [icon](Object& marker) { BuildBeacon(marker, icon, 6, 12); };
    return point;
}

// Adds to a plain point what a timed action needs: a duration, a closing message, a camera and a
// panel with a cancel button. The word picks the texts, so "wash" reads "care.washDone" and
// "care.washBusy".
WorldActionPoint& AddCarePoint(FarmScene& farm, Parent canvas, const std::string& word, const ActionPlace& place,
                               EHorseActionAnim action, const std::string& icon) {
    WorldActionPoint& point = AddPoint(farm, word, place, action, icon);
    point.actionDuration = kCareSeconds;
    point.finalMsg = SceneTexts::Get("care." + word + "Done");
    point.useTipPanel = true;
    AddFixedCamera("vCam", place.view, &point.object()).fieldOfView = 42;
    AddCloseButton(AddActionPanel(point, canvas, "care." + word + "Busy", icon), "btnCancel");
    // The joystick is hidden while the action's panel is up and comes back when the panel goes.
    // Only the joystick is captured, not the farm.
    WatchShowing(point.panelAction, [stick = farm.joystick](bool shown) { SetActive(stick, !shown); });
    return point;
}

/// Particles that are given off at a place on the horse for as long as the point's action runs.
ParticleSystem& AddCareEffect(const WorldActionPoint& point, std::string name, Vec3 place, Vec3 area) {
    // The place is local to the point, which is turned like the horse: y is up and z runs towards
    // the head. The chaff at z 6.3 is therefore in front, and the dust at x -1.1 is on one flank.
    auto& effect = point.object().AddChild(std::move(name)).SetLocalPosition(place).Add<ParticleSystem>();
    effect.area = area;
    // The panel's showing starts and stops the particles, so this works only for a point that has
    // a panel, as those from AddCarePoint do. The Ref is tested because the watcher may be called
    // when the effect no longer exists.
    WatchShowing(point.panelAction, [effect = Ref(effect)](bool shown) {
        if (effect) shown ? effect->Play() : effect->Stop();
    });
    return effect;
}

void AddChaff(const WorldActionPoint& feeding) {
    ParticleSystem& chaff = AddCareEffect(feeding, "Chaff", {0, 3.2f, 6.3f}, {1.2f, 0.3f, 0.8f});
    chaff.rate = 12;
    chaff.velocity = {0, 2.6f, 0};
    chaff.gravity = 7;
    chaff.startSize = chaff.endSize = 0.2f;
    chaff.color = Color::Hex(0xf0cf6a);
}

// Few, large and half transparent puffs that grow from 0.5 to 1.8 as they drift off the coat. At a
// rate of 7 and a lifetime of 1.6, about 11 are in the air together.
void AddCoatDust(const WorldActionPoint& grooming) {
    ParticleSystem& dust = AddCareEffect(grooming, "Dust", {-1.1f, 5.2f, 2.2f}, {0.3f, 0.8f, 1});
    dust.rate = 7;
    dust.lifetime = 1.6f;
    dust.velocity = {-0.3f, 0.8f, 0};
    dust.scatter = 0.5f;
    dust.startSize = 0.5f;
    dust.endSize = 1.8f;
    dust.color = Color::Hex(0xeee0c0, 0.4f);
}

// Two effects make the wash. Foam clings to the flank and sinks slowly, by about 0.65 in its
// lifetime (0.25 times 2.6), while the drops below it live 0.7 and are pulled down by gravity.
// Both areas are longest in z, along the horse's body.
void AddSuds(const WorldActionPoint& washing) {
    ParticleSystem& foam = AddCareEffect(washing, "Foam", {-1.1f, 5.3f, 0.9f}, {0.2f, 1.4f, 3.8f});
    foam.rate = 44;
    foam.lifetime = 2.6f;
    foam.velocity = {0, -0.25f, 0};
    foam.scatter = 0.08f;
    foam.startSize = 0.75f;
    foam.endSize = 0.5f;

    ParticleSystem& drops = AddCareEffect(washing, "Drops", {-0.9f, 3.9f, 0.8f}, {1, 0.3f, 4});
    drops.rate = 40;
    drops.lifetime = 0.7f;
    drops.velocity = {0, -1, 0};
    drops.scatter = 0.3f;
    drops.gravity = 13;
    drops.startSize = drops.endSize = 0.22f;
    drops.color = Color::Hex(0xbfe6ff);
}

}  // namespace

// Needs the layout, the waypoints and the joystick to be set in the farm already. The result is
// what AddStablesPanel takes to tie its buttons to the care points, so this has to run before it.
FarmActions AddActionPoints(FarmScene& farm) {
    using enum EHorseActionAnim;
    const FarmLayout& layout = farm.layout;
    Canvas& canvas = AddCanvas("Care", kPanelOrder);
    // The bare names such as feed and clean are EHorseActionAnim values. The braces are evaluated
    // from left to right, so the points are created in this order.
    const FarmActions actions{AddCarePoint(farm, canvas, "feed", layout.feeding, feed, "carrot"),
                              AddCarePoint(farm, canvas, "groom", layout.grooming, grooming, "brush"),
                              AddCarePoint(farm, canvas, "wash", layout.washing, clean, "water"),
                              AddPoint(farm, "events", layout.events, goEvent, "cup_gold"),
                              AddPoint(farm, "training", layout.training, goTrain, "whistle")};
    // Only feeding has a choice to make, so it alone gets a picker.
    actions.feeding.pickFeed = AddFeedPicker();
    AddChaff(actions.feeding);
    AddCoatDust(actions.grooming);
    AddSuds(actions.washing);
    return actions;
}

}  // namespace Kestrune
