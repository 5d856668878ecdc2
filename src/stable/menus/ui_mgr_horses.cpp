/*
 * Shows the player's horses in two rows of stalls, moves the camera between them, and trains or
 * sells the chosen one. The first Update builds one model per horse, in the order of the profile's
 * list, so one index serves both lists. Each step makes the horse current in the profile and the
 * items panel, then sends the camera to its stall. A sale goes from the question panel to the
 * server, and its reply either explains a refusal or removes the horse and loads the menu scene.
 */
#include "stable/menus/ui_mgr_horses.h"

#include "competitions/jumping/match_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "player_data/profile/horse_trade.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/menus/menu_figures.h"
#include "stable/menus/ui_mgr_items.h"
#include "world/look/ui_util.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr int kRowLength = 10;
constexpr float kSecondRowZ = 22, kSecondRowYaw = 220;
constexpr float kFirstRowView = 180, kSecondRowView = 0;  ///< The camera's yaws.

constexpr Message kSellQuestion{"Are you sure you want to sell it? Coins: $", "确定要出售这匹马吗？硬币：$"};
constexpr Message kSellGems{" Gems: ", " 宝石："};

void SetYaw(Object& object, float yaw) {
    const Vec3 angles = object.eulerAngles();
    object.SetRotation(Euler(angles.x, yaw, angles.z));
}

}  // namespace

void UIMgr_Horses::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnSellHorseReturn.Add(this, &UIMgr_Horses::OnSellHorseReturn);
    cloud.OnSellHorseError.Add(this, &UIMgr_Horses::OnSellHorseError);
}

void UIMgr_Horses::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
}

/// Not at the start, when the items panel may not have started yet.
void UIMgr_Horses::Update() {
    if (std::exchange(_init, true)) return;
    SetupHorses();
    GotoHorse(ProfileData::instance().currentHorseIdx);
}

void UIMgr_Horses::SetupHorses() {
    const ProfileData& profile = ProfileData::instance();
    for (const HorsePtr& horse : profile.horses) {
        // The number of models so far is the slot of the next one, so slots follow the profile's
        // order.
        Object& model = AddModel(int(_horseModels.size()), horse->IsCalf(profile.estimatedServerTime()));
        model.name = "Horse_" + horse->name;
        UIUtil::SetupHorseDetail(&model, horse.get());
        UIUtil::SetupHorseItems(&model, horse.get(), true, profile.showHorseWornItems);
        _horseModels.push_back(model);
    }
    // The two originals are in the scene from the start, and only the one used for slot 0 may stay
    // visible. If the first horse is a calf, modelHorse is hidden; with no horses, both are.
    for (Object* model : {modelHorse, modelCalf}) model->SetActive(!_horseModels.empty() && _horseModels[0] == model);
}

Object& UIMgr_Horses::AddModel(int slot, bool calf) {
    Object& original = *(calf ? modelCalf : modelHorse);
    // The first horse uses the original itself, where it stands; later ones are clones.
    if (slot == 0) return original;

    Object& model = original.Clone();
    const Vec3 first = modelHorse->position();
    // Places are measured from modelHorse even for a calf, so both kinds stand in line. Slot 12
    // takes the x of slot 7, a z of 22 and a yaw of 220.
    model.SetPosition({GetXPos(slot), first.y, slot < kRowLength ? first.z : kSecondRowZ});
    if (slot >= kRowLength) SetYaw(model, kSecondRowYaw);
    return model;
}

/// The second row runs back along the first. A damaged save may hold more horses than slots: they share the last.
float UIMgr_Horses::GetXPos(int slot) const {
    // Slot 10 maps to entry 9 and slot 19 to entry 0. For slot 25 the sum gives -6, which is
    // raised to 0.
    return listXPos.at(slot < kRowLength ? slot : std::max(2 * kRowLength - 1 - slot, 0));
}

void UIMgr_Horses::GotoHorse(int idx) {
    if (_horseModels.empty()) return;
    // An index outside the list, such as 7 with five horses, falls back to the first horse.
    SetupCurrentHorse(idx > 0 && idx < std::ssize(_horseModels) ? idx : 0);
    CameraGoTo(_currentHorseIdx, false);
}

void UIMgr_Horses::NextHorse() {
    // A player with one horse is shown the empty stall next to it.
    if (Step(1)) CameraGoTo(_horseModels.size() == 1 ? 1 : _currentHorseIdx, true);
}

void UIMgr_Horses::PriorHorse() {
    if (Step(-1)) CameraGoTo(_currentHorseIdx, true);
}

