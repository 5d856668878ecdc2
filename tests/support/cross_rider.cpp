/*
 * Plays a cross-country race through three touch fingers: one for pace, one for jumping and one
 * for the lane. Each `Step` reads the gauge, the tip light, the bends and the fences, decides what
 * each finger should hold, and passes that to `Hold`, which feeds touches where something changes.
 * `Ride` repeats `Step` and a frame until the race is over. `EnterEvent` and `GoToStart` must come
 * first, as they set up the event and lead to the start.
 */
#include "support/cross_rider.h"

#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "player_data/horse/default_horses.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune::Testing {
namespace {

enum Finger { paceFinger, jumpFinger, laneFinger };

constexpr float kTapSeconds = 0.1f, kReactionSeconds = 0.3f;
constexpr float kNeedleIsClose = 70;  // pixels
constexpr float kLongestRace = 150;

float TakeOffDistance(RandomSource& random) {
    return random.Range(20.f, 46.f);
}

float ScreenX(const Object& widget) {
    return widget.Get<RectTransform>()->screenRect().centre().x;
}

}  // namespace

CrossRider::CrossRider(Player& player, RacingStyle style, std::uint64_t seed)
    : _player(player), _style(style), _random(seed), _takeOff(TakeOffDistance(_random)) {}

void CrossRider::EnterEvent(const std::string& horseId) {
    HorsePtr horse = ProfileData::instance().GetHorse(horseId);
    if (!horse) horse = DefaultHorses::instance().GetHorseById(horseId);
    horse->CalculeAttrs(ProfileData::instance().estimatedServerTime());
    WorldHorseCrossMgr::currentEvent =
        WorldHorseCrossEvent::CloneAndSetup(*WorldHorseCrossEvent::GetEventbyId(1), horse);
}

void CrossRider::GoToStart(std::optional<int> course, std::uint64_t seed) {
    // Found before the reseeding, because waiting can run frames, and these could use up random
    // numbers meant for the course.
    const Vec2 play = Player::CentreOf(_player.WaitFor("btnPlay"));
    if (course) {
        // The course is the first thing that is drawn.
        while (RandomSource(seed).Range(0, 2) != *course) seed += 1000;
        // `course` has to be a value that `Range(0, 2)` can draw, or the search above does not
        // end.
        Random::Seed(seed);
    }
    _player.Tap(play);
    if (Player::Sees("btnCloseInstructions")) _player.Tap("btnCloseInstructions");
}

Object& CrossRider::horse() {
    return *VirtualCamera::live()->follow;
}

// False until a `Step` has found the push button, and again once that button is hidden.
bool CrossRider::isRacing() const {
    return _push && _push->activeInHierarchy();
}

void CrossRider::Step() {
    // While no race is on, the button is looked up anew, and with it the widgets and the list of
    // fences, so one rider can ride several races.
    if (!isRacing() && (_push = Scene::Find("btnPush"))) {
        _tip = Scene::Find("Pace")->FindDeep("imgTip");
        _bends = Scene::Find("Waypoints");
        _nextBend = 0;
        _needle = Scene::Find("Needle");
        _band = Scene::Find("Band");
        _fences = {Scene::Find("Fences")->children().begin(), Scene::Find("Fences")->children().end()};
    }
    const int drive = isRacing() ? WantedDrive() : 0, lane = isRacing() ? WantedLane() : 0;
    Hold(paceFinger, drive > 0 ? "btnPush" : drive < 0 ? "btnEasy" : "");
    // `FenceIsNear` holds for one `Step` per fence and strikes that fence off, so the button goes
    // down once and is lifted at the next `Step`.
    Hold(jumpFinger, isRacing() && _style.jumps && FenceIsNear() ? "btnJump" : "");
    Hold(laneFinger, lane > 0 ? "btnRight" : lane < 0 ? "btnLeft" : "");
}

void CrossRider::Ride(const std::function<bool()>& done) {
    const Object* onward = Scene::Find("Canvas")->Find("panelHorses/PanelBtns");
    const float limit = Time::time() + kLongestRace;
    while (done ? !done() : !onward->activeInHierarchy()) {
        // With the time scale at 0 the clock stands still and the limit would not be reached, so
        // that case is tested by itself.
        if (Time::time() > limit || Time::timeScale == 0) throw std::runtime_error("the race does not end");
        Step();
        _player.RunFrame();
    }
    // Lifted fingers need one more frame for the game to take notice.
    for (int finger : {paceFinger, jumpFinger, laneFinger}) Hold(finger, "");
    _player.RunFrame();
}

int CrossRider::WantedDrive() {
    if (!_style.keepsBand || !_tip->activeSelf()) return 1;
    if (Time::time() < _tapEnds) return _tapped;
    if (Time::time() < _tapEnds + kReactionSeconds) return 0;

    // The best place for the needle is the upper part of the band.
    const float needle = ScreenX(*_needle), middle = ScreenX(*_band);
    const int wanted = _tip->Get<Image>()->sprite.path.ends_with("ease") ? -1 : needle < middle ? 1 : 0;
    if (wanted != 0 && std::abs(needle - middle) < kNeedleIsClose) {
        _tapped = wanted;
        _tapEnds = Time::time() + kTapSeconds;
    }
    return wanted;
}

int CrossRider::WantedLane() {
    // The fixed lanes have the values -1, 0 and 1, which are the results expected here.
    if (_style.lane != Lane::inside) return int(_style.lane);
    constexpr float kLookAhead = 150, kGentlestBend = 5;
    const std::vector<Object*>& course = _bends->children();
    // Looks at the first waypoint at least 150 away, or else the last. The index only moves
    // forward, so waypoints already passed are not picked again.
    const auto way = [&] { return Flat(course[_nextBend]->position() - horse().position()); };
    while (_nextBend + 1 < course.size() && Length(way()) < kLookAhead) ++_nextBend;
    // Compares the direction of the track there with the horse's own: 12 degrees to the right
    // gives 1, while 3 degrees counts as straight.
    const float bend = SignedAngle(horse().forward(), course[_nextBend]->forward(), kUp);
    return bend > kGentlestBend ? 1 : bend < -kGentlestBend ? -1 : 0;
}

bool CrossRider::FenceIsNear() {
    // Only the first fence in the list is measured, so the list must be in the order in which the
    // fences are met.
    if (_fences.empty() || Distance(_fences.front()->position(), horse().position()) > _takeOff) return false;
    _fences.erase(_fences.begin());
    _takeOff = TakeOffDistance(_random);
    return true;
}

// Changing buttons takes two calls: the first lifts the finger where it went down, the second puts
// it on the new button. An empty name gets no farther than the lift.
void CrossRider::Hold(int finger, const std::string& button) {
    if (button == _held[finger]) return;
    // A finger takes a frame from one button to another.
    if (!std::exchange(_held[finger], {}).empty()) return Input::FeedTouch(finger, TouchPhase::ended, _heldAt[finger]);
    const std::optional<WidgetView> widget = Player::Widget(button);
    if (!widget || !widget->hit) throw std::runtime_error(button + " cannot be reached");
    _held[finger] = button;
    Input::FeedTouch(finger, TouchPhase::began, _heldAt[finger] = widget->rect.centre());
}

}  // namespace Kestrune::Testing
