#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/horse/horse.h"

namespace Kestrune {

class RectTransform;
class Text;

/// Stands the player's horses in two rows of ten, slides the camera from one to the next, and sells or trains the one
/// before it. That horse is the profile's current one, and `UIMgr_Items` tells of it.
class UIMgr_Horses : public Component {
public:
    Ref<Object> m_camerera;
    /// Made by templates, in the first slot. The first horse takes one of them, and the others take copies.
    Ref<Object> modelHorse, modelCalf;
    std::vector<float> listXPos;  ///< Of the ten slots of a row.
    Ref<RectTransform> panelSell;
    Ref<Text> textConfirm;

    void NextHorse();
    void PriorHorse();
    void Sell_Click();
    void CancelSell_Click();
    void ConfirmSell_Click();
    void GoTrain();

    void OnSellHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult);
    void OnSellHorseError(const KestFab::PlayFabError& aError);

    void OnEnable() override;
    void Start() override { SetPanelSell(false); }
    void Update() override;
    void OnDisable() override;

private:
    void SetupHorses();
    Object& AddModel(int slot, bool calf);
    void GotoHorse(int idx);
    bool Step(int step);
    void SetupCurrentHorse(int idx);
    void CameraGoTo(int aIdx, bool aTween);
    void valueChange1(float x);
    void valueChange2(float yaw);
    float GetXPos(int slot) const;
    bool isFree() const { return _currentHorse && !_waittingServer && !_flagSell; }
    void SetPanelSell(bool shown);

    HorsePtr _currentHorse;
    int _currentHorseIdx = 0;
    bool _init = false;
    std::vector<Ref<Object>> _horseModels;  ///< In the order of the profile's horses.
    bool _flagSell = false;
    bool _waittingServer = false;
};

}  // namespace Kestrune
