/*
 * Advances one scaled clock, applies the chosen curves at that time and destroys the object when
 * the clock passes its lifespan.
 */
#include "world/effects/fx_mov.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace Kestrune {

void FXMov::Update() {
    _time += Time::deltaTime() * timeScale;
    if (pos) rectTransform().SetLocalPosition({rectTransform().localPosition().x, myCurve.Evaluate(_time)});
    if (Image* image = object().Get<Image>(); image && alfa) image->color.a = myCurve2.Evaluate(_time);
    if (escala) object().SetLocalScale({Vec2(myCurve3.Evaluate(_time)), object().localScale().z});
    // A lifespan of 6 at a timeScale of 2 lasts 3 seconds.
    if (_time > lifespam) object().Destroy();
}

}  // namespace Kestrune