bool UIMgr_Horses::Step(int step) {
    Click();
    if (!isFree()) return false;
    const int count = int(ProfileData::instance().horses.size());
    // Adding count keeps the left side from going negative, as % would keep the sign: of five
    // horses, a step back from 0 gives 4 % 5, the last one.
    SetupCurrentHorse((_currentHorseIdx + step + count) % count);
    return true;
}

void UIMgr_Horses::SetupCurrentHorse(int idx) {
    ProfileData& profile = ProfileData::instance();
    // The profile's index and horse change together with this screen's own, so that other screens
    // find the same current horse.
    profile.currentHorseIdx = _currentHorseIdx = idx;
    profile.currentHorse = _currentHorse = profile.horses[idx];
    _currentHorse->CalculeAttrs(profile.estimatedServerTime());
    // The horse is already chosen by now; without an items panel only the panel's share is left
    // out.
    if (!UIMgr_Items::instance) return;
    UIMgr_Items::instance->horseModel = _horseModels[idx];
    UIMgr_Items::instance->SetHorse(_currentHorse);
}

void UIMgr_Horses::CameraGoTo(int aIdx, bool aTween) {
    const float x = GetXPos(aIdx), yaw = aIdx < kRowLength ? kFirstRowView : kSecondRowView;
    // Both tweens below belong to this object, so this ends an earlier move before it can pull the
    // camera away from its new goal.
    Tween::Stop(object());
    if (!aTween) {
        valueChange1(x);
        valueChange2(yaw);
        return;
    }
    // A yaw of 0 may read as just under 360, from which the camera would spin right round.
    const float presentYaw = Repeat(m_camerera->eulerAngles().y + 90, 360) - 90;
    // presentYaw lies from -90 up to 270: a reading of 359.5 becomes -0.5, a short turn from 0,
    // while 180 stays 180.
    Tween::Value(object(), m_camerera->position().x, x, {}, [this](float value) { valueChange1(value); });
    Tween::Value(object(), presentYaw, yaw, {}, [this](float value) { valueChange2(value); });
}

void UIMgr_Horses::valueChange1(float x) {
    const Vec3 position = m_camerera->position();
    m_camerera->SetPosition({x, position.y, position.z});
}

void UIMgr_Horses::valueChange2(float yaw) {
    SetYaw(*m_camerera, yaw);
}

void UIMgr_Horses::GoTrain() {
    if (!isFree()) return;
    Click2();
    // The selection stays in MatchManager, where UIMgr_Events also takes its horse from.
    MatchManager::instance().horsePlayerSelected = _currentHorse;
    MatchManager::instance().StartTraining(_currentHorse);
}

void UIMgr_Horses::SetPanelSell(bool shown) {
    // Without a panel the flag is left alone too, so it cannot stay raised with nothing to close.
    if (!panelSell) return;
    _flagSell = shown;
    SetActive(panelSell, shown);
}

void UIMgr_Horses::Sell_Click() {
    if (!_currentHorse) return;
    Click2();
    SetPanelSell(true);
    // The question names half the price in whole coins, so 1001 gives 500. A gem price of 1 halves
    // to 0 and is not mentioned.
    std::string question = kSellQuestion() + std::to_string(_currentHorse->coinsPrice / 2);
    if (const int gems = _currentHorse->gemsPrice / 2; gems > 0) question += kSellGems() + std::to_string(gems);
    WUI_Util::SetText(textConfirm, question);
}

void UIMgr_Horses::CancelSell_Click() {
    Click();
    SetPanelSell(false);
}

void UIMgr_Horses::ConfirmSell_Click() {
    Click();
    if (!_currentHorse) return;
    // Raised before the request goes out, so that either reply handler is the one to lower it.
    _waittingServer = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteSellHorse(_currentHorse->GetDataString());
}

void UIMgr_Horses::OnSellHorseReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    _waittingServer = false;
    SetPanelSell(false);
    const Answer answer = aResult.answer();
    // A reply without "ret" carries no reason to show, so the panel just closes and the horse
    // stays.
    if (!answer.Has("ret")) return;
    if (!answer.accepted()) return ShowMenuMsg(SaleRefusal(answer.ret())());

    // The models were built once and still include the sold horse, so the scene is left as soon as
    // the horse is released.
    ReleaseSoldHorse(_currentHorse);
    Scene::Load("R7 Scene_Menu");
}

void UIMgr_Horses::OnSellHorseError(const KestFab::PlayFabError& aError) {
    // A failed request changes no horse; lowering the flag and closing the panel lets the player
    // try again.
    _waittingServer = false;
    SetPanelSell(false);
    ShowMenuMsg(aError.ErrorMessage);
}

}  // namespace Kestrune
