/*
 * Builds two scenes around the same horse picker: an introduction that leads through three steps,
 * and the stage, where the camera circles the horse. In the introduction the step panels start at
 * the hidden height and are handed to `UINav_AR`, whose methods the step buttons call, the last
 * one being `GoAR`. On the stage the camera hangs from a turning pivot, so nothing has to move the
 * camera itself. Each scene makes its own `UIMgr_AR` through `AddPicker`.
 */
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "scenes/cast/horse_models.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/scenery/backdrop.h"
#include "stable/menus/horse_views.h"
#include "stable/navigation/ui_nav_ar.h"

namespace Kestrune {
namespace {

using namespace Kit;

/// Carries the camera below it round the stage.
class Orbit : public Component {
public:
    void Update() override {
        constexpr float kDegreesPerSecond = 12;
        // Scaling by the frame time keeps the speed the same at any frame rate: 12 degrees a
        // second is a full turn in 30 seconds, or 0.2 degrees a frame at 60 frames a second. The
        // minus sign sets the direction.
        object().Rotate(kUp, -kDegreesPerSecond * Time::deltaTime());
    }
};

void AddPicker(Canvas& canvas, Place place) {
    auto& picker = Object::Create("UIMgr").Add<UIMgr_AR>();
    // The stand has to be stored first, since the next line builds the horse on it through
    // `picker.horseModel`.
    picker.horseModel = AddHorseStand("horseModel");
    Cast::AddMenuHorse(*picker.horseModel);

    Image& panel = AddPanel(canvas, "panelPicker", place);
    const Pager pager = AddPager(panel, "PriorHorse", "txtName", "NextHorse", Fill(12));
    pager.prior.onClick.Add(&picker, &UIMgr_AR::PriorHorse);
    pager.next.onClick.Add(&picker, &UIMgr_AR::NextHorse);
    picker.txtName = pager.count;
}

/// Gives the step's button. Every step comes up in the same place, over the one before.
Button& AddStep(Canvas& canvas, int number, Ref<RectTransform>& pop, std::string_view icon, std::string buttonName,
                std::string_view buttonKey) {
    // Assigning to `pop` fills the field of the navigation that the caller passed in, which gives
    // it the group to move. The margin is applied to the panel inside, so the group itself starts
    // at exactly `kHiddenY`.
    pop = AddGroup(canvas, fmt::format("PopStp{}", number), BottomRight(kMargin, UINav_AR::kHiddenY, 440, 410));
    Image& panel = AddPanel(pop, "Panel", Fill().Moved(0, kMargin));
    AddLabel(panel, "txtStep", "", TopLeft(28, 20, 100, 40), kStrong.In(kSoftInk).Left()).text =
        fmt::format("{}/3", number);
    AddIcon(panel, "Icon", icon, Top(0, 28, 120, 120));
    AddLabel(panel, "Text", fmt::format("menus.paradeStep{}", number), Fill(30, 156, 30, 120));
    return AddButton(panel, std::move(buttonName), buttonKey, BottomBand(26, 84, 28), Tone::green);
}

}  // namespace

void BuildParadeIntroScene() {
    BuildMeadowBackdrop(TimeOfDay::evening);
    AddMenuCamera();

    auto& navigation = Object::Create("UINav").Add<UINav_AR>();
    const ScreenFrame screen = AddScreen("menus.parade", "Cancel");
    screen.back.onClick.Add(&navigation, &UINav_AR::Cancel);
    AddFarmButton(screen.canvas);
    AddPicker(screen.canvas, BottomRight(kMargin, 446, 440, 108));

    // A step's button is named after what it brings up, not after its own step: the button of step
    // 1 calls `GoPopStp2Out`, that of step 2 calls `GoPopStp3Out`, and that of step 3 goes on to
    // the stage. The first one also calls `GoPopFoodIn` beforehand.
    Button& first = AddStep(screen.canvas, 1, navigation.PopStp1, "horse", "GoPopStp2Out", "common.continue");
    first.onClick.Add(&navigation, &UINav_AR::GoPopFoodIn);
    first.onClick.Add(&navigation, &UINav_AR::GoPopStp2Out);
    AddStep(screen.canvas, 2, navigation.PopStp2, "saddle", "GoPopStp3Out", "common.continue")
        .onClick.Add(&navigation, &UINav_AR::GoPopStp3Out);
    AddStep(screen.canvas, 3, navigation.PopStp3, "star", "GoAR", "menus.toStage")
        .onClick.Add(&navigation, &UINav_AR::GoAR);
}

void BuildParadeScene() {
    BuildParadeBackdrop();
    Object& pivot = Object::Create("Orbit");
    pivot.Add<Orbit>();
    Camera& camera = Camera::CreateMain();
    camera.fieldOfView = 40;
    // The camera becomes a child of the pivot before it is placed, so the position below is
    // relative to the pivot: 22 behind it and 6 up. As the pivot turns, that gives a circle of
    // radius 22 with the view kept on its centre.
    camera.object().SetParent(&pivot, false);
    camera.object().SetLocalPosition({0, 6, -22}).LookAt({0, 4.2f, 0});

    Canvas& canvas = AddCanvas();
    AddRibbon(canvas, "txtTitle", "menus.parade", Top(0, kMargin, 460, 72));
    // There is no back button on this screen, so the farm button moves one place over from its
    // usual spot beside the corner.
    AddFarmButton(canvas, BesideCorner().Beside(-1));
    AddMainMenuButton(canvas);
    AddPicker(canvas, BottomRight(kMargin, kMargin, 400, 108));
}

}  // namespace Kestrune
