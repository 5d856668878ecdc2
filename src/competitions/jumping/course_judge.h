#pragma once

#include "engine/scene/component.h"
#include "player_data/horse/horse.h"

namespace Kestrune {

class AudioSource;

/// A part of a fence that can give the horse on course a fault, once in a run.
class CourseJudge : public Component {
public:
    void Start() override;

protected:
    /// Follows the event's current horse. True when a new run has come, and all the while between runs.
    bool ShouldRearm();
    /// True for the jump colliders of a horse whose run is on. One that canters out afterwards is not judged.
    static bool IsHorseOnCourse(const Collider& collider);
    /// Gives a fault unless the last one was within `quietSeconds`, and says whether it did.
    bool Fault(float quietSeconds);

    HorsePtr _cavaloCorrente;
    bool _passou = false;  ///< It has judged this run.

private:
    Ref<AudioSource> _faultSound;
};

}  // namespace Kestrune
