#include "stable/facilities/world_facilities_manager.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "stable/facilities/facility_purchase.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {

void WorldFacilitiesManager::Start() {
    _facilityData = WorldFacilityData(facilitiesConfig);
    _facilityData.Load();
    SetupButtons();
    SetupImgs();
}

void WorldFacilitiesManager::SetupButtons() {
    BindButton(btnShowPanel, *this, ESoundClipType::canvasOptionShow, [] { Scene::Load("Scn_Fac"); });
    BindButton(btnClose, *this, ESoundClipType::button1, [this] { SetActive(pnlFacilities, false); });
    for (const auto& [id, offer] : offers) {
        const WorldFacility* facility = _facilityData.GetFacility(id);
        if (facility && facility->GetBuilded()) {
            SetActive(offer.btnBuy, false);
        } else {
            BindButton(offer.btnBuy, *this, ESoundClipType::buttonSelection, [this, id = id] { BuyFacility(id); });
        }
    }
}

void WorldFacilitiesManager::SetupImgs() {
    for (const auto& [id, offer] : offers) {
        const WorldFacility* facility = _facilityData.GetFacility(id);
        if (!facility) continue;
        WUI_Util::SetText(offer.textPrice, fmt::format("${}", facility->price));
        for (Image* image : {offer.imgMain, offer.imgShop}) {
            WUI_Util::SetSPrite(image, facility->GetBuilded() ? offer.spriteOn : offer.spriteOff);
            if (facility->GetBuilded()) WUI_Util::SetColorImage(image, colorFacilityOn);
        }
    }
}

void WorldFacilitiesManager::BuyFacility(EFacilityID aId) {
    OfferFacility(_facilityData, aId, this, [this] {
        SetupImgs();
        SetupButtons();
    });
}

}  // namespace Kestrune
