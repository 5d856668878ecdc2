/*
 * Fills a menu's card with one horse's name, numbers and bars, or empties the name, race and bars.
 * The bars are left to the base class's ShowSheet.
 */
#include "stable/menus/horse_card.h"

#include "engine/ui/widgets.h"
#include "player_data/horse/horse.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void HorseCard::Clear() {
    WUI_Util::SetText(txtName, "");
    WUI_Util::SetText(txtRace, "");
    for (Image* bar : {imgStamina, imgFocus, imgPower, imgGenetics}) {
        if (bar) bar->rectTransform().SetWidth(0);
    }
}

void HorseCard::Show(const Horse& horse, std::optional<int> focus) {
    // A focus of 0 still counts as given; only an absent one falls back to the horse's
    // mindfulness. The bar and the number both use this value, so they agree.
    const int shownFocus = focus.value_or(horse.mindfulness);
    ShowSheet(horse, shownFocus);
    WUI_Util::SetText(txtName, Text::Escape(horse.name));
    WUI_Util::SetText(textStamina, std::to_string(horse.stamina));
    WUI_Util::SetText(textPower, std::to_string(horse.impulse));
    WUI_Util::SetText(textGenetics, std::to_string(horse.genetics));
    WUI_Util::SetText(textFocus, std::to_string(shownFocus));
}

}  // namespace Kestrune
