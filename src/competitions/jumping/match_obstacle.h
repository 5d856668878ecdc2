#pragma once

#include "competitions/jumping/course_judge.h"
#include "engine/math/math.h"

namespace Kestrune {

/// The bar of a fence, with a trigger. Touched by the horse it falls to the ground and gives a fault.
class MatchObstacle : public CourseJudge {
public:
    float groundLevel = 0;  ///< The height in the world at which it comes to rest.

    /// Puts it at the event's height and counts it into the event's course.
    void Setup();

    /// True from a touch until it is put back.
    bool knocked() const { return _colisao; }

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Raise();

    bool _init = false;
    bool _colisao = false;
    bool _chao = false;  ///< It lies on the ground.
};

}  // namespace Kestrune
