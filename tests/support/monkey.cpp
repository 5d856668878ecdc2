/*
 * Drives a player with random input, all of it drawn from one seeded source. Each turn picks one
 * kind of action by weight and aims it at a control now on the screen or at any point. Two walks
 * give the play a direction: one follows a chain of buttons from the farm's menu into a screen,
 * the other taps its way back. Fingers and keys may stay down from one turn to the next, so the
 * walk back lets go of them before it starts.
 */
#include "support/monkey.h"

#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace Kestrune::Testing {
namespace {

// "up" fills three of the twelve places, so a quarter of the key turns go to it.
const std::string kKeys[] = {"up", "up", "up", "down", "left", "right", "j", "f", "r", "space", "backspace", "return"};
const std::string kTexts[] = {
    "Ada", "小马驹", "a,b", " ", "<color=red>", "</b>{}%s", "\xFF\xC0", "-1", std::string(70, 'W')};
constexpr double kHourJumps[] = {0.1, 0.4, 7, 24, 130, 9000, -1, -30, -9000};
/// Parts of the names of buttons that lead out of a screen.
/// A show-jumping event can be left only once it is over, and simulating the rivals' runs gets there soonest.
const std::string kWaysOut[] = {"back", "return", "quit",  "exit", "close",   "cancel",
                                "menu", "farm",   "world", "skip", "simulate"};

// The space at the end parts the last button from the one that each chain below adds.
const std::string kToMainMenu = "option_office ToMainMenu/GoMenu ";
/// The buttons along each, parted by spaces.
const std::string kWaysIn[] = {"btnGoLive",
                               "btnRideHorse",
                               "btnEvents SelectCurrentHorse btnEventCross",
                               "btnEvents SelectCurrentHorse btnEventJump",
                               kToMainMenu + "GoWorkout",
                               kToMainMenu + "GoBuy",
                               kToMainMenu + "GoStable GoBreeding",
                               kToMainMenu + "GoStable GoHorses",
                               kToMainMenu + "GoStable GoHorses GroomingHorse",
                               kToMainMenu + "GoStable GoSelectForFarm SelectCurrentHorse btnEventJump"};

std::vector<WidgetView> Controls() {
    std::vector<WidgetView> controls = UiSystem::Describe();
    std::erase_if(controls, [](const WidgetView& view) { return !view.hit || view.kind == "text"; });
    return controls;
}

}  // namespace

// The limits add up: draws 0 to 13 tap a control (14 in 100), 14 to 23 tap any point (10 in 100),
// and so on. Only 98 and 99 bring the long wait.
void Monkey::Act() {
    const int draw = _chance.Range(0, 100);
    if (draw < 14) return _player.Tap(AnyControl());
    if (draw < 24) return _player.Tap(AnyPoint());
    if (draw < 27) return _player.Drag(AnyControl(), AnyControl());
    if (draw < 50) return MoveFinger();
    if (draw < 76) return ToggleKey();
    if (draw < 80) return _player.Type(Any(kTexts));
    if (draw < 81) return _player.Skip(Any(kHourJumps));
    _player.Wait(draw < 98 ? _chance.Range(0.f, 0.4f) : _chance.Range(1.f, 3.f));
}

void Monkey::SetOut() {
    for (const std::string& button : Strings::Split(Any(kWaysIn), ' ')) {
        _player.Wait(2);
        // A button that cannot be tapped is passed over. Tapping by name would wait for it
        // instead, and throw when it did not come.
        if (Player::CanTap(button)) _player.Tap(Player::CentreOf(*Player::Widget(button)));
    }
}

bool Monkey::FindWayHome() {
    constexpr int kMostTries = 600;
    // The set of fingers is emptied along with the real input; otherwise a finger listed here
    // would later move without having begun a touch.
    Input::ReleaseAll();
    _fingersDown.clear();
    for (int tries = 0; tries < kMostTries; ++tries) {
        _player.Press("up", 0.7);
        if (Scene::name() == "Scena111" && Player::CanTap("btnGoLive")) return true;

        std::vector<WidgetView> waysOut = Controls();
        std::erase_if(waysOut, [](const WidgetView& view) {
            const std::string name = Strings::Lower(view.object->name);
            // Names are lowered first because the parts are in small letters: "BtnQuit" becomes
            // "btnquit", which contains "quit".
            return std::ranges::none_of(kWaysOut,
                                        [&](const std::string& part) { return Strings::Contains(name, part); });
        });
        // Even with a way out in view, three tries in ten go to any control, so one button that
        // leads nowhere cannot hold up the walk.
        const bool takesOne = !waysOut.empty() && _chance.Value() < 0.7f;
        _player.Tap(takesOne ? Player::CentreOf(Any(waysOut)) : AnyControl());
    }
    return false;
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own, so x comes before y; the order in which arguments are
    // evaluated is not fixed.
    const float x = _chance.Value();
    return Vec2(x, _chance.Value()) * Screen::size();
}

Vec2 Monkey::AnyControl() {
    const std::vector<WidgetView> controls = Controls();
    return controls.empty() ? AnyPoint() : Player::CentreOf(Any(controls));
}

void Monkey::MoveFinger() {
    const int finger = _chance.Range(0, 3);
    // The insertion succeeds only for a finger that was up, so a touch begins before it moves or
    // ends. Fingers 0 to 2 stay clear of the one that Drag uses.
    if (_fingersDown.insert(finger).second) return _player.Touch(finger, TouchPhase::began, AnyControl());
    const bool lifts = _chance.Value() < 0.3f;
    if (lifts) _fingersDown.erase(finger);
    _player.Touch(finger, lifts ? TouchPhase::ended : TouchPhase::moved, AnyPoint());
}

void Monkey::ToggleKey() {
    const std::string& key = Any(kKeys);
    // The state is asked of the input and not remembered here, so it stays right after the walk
    // home has released the keys.
    _player.Key(key, !Input::GetKey(key));
}

}  // namespace Kestrune::Testing
