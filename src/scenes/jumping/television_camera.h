#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Kestrune {

class HorseJumpGamePlay;

/// Works the virtual camera beside it as a television director would: it travels with the horse between fences, and
/// cuts to a camera that stands by each fence and zooms as the horse comes over.
class TelevisionCamera : public Component {
public:
    explicit TelevisionCamera(HorseJumpGamePlay& horse);

    void OnEnable() override { _fence = nullptr; }
    void LateUpdate() override;

private:
    /// The fence that the horse is close to and must jump next, or has only just left.
    Object* FenceInPlay() const;
    void FilmFence(const Object& fence);
    void Travel();

    Ref<HorseJumpGamePlay> _horse;
    Ref<Object> _fence;
    int _cuts = 0;  ///< Varies the shots.
};

}  // namespace Kestrune
