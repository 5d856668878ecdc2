/*
 * Moves a player about the farm by real input and works its menus. Movement is built in layers:
 * `Steer` sets keys or the stick, `Face` and `Head` call it from a polled condition until the goal
 * is met, and `Travel` strings `Head` calls along a route. On top of these, `OpenMenuAt` walks to
 * a point until its menu is open, and the calls for places, horses and gates start from there.
 * Most steps wait for a visible change before they return, so calls can follow one another
 * directly.
 */
#include "support/farm_player.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "player_data/horse/horse.h"
#include "support/screen_audit.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/points/world_action_point.h"
#include "world/points/world_menu_point.h"
#include "world/routes/path_manager.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune::Testing {
namespace {

constexpr double kLongestWay = 60;  // seconds
constexpr float kOnCourse = 4;      // degrees
// Beyond this angle the player turns without going forward, which avoids wide circles around a
// near place.
constexpr float kOffCourse = 50;
constexpr float kCornerReach = 7;

/// Degrees to the right.
float Bearing(const Object& from, Vec3 place) {
    return SignedAngle(Flat(from.forward()), Flat(place - from.position()), kUp);
}

// Gives 1 for right, -1 for left and 0 within 4 degrees either way, so that the steering does not
// swing to and fro around the exact course.
int TurnFor(float bearing) {
    return std::abs(bearing) < kOnCourse ? 0 : bearing > 0 ? 1 : -1;
}

}  // namespace

void FarmPlayer::EnterFarm() {
    Tap("GuestEnter_Click");
    WaitForFarm();
}

void FarmPlayer::WaitForFarm() {
    WaitForScene("Scena111");
    WaitUntil("the farm's menu", [] { return state() == EWorldState::menu; });
}

void FarmPlayer::GoOnFoot() {
    DismissTips();
    Tap("btnGoLive");
    WaitUntil("the rider on foot", [] { return state() == EWorldState::rider; });
    Wait(1);
}

void FarmPlayer::GoRiding() {
    DismissTips();
    Tap("btnRideHorse");
    WaitUntil("the rider on horseback", [] { return state() == EWorldState::world; });
    Wait(1);
}

void FarmPlayer::GoToMenu() {
    DismissTips();
    Tap("btnMenu");
    WaitForFarm();
}

// Gives `none` while there is no world manager, so it can be polled while scenes change.
EWorldState FarmPlayer::state() {
    return WorldManager::instance ? WorldManager::instance->GetState() : EWorldState::none;
}

Object& FarmPlayer::self() {
    WorldHorseControl* horse = WorldManager::instance->horseHumanControl();
    return horse ? horse->object() : *WorldManager::instance->riderTransform();
}

// A push of zero means that the finger is off the screen. Going from (0, 0) to (1, 1) begins a
// touch, on to (0, 1) moves it, and back to (0, 0) ends it. If the stick has gone from the screen,
// any push is treated as letting go.
void FarmPlayer::PushStick(Vec2 push) {
    constexpr int kThumb = 5;
    if (push == _push) return;
    const std::optional<WidgetView> stick = Widget("joystick");
    if (!stick) push = {};
    // 0.49 of the size, just under half, keeps the finger inside the stick's edge at full push.
    const Vec2 at = stick ? stick->rect.centre() + push * stick->rect.size * 0.49f : Vec2();
    Input::FeedTouch(kThumb,
                     push == Vec2()    ? TouchPhase::ended
                     : _push == Vec2() ? TouchPhase::began
                                       : TouchPhase::moved,
                     at);
    _push = push;
}

void FarmPlayer::Steer(int turn, int drive) {
    if (usesStick) return PushStick(Vec2(turn, drive));
    const std::pair<const char*, bool> keys[] = {
        {"left", turn < 0}, {"right", turn > 0}, {"up", drive > 0}, {"down", drive < 0}};
    for (const auto& [key, down] : keys) {
        // Feeds changes only: a key that is already as wanted gets no second event. `Steer(0, 0)`
        // therefore lets go of whatever is down.
        if (Input::GetKey(key) != down) Input::FeedKey(key, down);
    }
}

void FarmPlayer::Face(Vec3 place) {
    WaitUntil("facing the place", [&] {
        // The condition steers as it is polled. At the last poll `turn` is 0, so it has also let
        // go of the keys.
        const int turn = TurnFor(Bearing(self(), place));
        Steer(turn, 0);
        return turn == 0;
    });
    Wait(0.1);
}

void FarmPlayer::Head(Vec3 place, float within, const std::function<bool()>& done) {
    const auto arrived = [&] {
        // `done` is asked first: when it reports that the scene has been left, `self()` is not
        // touched, which needs the world manager.
        if ((done && done()) || Length(Flat(place - self().position())) <= within) return true;
        const float bearing = Bearing(self(), place);
        // At 30 degrees off it turns while moving; at 80 it turns on the spot.
        Steer(TurnFor(bearing), std::abs(bearing) < kOffCourse);
        return false;
    };
    WaitUntil(fmt::format("the place {:.0f}, {:.0f}", place.x, place.z), arrived, kLongestWay);
    Steer(0, 0);
    Wait(0.02);
}

