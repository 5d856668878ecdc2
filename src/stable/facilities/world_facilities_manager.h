#pragma once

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
    WorldFacilitiesConfig* facilitiesConfig = nullptr;
    Ref<Button> btnShowPanel;  ///< Leads to the facilities scene.
    Ref<Button> btnClose;
    Ref<Object> pnlFacilities;
    Ref<Button> btnBuyArena1, btnBuyArena2, btnBuyPool, btnBuyMill;
    Ref<Image> imgArena1_main, imgArena2_main, imgPool_main, imgMill_main;
    Ref<Image> imgArena1_shop, imgArena2_shop, imgPool_shop, imgMill_shop;
    Ref<Text> textArena1_Price, textArena2_Price, textPool_Price, textMill_Price;
    Sprite spriteArena1_On, spriteArena2_On, spritePool_On, spriteMill_On;
    Sprite spriteArena1_Off, spriteArena2_Off, spritePool_Off, spriteMill_Off;
    Color colorFacilityOn = kWhite;

    /// The fields that show one facility. Any widget may be missing.
    struct Offer {
        Ref<Button>& btnBuy;
        Ref<Image>&imgMain, &imgShop;
        Ref<Text>& textPrice;
        Sprite &spriteOn, &spriteOff;
    };
    Offer offerOf(EFacilityID id);

    void SetupButtons();
    void SetupImgs();
    /// Asks first; the answer comes to `onConfirmationDone`.
    void BuyFacility(EFacilityID aId);
    void onConfirmationDone(bool aConfirm);

    void Start() override;

private:
    WorldFacilityData _facilityData{nullptr};
    WorldFacility* _facilityToBuy = nullptr;
};

}  // namespace Kestrune
