#pragma once

#include "engine/math/curve.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune {

/// Plays curves on the image of its object, and then destroys the object.
class FXMov : public Widget {
public:
    Curve myCurve;   ///< Local height by time.
    Curve myCurve2;  ///< Opacity.
    Curve myCurve3;  ///< Scale.
    float timeScale = 1;
    float lifespam = 6;  ///< In scaled seconds.
    bool pos = true;     ///< These three say which of the curves apply.
    bool alfa = true;
    bool escala = true;

    void Update() override;

private:
    float _time = 0;
};

}  // namespace Kestrune
