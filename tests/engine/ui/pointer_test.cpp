/*
 * Plays touches on small canvases and checks which widgets hear them, and in what order. Probes
 * and buttons write to one shared list, heard, which the tests compare with the expected sequence.
 * Each touch step also runs a frame, so its effects are in the list before the next step.
 */
#include "engine/ui/fingers.h"
#include "engine/ui/ui_system.h"
#include "scenes/kit/kit.h"

namespace Kestrune {
namespace {

using namespace Kit;
using namespace Testing;
using enum TouchPhase;
using testing::ElementsAre;

// In order of arrival, so a comparison checks the sequence as well as the names. A test that
// compares the whole list needs it to be empty at its first touch.
std::vector<std::string> heard;

class Probe : public Component, public PointerHandler, public DragHandler, public DropHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Hear("down"); }
    void OnPointerUp(const PointerEvent&) override { Hear("up"); }
    void OnPointerClick(const PointerEvent&) override { Hear("click"); }
    // From here on the probe lets raycasts through, so a drop goes to whatever else lies under the
    // finger. Nothing sets the flag back, and the start of a drag leaves no entry in the list.
    void OnBeginDrag(const PointerEvent&) override { object().GetOrAdd<CanvasGroup>().blocksRaycasts = false; }
    void OnDrag(const PointerEvent& event) override { Hear(fmt::format("drag {}", event.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { Hear("end"); }
    void OnDrop(const PointerEvent& event) override { Hear("takes " + event.pointerDrag->name); }

private:
    void Hear(const std::string& what) { heard.push_back(object().name + " " + what); }
};

Object& AddProbe(Parent parent, std::string name, float x) {
    return AddGroup(parent, std::move(name), BottomLeft(x, 0, 100, 100)).object().Add<Probe>().object();
}

Button& AddHeardButton(Parent parent, const std::string& name, float x = 0) {
    Button& button = AddButton(parent, name, "common.ok", BottomLeft(x, 0, 100, 100));
    // The name is captured by copy because the listener outlives this call.
    button.onClick.Add([name] { heard.push_back(name); });
    return button;
}

/// Who hears a tap in the lower left corner, checked against what the screen's description promises.
std::string Tapped() {
    std::string promised;
    // Names of all buttons described as hit are joined, so two claims at once, such as
    // "firstsecond", fail the comparison with the one that was heard.
    for (const WidgetView& view : UiSystem::Describe()) {
        if (view.kind == "button" && view.hit) promised += view.object->name;
    }
    heard.clear();
    TapAt({50, 50});
    const std::string name = heard.empty() ? "" : heard[0];
    EXPECT_EQ(promised, name);
    return name;
}

TEST(Pointer, ReachesTheTopmostWidgetThatTakesTouches) {
    Canvas& high = AddCanvas("high", 1);
    // Made later but still beneath "high": the number given to the canvas decides, not the order
    // of creation. Within a canvas the later sibling lies on top.
    Canvas& low = AddCanvas("low");
    AddHeardButton(low, "first");
    AddHeardButton(low, "second");
    EXPECT_EQ(Tapped(), "second");

    Image& window = AddImage(high, "window", {}, BottomLeft(0, 0, 100, 100));
    Button& top = AddHeardButton(window, "top");
    EXPECT_EQ(Tapped(), "top");
    // A disabled button still takes the touch, so the tap ends here and does not fall through to
    // "second".
    top.interactable = false;
    EXPECT_EQ(Tapped(), "");
    top.interactable = true;

    auto& group = high.object().Add<CanvasGroup>();
    // At zero alpha the whole canvas lets touches pass to the one below.
    group.alpha = 0;
    EXPECT_EQ(Tapped(), "second");
    group.alpha = 1;

    window.object().Add<Mask>();
    // The mask now shows x from 0 to 30, so a tap at 50 misses everything inside it.
    window.fillAmount = 0.3f;
    EXPECT_EQ(Tapped(), "second");
    AddDimmer(high, "dimmer");
    EXPECT_EQ(Tapped(), "");
}

TEST(Pointer, AFingerThatSlidesOffAButtonDoesNotClickIt) {
    Button& button = AddHeardButton(AddCanvas(), "button");
    Finger(began, {50, 50});
    EXPECT_TRUE(button.looksPressed());
    Finger(moved, {150, 50});
    Finger(ended, {150, 50});
    EXPECT_FALSE(button.looksPressed());
    EXPECT_THAT(heard, ElementsAre());
}

TEST(Pointer, OneFingerTapsWhileAnotherDrags) {
    Canvas& canvas = AddCanvas();
    AddProbe(canvas, "stick", 0);
    AddHeardButton(canvas, "jump", 500);

    Finger(began, {50, 50});
    Finger(moved, {80, 50});
    TapAt({550, 50}, 1);
    // The delta is 280 - 80 = 200, counted from this finger's own last place despite the other's
    // tap. The stick keeps the drag although 280 is far outside its 0..100.
    Finger(moved, {280, 50});
    EXPECT_THAT(heard, ElementsAre("stick down", "stick drag 30", "jump", "stick drag 200"));
}

TEST(Pointer, ATremorClicksAndALongerMoveDragsAndDrops) {
    Canvas& canvas = AddCanvas();
    AddProbe(canvas, "slot", 200);
    AddProbe(canvas, "item", 0);

    Finger(began, {50, 50});
    // Four pixels are too few to start a drag, so the release counts as a click.
    Finger(moved, {54, 50});
    Finger(ended, {54, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("item down", "item up", "item click"));

    Finger(began, {50, 50});
    Finger(moved, {250, 50});
    Finger(ended, {250, 50});
    // The slot takes the item before the item hears the end of its drag, and a drag brings no
    // click.
    EXPECT_THAT(heard, ElementsAre("item down", "item drag 200", "item up", "slot takes item", "item end"));
}

TEST(Pointer, AHiddenWidgetStillHearsTheReleaseAndADestroyedOneIsForgotten) {
    Canvas& canvas = AddCanvas();
    Object& hidden = AddProbe(canvas, "hidden", 0);
    Object& doomed = AddProbe(canvas, "doomed", 200);
    Finger(began, {50, 50}, 0);
    Finger(began, {250, 50}, 1);
    // Hiding a pressed widget costs it the click but not the release.
    hidden.SetActive(false);
    doomed.Destroy();
    RunFrames(1);

    Finger(ended, {50, 50}, 0);
    Finger(ended, {290, 50}, 1);
    EXPECT_THAT(heard, ElementsAre("hidden down", "doomed down", "hidden up"));
}

TEST(Controls, TogglesFlipAndSlidersFollowTheFinger) {
    Canvas& canvas = AddCanvas();
    Toggle& toggle = AddToggle(canvas, "toggle", "common.ok", BottomLeft(0, 100, 200, 56));
    TapAt({150, 120});
    EXPECT_TRUE(toggle.isOn() && toggle.checkMark->activeSelf());

    Slider& slider = AddSlider(canvas, "slider", BottomLeft(0, 0, 244, 56), 10, 30, 10);
    // With equal margins the handle's centre runs from 22 to 222, so 72 is a quarter of the way:
    // 10 + 0.25 * 20 = 15.
    Finger(began, {72, 28});
    EXPECT_FLOAT_EQ(slider.value(), 15);
    EXPECT_FLOAT_EQ(slider.handle->screenRect().centre().x, 72);
    // Far off the slider the finger still holds it, and the value stops at the upper end.
    Finger(moved, {900, 400});
    EXPECT_FLOAT_EQ(slider.value(), 30);
}

}  // namespace
}  // namespace Kestrune
