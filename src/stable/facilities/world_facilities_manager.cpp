/*
 * Sells the facilities from a panel and shows which are built. Start copies the saved built flags
 * into the catalogue's entries, and the buttons and images are then set from those flags. A tap on
 * a buy button leads to BuyFacility, which asks the player and keeps the choice in _facilityToBuy
 * until onConfirmationDone pays for it or drops it.
 */
#include "stable/facilities/world_facilities_manager.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "stable/facilities/facility_purchase.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

// An Offer holds references to this component's own fields, so it must not outlive the component.
// The default case serves arena1 and also any id without a case, such as none.
WorldFacilitiesManager::Offer WorldFacilitiesManager::offerOf(EFacilityID id) {
    switch (id) {
        case EFacilityID::arena2:
            return {btnBuyArena2, imgArena2_main, imgArena2_shop, textArena2_Price, spriteArena2_On, spriteArena2_Off};
        case EFacilityID::pool:
            return {btnBuyPool, imgPool_main, imgPool_shop, textPool_Price, spritePool_On, spritePool_Off};
        case EFacilityID::mill:
            return {btnBuyMill, imgMill_main, imgMill_shop, textMill_Price, spriteMill_On, spriteMill_Off};
        default:
            return {btnBuyArena1, imgArena1_main, imgArena1_shop, textArena1_Price, spriteArena1_On, spriteArena1_Off};
    }
}

void WorldFacilitiesManager::Start() {
    // _facilityData starts without a catalogue, so it is replaced before Load; both set-ups come
    // last because they read the flags that Load sets.
    _facilityData = WorldFacilityData(facilitiesConfig);
    _facilityData.Load();
    SetupButtons();
    SetupImgs();
}

void WorldFacilitiesManager::SetupButtons() {
    BindButton(btnShowPanel, *this, ESoundClipType::canvasOptionShow, [] { Scene::Load("Scn_Fac"); });
    BindButton(btnClose, *this, ESoundClipType::button1, [this] { SetActive(pnlFacilities, false); });
    for (EFacilityID id : kFacilityIds) {
        const Offer offer = offerOf(id);
        const WorldFacility* facility = _facilityData.GetFacility(id);
        if (facility && facility->GetBuilded()) {
            SetActive(offer.btnBuy, false);
        } else {
            BindButton(offer.btnBuy, *this, ESoundClipType::buttonSelection, [this, id] { BuyFacility(id); });
        }
    }
}

void WorldFacilitiesManager::SetupImgs() {
    for (EFacilityID id : kFacilityIds) {
        const Offer offer = offerOf(id);
        const WorldFacility* facility = _facilityData.GetFacility(id);
        if (!facility) continue;
        WUI_Util::SetText(offer.textPrice, fmt::format("${}", facility->price));
        for (Image* image : {offer.imgMain, offer.imgShop}) {
            WUI_Util::SetSPrite(image, facility->GetBuilded() ? offer.spriteOn : offer.spriteOff);
            // The colour is set only on a built facility; the image of an unbuilt one keeps the
            // colour it has.
            if (facility->GetBuilded()) WUI_Util::SetColorImage(image, colorFacilityOn);
        }
    }
}

void WorldFacilitiesManager::BuyFacility(EFacilityID aId) {
    const auto answer = [this](bool confirmed) { onConfirmationDone(confirmed); };
    if (WorldFacility* offered = OfferFacility(_facilityData, aId, this, answer)) _facilityToBuy = offered;
}

void WorldFacilitiesManager::onConfirmationDone(bool aConfirm) {
    // Reading the choice also clears it, so each answer, yes or no, uses it up and a second answer
    // finds nothing to pay for.
    WorldFacility* facility = std::exchange(_facilityToBuy, nullptr);
    if (!aConfirm || !facility) return;
    PayForFacility(_facilityData, *facility);
    SetupImgs();
    SetupButtons();
}

}  // namespace Kestrune
