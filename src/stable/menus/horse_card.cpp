#include "stable/menus/horse_card.h"

#include "engine/ui/widgets.h"
#include "player_data/kest_util.h"
#include "player_data/profile/profile_data.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void HorseCard::Measure() {
    if (imgStamina) _widthMax = imgStamina->rectTransform().width();
    const Vec2 range = ProfileData::instance().GetMinMaxStamina();
    _staminaMax = range.x;
    _staminaMin = range.y;
}

void HorseCard::Clear() {
    WUI_Util::SetText(txtName, "");
    WUI_Util::SetText(txtRace, "");
    for (Image* bar : {imgStamina, imgFocus, imgPower, imgGenetics}) {
        if (bar) bar->rectTransform().SetWidth(0);
    }
}

void HorseCard::Show(const Horse& horse, std::optional<int> focus) {
    const auto show = [this](Image* bar, Text* figure, int value, float max = Horse::MAX_ATTR,
                             float min = Horse::MIN_ATTR) {
        if (bar) bar->rectTransform().SetWidth(KestUtil::GetRelativeSizeRound(max, min, float(value), _widthMax));
        WUI_Util::SetText(figure, std::to_string(value));
    };
    show(imgStamina, textStamina, horse.stamina, _staminaMax, _staminaMin);
    show(imgPower, textPower, horse.impulse);
    show(imgGenetics, textGenetics, horse.genetics);
    show(imgFocus, textFocus, focus.value_or(horse.mindfulness));

    WUI_Util::SetText(txtName, Text::Escape(horse.name));
    WUI_Util::SetText(txtRace, horse.race);
    if (horse.gender == int(EGender::male)) WUI_Util::SetSPrite(imgGender, spriteMale);
    if (horse.gender == int(EGender::female)) WUI_Util::SetSPrite(imgGender, spriteFemale);
}

}  // namespace Kestrune
