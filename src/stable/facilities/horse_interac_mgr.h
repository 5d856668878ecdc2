#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "player_data/horse/horse.h"
#include "player_data/levels/world_level_data.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {

class Button;
class HorseInteractive;
class Image;
class Text;

/// The facilities scene: shows one facility at a time with a horse in it, sells it, and gives experience for a bar
/// that fills while the horse works there.
class HorseInteracMgr : public Component {
public:
    WorldFacilitiesConfig* facilitiesConfig = nullptr;
    const WorldLevelConfig* worldLevelConfig = nullptr;

    Ref<Button> btnQuit, btnQuitPanel, btnArean1, btnArean2, btnPool, btnMill;
    Ref<Object> rootArean1, rootArean2, rootPool, rootMill;
    Ref<Text> textFacility, textHorseName;
    Ref<Image> imgBar;
    Ref<Object> overlayCanvas;
    Template wellDonePrefab;  ///< Made on the overlay for a full bar. It removes itself.
    Ref<Button> btnNextHorse, btnPriorHorse;
    Ref<Object> panelBuy;
    Ref<Button> btnBuy;
    Ref<Text> textFacilityToBy, textFacilityPrice, textFacilityRequiredXP;
    Ref<HorseInteractive> horseInteract_Arena1, horseInteract_Arena2, horseInteract_Pool, horseInteract_Mill;

    /// The fields that belong to one facility.
    struct Site {
        Ref<Button>& button;
        Ref<Object>& root;
        Ref<HorseInteractive>& horse;
    };
    Site siteOf(EFacilityID id);

    WorldLevelData& levelData() { return _levelData; }
    /// The facility shown is built, so its horse can be tapped.
    bool canInteract() const { return _canInteract; }

    void SetupButtons();
    void SelectFacility(EFacilityID aId);
    /// Neither wraps round.
    void NextHorse() { ShowHorse(_selectedIndexHorse + 1); }
    void PriorHorse() { ShowHorse(_selectedIndexHorse - 1); }
    /// Shows the chosen horse, standing, in the facility.
    void SetupHorse();
    static void SetHorseInteractiveActive(HorseInteractive* aHI, bool aActive);
    /// The horse can be changed only in a built facility, and only while it stands.
    void CheckBtnsHorses();
    void DeactivebtnsHorses();

    void ResetBar();
    /// One frame's worth. A full bar gives its experience once, and stays full until the horse or facility changes.
    void IncreaseBar(float aInc);
    void CheckLevel(int aXPGain);
    /// Asks first; the answer comes to `onConfirmationDone`.
    void BuyFacility(EFacilityID aId);
    void onConfirmationDone(bool aConfirm);

    void Start() override;
    void Update() override;

private:
    void ShowHorse(int index);

    WorldLevelData _levelData;
    Ref<HorseInteractive> _selectedHorseInteractive;
    WorldFacilityData _facilityData{nullptr};
    WorldFacility* _facilityToBuy = nullptr;
    const WorldFacility* _facilitySelected = nullptr;
    int _selectedIndexHorse = -1;
    HorsePtr _selectedHorse;
    std::vector<HorsePtr> _playerHorses;
    bool _canInteract = false;
    bool _btnsHorseActive = true;
};

}  // namespace Kestrune
