/*
 * Turns horse values into bar widths by one shared formula, with a different range for each kind
 * of value. Measure has to run before ShowStamina, since until then the lowest and highest stamina
 * are both 1.
 */
#include "world_ui/helpers/bar_scale.h"

#include "engine/ui/image.h"
#include "player_data/kest_util.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

void Resize(Image* bar, float min, float max, int value, float fullWidth) {
    if (bar) bar->rectTransform().SetWidth(KestUtil::GetRelativeSizeRound(max, min, float(value), fullWidth));
}

}  // namespace

void BarScale::Measure(const Image* fullBar) {
    const Vec2 stamina = ProfileData::instance().GetMinMaxStamina();
    // The pair holds the highest in x and the lowest in y.
    staminaMax = stamina.x;
    staminaMin = stamina.y;
    if (fullBar) widthMax = fullBar->rectTransform().width();
}

void BarScale::ShowAttribute(Image* bar, int value) const {
    Resize(bar, Horse::MIN_ATTR, Horse::MAX_ATTR, value, widthMax);
}

void BarScale::ShowStamina(Image* bar, int value) const {
    Resize(bar, staminaMin, staminaMax, value, widthMax);
}

void BarScale::ShowPercent(Image* bar, int value) const {
    Resize(bar, 0, 100, value, widthMax);
}

}  // namespace Kestrune
