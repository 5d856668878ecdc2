#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Kestrune {

class MatchObstacle;

/// The poles that are seen of a fence. They hang at shares of its bar's height, and when that is knocked, those that
/// the horse struck tumble to the ground. They are children of this one's object, which faces the way of the course.
class LoosePoles : public Component {
public:
    explicit LoosePoles(MatchObstacle& bar);

    /// `share` 1 is level with the bar; `along` is the way of the course.
    void Add(Object& pole, float share, float along);

    void LateUpdate() override;

private:
    struct Pole {
        Ref<Object> object;
        float share, along;
        bool struck = false;
    };

    void Hang();
    void Strike();
    void Tumble();

    Ref<MatchObstacle> _bar;
    std::vector<Pole> _poles;
    float _barHeight = 0;  ///< While it stood.
    bool _down = false;
    float _secondsDown = 0;
};

}  // namespace Kestrune
