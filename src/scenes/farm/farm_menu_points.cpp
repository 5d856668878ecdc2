// The prompts on the horses, the buildings and the gates.

#include "player_data/messages/scene_texts.h"
#include "scenes/farm/farm_life.h"
#include "world/points/world_action_point.h"
#include "world/points/world_menu_point.h"
#include "world_ui/pickers/wui_pick_horse.h"

namespace Kestrune {

using namespace Kit;

namespace {

constexpr float kEntryWidth = 252, kEntryHeight = 72, kEntryGap = 8, kPadding = 18;

// In the entries below either `id` or `actionPoint` is set, and the other keeps its default, so an
// entry leads to a canvas option or to an action at a place.
struct Entry {
    std::string word;  ///< Names the button and its text.
    std::string icon;
    EUIOptionId id = EUIOptionId::none;
    WorldActionPoint* actionPoint = nullptr;
};

// A finished panel with its options in the order of its buttons. Points copy the options but share
// the panel through the handle.
struct Menu {
    Ref<RectTransform> panel;
    std::vector<WorldMenuPointOption> options;
};

/// A column of buttons at the right edge, which unrolls from the top.
Menu AddMenu(Parent canvas, const std::vector<Entry>& entries) {
    constexpr float kHeadroom = 36;  // for the close button
    // The last entry has no gap after it, so one is taken off. Five entries give 5 * 80 - 8 + 36 +
    // 36 = 464, a single one gives 144.
    const float height = float(entries.size()) * (kEntryHeight + kEntryGap) - kEntryGap + 2 * kPadding + kHeadroom;
    Image& panel = AddPanel(canvas, "menuUI", Right(kMargin + 14, 14, kEntryWidth + 2 * kPadding, height));
    // Reaches 16 beyond the panel on all sides, so that parts which stick out over its edge are
    // not cut off. The content is inset by the same 16 and so has the panel's own size again.
    Image& mask = AddImage(panel, "btnsMask", {}, Fill(-16));
    mask.object().Add<Mask>().showMaskGraphic = false;
    panel.fillMethod = mask.fillMethod = FillMethod::vertical;
    RectTransform& content = AddGroup(mask, "Content", Fill(16));
    AddIcon(content, "Mark", "horseshoe", Top(0, 10, 38, 38));

    Menu menu{panel.rectTransform(), {}};
    for (const Entry& entry : entries) {
        const Place place = Top(0, kPadding + kHeadroom, kEntryWidth, kEntryHeight);
        // The number of options so far serves as the row and marks the first button, which is
        // green, so the option must be pushed after its button is made. The button's own text
        // stays empty; the wording goes into the option.
        AddButton(content, "point_" + entry.word, "", place.Below(int(menu.options.size()), kEntryGap),
                  menu.options.empty() ? Tone::green : Tone::cream, entry.icon);
        menu.options.push_back({Icon(entry.icon), SceneTexts::Get("care." + entry.word), entry.actionPoint, entry.id});
    }
    AddCloseButton(content, "btnCloseMenu");
    panel.object().SetActive(false);
    return menu;
}

// The menu is taken by const reference and its options are copied, so the same menu can be given
// to many points.
WorldMenuPoint& AddPoint(Object& object, const Menu& menu, float distance, float height) {
    auto& point = object.Add<WorldMenuPoint>();
    point.menuUI = menu.panel;
    point.options = menu.options;
    point.distance = distance;
    point.yOffset = height;
    return point;
}

/// A prompt with one option, under a beacon.
WorldMenuPoint& AddLandmark(Parent canvas, Vec3 position, const Entry& entry) {
    // Stands at the ground position; the ring has a radius of 4, the sign floats at 9.5 and the
    // prompt sits below it at 4.5. Each landmark gets a panel of its own, in the same place on the
    // shared canvas.
    Object& object = Object::Create("MenuPoint_" + entry.word).SetPosition(position);
    BuildBeacon(object, entry.icon, 4, 9.5f);
    return AddPoint(object, AddMenu(canvas, {entry}), 26, 4.5f);
}

}  // namespace

void AddMenuPoints(FarmScene& farm, const FarmActions& actions, WUI_PickHorse& picker) {
    using enum EUIOptionId;
    const FarmLayout& layout = farm.layout;
    Canvas& canvas = AddCanvas("PointMenus", kPanelOrder);
    AddLandmark(canvas, layout.officeDoor.position, {"office", "book", office});
    AddLandmark(canvas, layout.breedingDoor.position, {"breeding", "foal", breeding});
    // `&actions.events` is the address of the action point itself, as the member is a reference;
    // it stays good after `actions` has gone out of scope. This prompt and the next also get the
    // picker, which the menu at a horse does without.
    AddLandmark(canvas, layout.events.horse.position, {"events", "cup_gold", none, &actions.events}).pickHorse = picker;
    AddLandmark(canvas, layout.training.horse.position, {"training", "whistle", none, &actions.training}).pickHorse =
        picker;

    // Built once for all horses: each gets its own point, but they all open this one panel.
    const Menu atHorse = AddMenu(canvas, {{"ride", "mount", rideHorse},
                                          {"feed", "carrot", none, &actions.feeding},
                                          {"groom", "brush", none, &actions.grooming},
                                          {"wash", "water", none, &actions.washing},
                                          {"equip", "saddle", equip}});
    // Only stored here and run when a horse is built, after this function has returned, which is
    // why the menu is captured by value. The point goes on a child, so the horse's own object
    // gains no component.
    farm.horseFittings.push_back(
        [atHorse](Object& horse) { AddPoint(horse.AddChild("MenuPoint"), atHorse, 20, 7.5f); });
}

}  // namespace Kestrune
