/*
 * Plays through what the UI system describes: looks widgets up by name, runs frames until a
 * condition holds, then sends touches and keys. The waits for widgets, scenes and texts share one
 * loop, which on running out of time takes a picture and throws with a list of the screen. A tap
 * by name goes through that loop first, so it lands on a widget that is at rest and open to touch.
 */
#include "support/player.h"

#include <stdexcept>

#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Kestrune::Testing {
namespace {

const char* PictureFolder() {
    return std::getenv("KESTRUNE_PICTURES");
}

// Replaces any data folder that the caller had set, so the game reads and writes in the test's
// own.
DriverOptions InTestFolder(DriverOptions options) {
    options.game.dataFolder = DataFolder();
    return options;
}

}  // namespace

Player::Player(DriverOptions options) : Driver(InTestFolder(std::move(options))) {}

std::optional<WidgetView> Player::Widget(std::string_view name) {
    const auto tappable = [](const WidgetView& view) { return view.hit && view.kind != "text"; };
    std::optional<WidgetView> found;
    for (const WidgetView& view : UiSystem::Describe()) {
        // The slash put before both makes only whole names match: "btnBuy" finds "Shop/btnBuy" but
        // not "Shop/oldbtnBuy", and an object without a parent is found too.
        if (!("/" + view.object->path()).ends_with("/" + std::string(name))) continue;
        // A later match takes the place of an earlier one, except that one closed to taps never
        // replaces one that is open.
        if (!found || tappable(view) || !tappable(*found)) found = view;
    }
    return found;
}

bool Player::CanTap(std::string_view name) {
    const std::optional<WidgetView> widget = Widget(name);
    return widget && widget->hit;
}

bool Player::SeesText(std::string_view part) {
    return std::ranges::any_of(UiSystem::Describe(),
                               [part](const WidgetView& view) { return Strings::Contains(view.text, part); });
}

std::string Player::ScreenContents() {
    std::string contents = fmt::format("In \"{}\":", Scene::name());
    for (const WidgetView& view : UiSystem::Describe()) {
        const bool blocked = view.kind != "text" && !view.hit;
        contents +=
            fmt::format("\n  {} {} \"{}\"{}", view.kind, view.object->path(), view.text, blocked ? " (blocked)" : "");
    }
    return contents;
}

Vec2 Player::CentreOf(const WidgetView& widget) {
    // Widgets measure y from the opposite edge: on a screen 720 high, a centre at 100 becomes 620.
    return {widget.rect.centre().x, float(Screen::height) - widget.rect.centre().y};
}

WidgetView Player::WaitFor(std::string_view name) {
    constexpr float kStill = 1;
    std::optional<WidgetView> widget;
    WaitUntil(fmt::format("\"{}\" can be tapped", name), [&] {
        // Keeps the view of the check before to compare with. The first check has none and fails,
        // so at least one frame is run.
        const std::optional<WidgetView> before = std::exchange(widget, Widget(name));
        return before && widget && widget->hit && Length(widget->rect.centre() - before->rect.centre()) < kStill;
    });
    return *widget;
}

void Player::WaitForScene(std::string_view scene) {
    WaitUntil(fmt::format("the scene is \"{}\"", scene), [scene] { return Scene::name() == scene; });
    RunFrame();
}

void Player::WaitForText(std::string_view part) {
    WaitUntil(fmt::format("a text says \"{}\"", part), [part] { return SeesText(part); });
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& done, double mostSeconds) {
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // counts. The continue leads to the next frame.
    for (const double deadline = Time::realtime() + mostSeconds; !done(); RunFrame()) {
        if (Time::realtime() < deadline) continue;
        Picture("failure");
        throw std::runtime_error(fmt::format("Waited in vain until {}. {}", what, ScreenContents()));
    }
}

std::string Player::TextOf(std::string_view name) {
    // Being on the screen is enough here, so the text of a blocked widget can be read as well.
    WaitUntil(fmt::format("\"{}\" is on the screen", name), [name] { return Sees(name); });
    return Widget(name)->text;
}

void Player::DoubleTap(std::string_view name) {
    // The place is found once for both taps. Tapping twice by name would run frames in between to
    // see the widget at rest.
    const Vec2 at = CentreOf(WaitFor(name));
    Tap(at);
    Tap(at);
    Wait(0.6);
}

void Player::Drag(Vec2 from, Vec2 to) {
    constexpr int kFinger = 7, kSteps = 10;
    Touch(kFinger, TouchPhase::began, from);
    // Moves by tenths of the way; the tenth lands on the end point, so the finger is lifted where
    // it already is.
    for (int step = 1; step <= kSteps; ++step) Touch(kFinger, TouchPhase::moved, Lerp(from, to, float(step) / kSteps));
    Touch(kFinger, TouchPhase::ended, to);
}

void Player::Press(const std::string& key, double seconds) {
    Key(key, true);
    Wait(seconds);
    Key(key, false);
}

void Player::Picture(std::string_view name) {
    if (const char* folder = PictureFolder()) Shot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace Kestrune::Testing
