#pragma once

#include "competitions/jumping/course_judge.h"

namespace Kestrune {

/// The trigger across a fence. It counts the horse through, and gives a fault when that is not in a jump.
class MatchFence : public CourseJudge {
public:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Kestrune
