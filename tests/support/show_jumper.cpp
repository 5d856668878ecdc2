/*
 * Rides or watches rounds of show-jumping and hands back the horse's record. The rider is asked to
 * steer before every frame until the match is no longer playing. It holds the speed control while
 * the marker is below the wanted pace, and presses jump when the horse's predicted place, shifted
 * by an error drawn for that jump, reaches the chalk. The count of fences on the screen tells it
 * which chalk is next.
 */
#include "support/show_jumper.h"

#include "competitions/jumping/match_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune::Testing {
namespace {

constexpr float kForefeetAhead = 2.3f;
constexpr float kChalkInView = 60, kChalkHalfWidth = 9;
constexpr double kLongestRound = 1500;

// Gives the centre as the widget has it, without the flip of y that CentreOf makes for the driver,
// as these places go straight to the input. Throws when there is no such button.
Vec2 PlaceOf(std::string_view button) {
    return Player::Widget(button).value().rect.centre();
}

/// Runs frames until the standings are back.
HorseEventData FinishRun(Player& player, const std::function<void()>& eachFrame) {
    const MatchManager& match = MatchManager::instance();
    // Held from the start, so the record read at the end is this horse's even if the event has
    // moved on to another.
    const HorsePtr horse = match.currentEvent->currentHorse;
    const auto over = [&] {
        // Steering sits in the condition, which the wait evaluates once before each frame.
        eachFrame();
        return !match.isPlaying();
    };
    player.WaitUntil("the run is over", over, kLongestRound);
    player.RunFrame();
    return *horse->eventData;
}

}  // namespace

ShowJumper::ShowJumper(RidingStyle style, std::uint64_t seed)
    : _style(style),
      _random(seed),
      _faster{"up", 1, PlaceOf("SetPushTouch_1")},
      _jump{"space", 2, PlaceOf("SetJumpTouch")},
      _horse(Scene::Find("Horse")),
      _pushMarker(Scene::Find("pushMarker")),
      _fenceCount(Scene::Find("txtFences")->Get<Text>()),
      _lastPosition(_horse->position()) {
    // The chalks are looked up by the number of fences done, so they must be found in the order in
    // which the fences are jumped.
    for (Object* chalk : Scene::FindAllWhere([](const Object& object) { return object.name == "TakeOff"; })) {
        _chalks.emplace_back(chalk);
    }
    DrawError();
}

void ShowJumper::Hold(Control& control, bool down) const {
    // Only a change is sent, so a long hold is one press and one release however many frames it
    // lasts.
    if (std::exchange(control.down, down) == down) return;
    if (_style.byKeys) return Input::FeedKey(control.key, down);
    Input::FeedTouch(control.finger, down ? TouchPhase::began : TouchPhase::ended, control.at);
}

void ShowJumper::Steer() {
    // The marker's place counts from the middle of its bar: at 50 on a bar 200 wide, the pace is
    // 0.25 + 0.5 = 0.75.
    const float marked = _pushMarker->Get<RectTransform>()->anchoredPosition.x;
    const float pace = marked / _pushMarker->parent()->Get<RectTransform>()->width() + 0.5f;
    const bool fencesLeft = std::stoul(_fenceCount->text) < _chalks.size();
    Hold(_faster, fencesLeft && pace < _style.pace);
    // The answer is true for a single frame at each fence, so the next frame lets go of the jump.
    // The last position is updated only after this, since the stride is measured from it.
    Hold(_jump, fencesLeft && _style.jumps && IsTimeToJump());
    _lastPosition = _horse->position();
}

bool ShowJumper::IsTimeToJump() {
    const std::size_t next = std::stoul(_fenceCount->text);
    // After the jump for fence 2, _jumped is 3; until the count reads 3, no second jump is begun.
    if (next < _jumped) return false;
    const Vec3 feet = _chalks[next]->InverseTransformPoint(_horse->TransformPoint(kForward * kForefeetAhead));
    // The chalk counts only when the horse is near it, in line with it, and heading its way within
    // about 26 degrees.
    if (std::abs(feet.x) > kChalkHalfWidth || std::abs(feet.z) > kChalkInView ||
        Dot(_horse->forward(), _chalks[next]->forward()) < 0.9f) {
        return false;
    }
    // The ground covered in the last frame. A horse at a stand gives no prediction and would mean
    // dividing by zero.
    const float stride = Length(Flat(_horse->position() - _lastPosition));
    if (stride == 0) return false;
    // A press is felt in the next frame.
    const float secondsPast = (feet.z / stride + 1) * Time::deltaTime();
    // With a stride of 0.5, feet 3 units short give -6 + 1 = -5 frames, which is too early; feet
    // 0.5 short give 0, the moment for a rider with no lateness or error.
    if (secondsPast < _style.lateness + _error) return false;

    _jumped = next + 1;
    // Drawn once for each jump. A new error in every frame would let the earliest of many decide.
    DrawError();
    return true;
}

/// The sum of three even draws from -1 to 1 is close to a bell curve with a deviation of 1.
void ShowJumper::DrawError() {
    _error = 0;
    // The error stays within three times the unsteadiness: 0.15 seconds at most for 0.05.
    for (int draw = 0; draw < 3; ++draw) _error += _random.Range(-1.f, 1.f) * _style.unsteadiness;
}

HorseEventData RideRound(Player& player, RidingStyle style, std::uint64_t seed) {
    player.Tap("BtnPlay");
    return FinishRound(player, style, seed);
}

HorseEventData FinishRound(Player& player, RidingStyle style, std::uint64_t seed) {
    ShowJumper rider(style, seed);
    return FinishRun(player, [&rider] { rider.Steer(); });
}

HorseEventData WatchRound(Player& player) {
    player.Tap("BtnWatch");
    return FinishRun(player, [] {});
}

void OpenCourse(Player& player, const MatchEvent& event, const std::string& course) {
    const ProfileData& profile = ProfileData::instance();
    MatchManager& match = MatchManager::instance();
    // A copy, so that setting the course leaves the caller's event as it was.
    match.currentEvent = std::make_shared<MatchEvent>(event);
    match.currentEvent->eventObjectCurseName = course;
    match.horsePlayerSelected = profile.horses.front();
    match.horsePlayerSelected->CalculeAttrs(profile.estimatedServerTime());
    match.InitializeCurrentEvent(match.horsePlayerSelected);
    Scene::Load(event.sceneName);
    Scene::ChangeIfAsked();
    player.RunFrame();
}

ReadySave FirstHorseSave() {
    return {.horseIds = {1}};
}

ReadySave BestHorseSave() {
    // The list of items replaces the one with only the default saddle that WriteSave writes first.
    // Its key goes by the horse's place, 0, while the keys of the worn tack go by its id, 90.
    return {.horseIds = {90},
            .more = {{"horseitems_0", "6,16,9,2"}, {"h90_saddle", "16"}, {"h90_leg", "9"}, {"h90_ear", "2"}}};
}

}  // namespace Kestrune::Testing
