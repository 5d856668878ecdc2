/*
 * Fills the widgets that horse panels share from one horse: the race text, the bars for stamina,
 * power, genetics and focus, and the gender sprite.
 */
#include "world_ui/panels/horse_sheet.h"

#include "player_data/horse/horse.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void HorseSheet::ShowSheet(const Horse& horse, int focus) const {
    WUI_Util::SetText(txtRace, horse.race);
    _bars.ShowStamina(imgStamina, horse.stamina);
    _bars.ShowAttribute(imgPower, horse.impulse);
    _bars.ShowAttribute(imgGenetics, horse.genetics);
    _bars.ShowAttribute(imgFocus, focus);
    // A gender that matches neither value leaves the former sprite in place.
    if (horse.gender == int(EGender::male)) WUI_Util::SetSPrite(imgGender, spriteMale);
    if (horse.gender == int(EGender::female)) WUI_Util::SetSPrite(imgGender, spriteFemale);
}

}  // namespace Kestrune
