/*
 * Builds whole screens and dialogs from the kit's widgets, and gives widgets their motion through
 * small components. Spring and Refresher do their work in LateUpdate, and PopIn and EachFrame
 * attach them. AddDialog stacks a panel on AddDimmer and springs it with PopIn, while Signal
 * returns a recipe that builds its widgets only when it is run.
 */
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "scenes/kit/kit.h"
#include "world/effects/fx_mov.h"

namespace Kestrune::Kit {
namespace {

/// Springs its rectangle up from `smallest`, in real time, so that it also moves in a paused game.
class Spring : public Widget {
public:
    Spring(float smallest, float seconds) : _smallest(smallest), _seconds(seconds) {}

    // Starting the age again here is what replays the spring at each showing.
    void OnEnable() override { _age = 0; }

    void LateUpdate() override {
        if (_age >= _seconds) return;
        _age += Time::unscaledDeltaTime();
        // The outBack curve overshoots 1 before it settles, so the last step sets exactly 1 rather
        // than a value close to it.
        rectTransform().drawnScale =
            _age >= _seconds ? 1 : _smallest + (1 - _smallest) * Eased(Ease::outBack, _age / _seconds);
    }

private:
    float _smallest;
    float _seconds;
    float _age = 0;
};

/// Scales a widget by `scale`, and destroys it after `seconds`.
FXMov& Animate(Object& widget, Curve scale, float seconds) {
    // Applies the first scale at once, so the widget does not wait at full size for the motion to
    // begin. It must come before `scale` is moved from.
    widget.SetLocalScale({Vec2(scale.Evaluate(0)), 1});
    auto& motion = widget.Add<FXMov>();
    motion.myCurve3 = std::move(scale);
    motion.lifespam = seconds;
    motion.pos = false;
    return motion;
}

// Calls its function unchecked, so that must not be empty, and whatever it captures by reference
// must outlive the widget.
class Refresher : public Component {
public:
    explicit Refresher(std::function<void()> refresh) : _refresh(std::move(refresh)) {}

    void LateUpdate() override { _refresh(); }

private:
    std::function<void()> _refresh;
};

}  // namespace

ScreenFrame AddScreen(std::string_view titleKey, std::string backName) {
    Canvas& canvas = AddCanvas();
    return {canvas, AddRibbon(canvas, "txtTitle", titleKey, Top(0, kMargin, 460, 72)),
            AddRoundButton(canvas, std::move(backName), "back", TopLeft(kMargin, 12, 84, 84))};
}

Image& AddDimmer(Parent parent, std::string name) {
    Image& dimmer = AddImage(parent, std::move(name), {}, Fill(), Color::Hex(0x1c130a, 0.55f));
    // Images let touches through by default, so without this the widgets behind could still be
    // tapped.
    dimmer.raycastTarget = true;
    return dimmer;
}

Dialog AddDialog(Parent parent, std::string name, std::string_view titleKey, Vec2 size) {
    Image& dimmer = AddDimmer(parent, std::move(name));
    Image& panel = AddPanel(dimmer, "Panel", Sized(size.x, size.y));
    // A panel 640 wide gets a ribbon of 460, and one 400 wide gets 300.
    if (!titleKey.empty()) AddRibbon(panel, "Title", titleKey, Top(0, -30, std::min(size.x - 100, 460.f), 72));
    // Only the panel springs; the dimmer covers its parent from the start.
    PopIn(panel);
    return {dimmer.object(), panel, AddRow(panel, "Buttons", BottomBand(26, 84), 20)};
}

void EachFrame(Parent widget, std::function<void()> refresh) {
    widget.object.Add<Refresher>(std::move(refresh));
}

void PopIn(Parent widget) {
    widget.object.Add<Spring>(0.85f, 0.22f);
}

Template Signal(std::string key, std::string icon, float seconds) {
    // Captures copies, so the template can be run long after this call.
    return [=](Object& root) {
        Sized(900, 400).ApplyTo(root.Add<RectTransform>());
        root.Add<CanvasGroup>().blocksRaycasts = false;
        // `seconds` must be over 0.6 to keep these times in order. At 1.8 the shout overshoots at
        // 0.2, rests at full size from 0.35 to 1.55, then shrinks.
        Animate(root, {{0, 0.3f}, {0.2f, 1.08f}, {0.35f, 1}, {seconds - 0.25f, 1}, {seconds, 0.05f}}, seconds);

        const float middle = icon.empty() ? 110 : 150;
        Image& rays = AddImage(root, "Rays", SpriteOf(Surface::rays), Centre(0, middle, 400, 400), kGold);
        if (!icon.empty()) AddIcon(root, "Icon", icon, Centre(0, middle, 128, 128));
        AddLabel(root, "Text", key, Centre(0, icon.empty() ? middle : 44, 900, 96), kHuge.Outlined());
        // The rays grow on their own within the root's scale, and share its lifetime.
        Animate(rays.object(), {{0, 0.7f}, {seconds, 1.25f}}, seconds).myCurve2 = {{seconds / 2, 1}, {seconds, 0}};
    };
}

}  // namespace Kestrune::Kit