void FarmPlayer::Travel(Vec3 place, float within, const std::function<bool()>& done) {
    const auto arrived = [&] { return (done && done()) || Length(Flat(place - self().position())) <= within; };
    PathManager routes;
    // The final condition is handed to each leg. Once it holds, the remaining corners are skipped,
    // since `Head` returns at its first check.
    for (Vec3 corner : routes.NavigateTo(self().position(), place)) Head(corner, kCornerReach, arrived);
    Head(place, within, done);
}

void FarmPlayer::Halt() {
    Steer(0, -1);
    WaitUntil("the horse to stand", [] { return WorldManager::instance->horseHumanControl()->currentSpeed() == 0; });
    Steer(0, 0);
    Wait(0.1);
}

void FarmPlayer::DismissTips() {
    // Tips can follow one another, so it waits a while after each and looks again.
    while (CanTap("btnCloseTip")) {
        Tap("btnCloseTip");
        Wait(2.5);
    }
}

void FarmPlayer::Acknowledge(std::string_view part) {
    WaitForText(part);
    Tap("btnOk");
    WaitUntil("the message to go", [] { return !Sees("btnOk"); });
}

void FarmPlayer::Answer(std::string_view part, bool confirm) {
    WaitForText(part);
    Tap(confirm ? "btnConfirm" : "btnCancel");
    WaitUntil("the question to go", [] { return !Sees("btnConfirm"); });
}

// Each try walks up, faces the point and checks that the prompt on screen belongs to this very
// point before tapping. A failed check starts over from the current positions; after 30 tries it
// throws.
void FarmPlayer::OpenMenuAt(const Object& point) {
    constexpr int kTries = 30;
    const auto prompts = [&] {
        const WorldMenuPoint* current = UICanvasManager::instance->GetCurrentWorldMenuPoint();
        return current && &current->object() == &point;
    };
    // A horse may have wandered on meanwhile, or stand in the way of another prompt.
    for (int tries = 0; tries < kTries; ++tries) {
        const bool far = Distance(self().position(), point.position()) > 40;
        // Beyond 40 it takes the waypoints, nearer it goes straight. From the fourth try on it
        // comes closer, to 8 and not 12, so that another point's prompt is less likely to win.
        far ? Travel(point.position(), 16) : Head(point.position(), tries < 3 ? 12 : 8);
        Face(point.position());
        Wait(1.1);
        DismissTips();
        if (!prompts() || !CanTap("btnWorldPointMenu")) continue;
        Tap(CentreOf(*Widget("btnWorldPointMenu")));
        Wait(1);
        // Checked again after the tap, since the prompt may have passed to another point in the
        // meantime.
        if (prompts() && CanTap("btnCloseMenu")) return;
    }
    throw std::runtime_error("no menu opened at " + point.path());
}

void FarmPlayer::OpenPlaceMenu(const std::string& place) {
    OpenMenuAt(*Ref<Object>(Scene::Find("MenuPoint_" + place)));
}

void FarmPlayer::EnterPlace(const std::string& place) {
    OpenPlaceMenu(place);
    Tap("point_" + place);
}

void FarmPlayer::AskHorse(const std::string& horseName, const std::string& option) {
    Ref<Object> point;
    for (const WorldHorseControl* control : WorldManager::instance->horsesControlAiList()) {
        // If two horses share the name, the last one in the list is taken.
        if (control->horse()->name == horseName) point = control->object().Find("MenuPoint");
    }
    OpenMenuAt(*point);
    ExpectTidyScreen("the horse's menu");
    Picture("horse_menu");
    Tap("point_" + option);
}

void FarmPlayer::PickHorse(const std::string& horseName) {
    // Pages on until the name turns up, so the horse must be among those offered.
    for (WaitFor("BtnConfirm");; Tap("pickHorse/Panel/btnNext")) {
        Wait(1.3);
        for (const WidgetView& view : UiSystem::Describe()) {
            // The name may also stand elsewhere on the screen; what counts is a horse panel that
            // can be reached by a tap.
            if (view.text != horseName || !view.object->name.starts_with("horsePanels_") || !view.hit) continue;
            Tap(CentreOf(view));
            return Tap("BtnConfirm");
        }
    }
}

void FarmPlayer::LeadToAction() {
    // The position is copied before setting out, because the point itself may vanish with its
    // scene on arrival.
    const Vec3 place = Ref<WorldActionPoint>(WorldManager::instance->GetCurrentWorldActionPoint())->object().position();
    const auto arrived = [] { return !Sees("btnSkipToAction"); };
    // Arrival is told by the skip button going away, so the button needs time to appear first;
    // otherwise the trip would be over before it began.
    Wait(1);
    // With a reach of 0, it is in practice `arrived` that ends the trip.
    Travel(place, 0, arrived);
}

void FarmPlayer::LeaveByGate(const std::string& gate, const std::string& horseName) {
    EnterPlace(gate);
    PickHorse(horseName);
    LeadToAction();
}

}  // namespace Kestrune::Testing
