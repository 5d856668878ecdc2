#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace Kestrune {

/// What a state plays: one clip, or other motions blended by a float parameter. Blends nest, and all their clips
/// run in phase, at the blended length.
struct Motion {
    Motion() = default;
    /// `rate` is the clip's own playback speed.
    Motion(ClipPtr played, float playedRate = 1) : clip(std::move(played)), rate(playedRate) {}

    /// `Motion::Blend("Speed", {{0, idle}, {0.2f, walk}, {0.5f, Motion(trot, 0.9f)}})`, with rising thresholds.
    static Motion Blend(std::string parameter, std::vector<std::pair<float, Motion>> points);

    ClipPtr clip;
    float rate = 1;
    std::string parameter;
    std::vector<float> thresholds;
    std::vector<Motion> blended;
};

/// The states of an animator and the ways between them, shared by all that move alike.
struct AnimatorController {
    struct State {
        std::string name;  ///< "idle"; its full path is "Base.idle".
        Motion motion;
        bool loop = true;  ///< Otherwise it holds its last pose.
    };

    struct Condition {
        enum Test { isTrue, isFalse, triggered, above, below };

        std::string parameter;
        Test test = isTrue;
        float threshold = 0;
    };

    struct Transition {
        std::string from;  ///< Empty means every state but `to`.
        std::string to;
        std::vector<Condition> when = {};  ///< All must hold. A trigger stays set until a transition uses it.
        float exitTime = 0;                ///< Not before this normalised time of `from`.
        float fadeSeconds = 0.2f;
    };

    std::vector<State> states;            ///< An animator begins in the first.
    std::vector<Transition> transitions;  ///< The first that applies is taken.
    /// Float parameters that do not start at 0.
    std::vector<std::pair<std::string, float>> defaults;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace Kestrune
