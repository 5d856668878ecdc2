/*
 * Runs the ration picker from opening to choice. The first Show binds the buttons; pressing a
 * ration's panel passes its number to SelectFood, which records it with its price and highlights
 * the panel. Confirm checks that the player can pay before it closes the picker and announces the
 * choice. The chosen number, 0 until a ration is pressed, outlives Hide.
 */
#include "world_ui/pickers/wui_pick_feed.h"

#include <fmt/core.h>

#include "engine/scene/object.h"
#include "engine/ui/widgets.h"
#include "player_data/horse/ration.h"
#include "player_data/messages/shortfall.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void WUI_PickFeed::Show(WUI_PickFeed* aInstance) {
    PlayWorldSound(ESoundClipType::panelMove);
    if (!aInstance) return;
    aInstance->object().SetActive(true);
    aInstance->MyStart();
}

void WUI_PickFeed::Hide() {
    object().SetActive(false);
}

std::string WUI_PickFeed::GetPriceMsg(std::string_view aName, int aCoinsPrice, int aGemPrice) {
    if (aCoinsPrice == 0 && aGemPrice == 0) return fmt::format("Selected: {} Price: Free", aName);
    // Gems are named only from 1 up, but coins even at 0: a price of 0 coins and 2 gems shows
    // both.
    const std::string gems = aGemPrice >= 1 ? fmt::format(" and {} gems", aGemPrice) : "";
    return fmt::format("Selected: {} Price: ${} coins {}", aName, aCoinsPrice, gems);
}

void WUI_PickFeed::MyStart() {
    // Runs at each opening, but the exchange lets only the first one bind the buttons.
    if (!std::exchange(_started, true)) SetupButtons();
}

void WUI_PickFeed::SetupButtons() {
    using enum ESoundClipType;
    // Bound without a sound, because Confirm plays its own, and only once a ration is chosen.
    BindButton(btnConfirm, *this, none, [this] { Confirm(); });
    BindButton(btnCancel, *this, buttonCancel, [this] {
        Hide();
        onCancel.Raise();
    });
    for (int food : {1, 2, 3}) {
        if (const RectTransform* panel = PanelOf(food)) {
            BindButton(panel->object().Get<Button>(), *this, buttonSelection, [this, food] { SelectFood(food); });
        }
    }
}

RectTransform* WUI_PickFeed::PanelOf(int food) const {
    // Any number other than 1 or 2 gives the third panel, so callers must keep to 1 to 3.
    return food == 1 ? rectFood1 : food == 2 ? rectFood2 : rectFood3;
}

void WUI_PickFeed::SelectFood(int aFood) {
    _selectedFood = aFood;
    RecordSelection();
    Highlight(PanelOf(aFood));
}

void WUI_PickFeed::RecordSelection() {
    const Ration ration = Ration::Of(_selectedFood);
    RefreshData& recorded = ProfileData::instance().refreshData;
    recorded.currentFoodType = _selectedFood;
    recorded.currentFoodCoinsPrice = ration.coins;
    recorded.currentFoodGemsPrice = ration.gems;
    WUI_Util::SetText(textMsg, GetPriceMsg(ration.name, ration.coins, ration.gems));
}

void WUI_PickFeed::Confirm() {
    if (_selectedFood == 0) return;
    PlayWorldSound(ESoundClipType::button1);
    // The ration may have been chosen at an earlier opening, since when the record and the wallet have changed.
    RecordSelection();
    const Ration ration = Ration::Of(_selectedFood);
    // A refusal replaces the price message and leaves the picker open, so the player can choose
    // another ration.
    if (const Message* refusal = Shortfall(ration.coins, ration.gems)) return WUI_Util::SetText(textMsg, (*refusal)());
    Hide();
    onPickFood.Raise(_selectedFood);
}

}  // namespace Kestrune
