#pragma once

#include <map>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {

class Button;
class Image;
class Text;

/// The farm's panel of facilities, which sells them and shows which are built.
class WorldFacilitiesManager : public Component {
public:
    /// What shows one facility. Any widget may be missing.
    struct Offer {
        Ref<Button> btnBuy;
        Ref<Image> imgMain, imgShop;
        Ref<Text> textPrice;
        Sprite spriteOn, spriteOff;
    };

    WorldFacilitiesConfig* facilitiesConfig = nullptr;
    Ref<Button> btnShowPanel;  ///< Leads to the facilities scene.
    Ref<Button> btnClose;
    Ref<Object> pnlFacilities;
    std::map<EFacilityID, Offer> offers;
    Color colorFacilityOn = kWhite;

    void SetupButtons();
    void SetupImgs();
    void BuyFacility(EFacilityID aId);

    void Start() override;

private:
    WorldFacilityData _facilityData{nullptr};
};

}  // namespace Kestrune
