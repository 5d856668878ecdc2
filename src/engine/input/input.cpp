/*
 * Turns the platform's events into a steady picture of fingers, keys and text for one frame. The
 * Feed functions only queue closures; BeginFrame clears what lasted one frame and then applies
 * events in order until one refuses. That one and all behind it wait for the next frame, so the
 * order is kept and no short press is lost. The getters read the shared state, which changes only
 * in BeginFrame.
 */
#include "engine/input/input.h"

#include <deque>
#include <functional>
#include <set>

namespace Kestrune::Input {
namespace {

using Keys = std::set<std::string, std::less<>>;

constexpr float kAxisPerPixel = 0.1f;

/// Each applies one event, or gives false when that has to wait for the next frame.
std::deque<std::function<bool()>> queue;
std::vector<Touch> fingers;
Keys held, pressed, released, repeated;
std::string typed;

bool ApplyTouch(int id, TouchPhase phase, Vec2 position) {
    const auto finger = std::ranges::find(fingers, id, &Touch::id);
    if (finger == fingers.end()) {
        // Other events of an unknown finger are dropped but count as applied, since a refusal
        // would block the queue for good.
        if (phase == TouchPhase::began) fingers.push_back({id, phase, position, {}});
        return true;
    }
    // A finger that began or ended in this frame keeps that phase until the next, so that readers
    // get to see it.
    if (finger->phase == TouchPhase::began || finger->phase == TouchPhase::ended) return false;
    // Moves within one frame add up: 3 pixels and then 4 give a delta of 7.
    finger->delta += position - finger->position;
    finger->position = position;
    finger->phase = phase == TouchPhase::ended ? TouchPhase::ended : TouchPhase::moved;
    return true;
}

bool ApplyKey(const std::string& key, bool down) {
    // A quick tap thus shows as pressed in one frame and released in the next, never as both.
    if (pressed.contains(key) || released.contains(key)) return false;
    if (down) {
        (held.insert(key).second ? pressed : repeated).insert(key);
    } else if (held.erase(key) > 0) {
        released.insert(key);
    }
    return true;
}

float Axis(std::string_view less, std::string_view alsoLess, std::string_view more, std::string_view alsoMore) {
    return float(GetKey(more) || GetKey(alsoMore)) - float(GetKey(less) || GetKey(alsoLess));
}

}  // namespace

const std::vector<Touch>& touches() {
    return fingers;
}

bool GetKey(std::string_view key) {
    return held.contains(key);
}
bool GetKeyDown(std::string_view key) {
    return pressed.contains(key);
}
bool GetKeyUp(std::string_view key) {
    return released.contains(key);
}
bool GetKeyTyped(std::string_view key) {
    return pressed.contains(key) || repeated.contains(key);
}

float Horizontal() {
    return Axis("left", "a", "right", "d");
}
float Vertical() {
    return Axis("down", "s", "up", "w");
}
float MouseX() {
    return fingers.empty() ? 0 : fingers.front().delta.x * kAxisPerPixel;
}
float MouseY() {
    return fingers.empty() ? 0 : fingers.front().delta.y * kAxisPerPixel;
}

const std::string& typedText() {
    return typed;
}

void FeedTouch(int id, TouchPhase phase, Vec2 position) {
    queue.emplace_back([=] { return ApplyTouch(id, phase, position); });
}

void FeedKey(std::string key, bool down) {
    queue.emplace_back([key = std::move(key), down] { return ApplyKey(key, down); });
}

void FeedText(std::string text) {
    queue.emplace_back([text = std::move(text)] {
        typed += text;
        return true;
    });
}

void ReleaseAll() {
    // The releases go through the queue like real ones, so the game still sees each finger end and
    // each key go up.
    for (const Touch& finger : fingers) FeedTouch(finger.id, TouchPhase::ended, finger.position);
    for (const std::string& key : held) FeedKey(key, false);
}

void BeginFrame() {
    std::erase_if(fingers, [](const Touch& finger) { return finger.phase == TouchPhase::ended; });
    // Without this reset, a finger that began in the last frame would go on refusing its events.
    for (Touch& finger : fingers) finger = {finger.id, TouchPhase::stationary, finger.position, {}};
    pressed.clear();
    released.clear();
    repeated.clear();
    typed.clear();
    while (!queue.empty() && queue.front()()) queue.pop_front();
}

}  // namespace Kestrune::Input
