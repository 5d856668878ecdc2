#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Kestrune {

enum class TouchPhase { began, moved, stationary, ended };

/// One finger in one frame. The mouse is a finger while its primary button is down.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position;  ///< Pixels from the lower left corner.
    Vec2 delta;     ///< Since the frame before.
};

/// What the player does in this frame. Keys go by lower-case name: "j", "space", "up", "left shift", "backspace".
namespace Input {

/// In the order in which they began.
const std::vector<Touch>& touches();

bool GetKey(std::string_view key);
/// True in the one frame in which the key went down, or up.
bool GetKeyDown(std::string_view key);
bool GetKeyUp(std::string_view key);
/// Like `GetKeyDown`, and also each time that a held key repeats.
bool GetKeyTyped(std::string_view key);

/// -1, 0 or 1 from the arrows and W, A, S, D.
float Horizontal();
float Vertical();
/// How far the first finger moved in this frame, in tenths of its pixels.
float MouseX();
float MouseY();

/// The characters typed in this frame.
const std::string& typedText();
/// Set by a text field while it has the focus, so that the platform offers a keyboard.
inline bool wantsText = false;

// For the platform. Events are queued, and a press and its release never fall into the same frame.

void FeedTouch(int id, TouchPhase phase, Vec2 position);
void FeedKey(std::string key, bool down);
void FeedText(std::string text);
/// Lets go of every finger and key, as when the window loses the focus.
void ReleaseAll();
void BeginFrame();

}  // namespace Input
}  // namespace Kestrune
