/*
 * Runs the pet panel and its two timed actions, cuddling and feeding. Choosing the pets option
 * stores its camera and raises a flag, and the next Update sets up pets and buttons. Cuddle and
 * Feed both go through StartAction, after which Update moves the bars until actionTime is over.
 * Then FinishAction adds the happiness and puts the pet back, and StopAction releases cameras and
 * rider. An action cut short by another option or world state goes straight to StopAction and adds
 * nothing.
 */
#include "world_ui/panels/wui_my_pet.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "world/cameras/cam_pan.h"
#include "world/manager/world_manager.h"
#include "world/pets/world_my_pet.h"
#include "world/pets/world_my_pet_manager.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {
namespace {

constexpr std::string_view kLying = "Base Layer.dwn", kSelected = "isSelected";
// At this number of pets the store button disappears: it shows with 2 and is hidden with 3.
constexpr std::size_t kMostPets = 3;
// How far in front of the rider the pet is placed when the rider has no "CuddlingSpot".
constexpr float kCuddlingGap = 1.5f;

float DrawHappiness() {
    return float(Random::Range(20, 40));
}

}  // namespace

void WUI_MyPet::OnEnable() {
    UICanvasManager::onOptionSelected.Add(this, &WUI_MyPet::OnOptionSelected);
    WorldMyPetManager::onHappyUpdated.Add(this, &WUI_MyPet::RefreshHappyBar);
    // The keys can leave the panel in the middle of an action.
    WorldManager::onWorldStateChange.Add(this, [this](EWorldState) { StopAction(); });
}

// Mirrors OnEnable event by event. A subscription left behind would keep calling a disabled panel.
void WUI_MyPet::OnDisable() {
    UICanvasManager::onOptionSelected.Remove(this);
    WorldMyPetManager::onHappyUpdated.Remove(this);
    WorldManager::onWorldStateChange.Remove(this);
}

// Null before the panel is first opened, as the manager is looked up then, and also when no pet is
// selected. Callers have to check.
WorldMyPet* WUI_MyPet::pickedPet() const {
    return _petManager ? _petManager->selectedPet() : nullptr;
}

void WUI_MyPet::OnOptionSelected(const UICanvasOption& aCavnasOption) {
    // Runs for every option, not just pets, and before _currentCamera is replaced, because
    // StopAction still needs the camera the action began with.
    StopAction();
    if (aCavnasOption.canvasOptionId != EUIOptionId::pets) return;
    if (!std::exchange(_started, true)) {
        _petManager = Scene::FindFirst<WorldMyPetManager>();
        SetupButtons();
        FindTimeBar();
    }
    // The assignment is intended. An option without a camera leaves _currentCamera null, and
    // Cuddle and Feed then do nothing.
    if ((_currentCamera = aCavnasOption.vCam)) {
        _originalFollow = _currentCamera->follow;
        _originalLookAt = _currentCamera->lookAt;
    }
    _flagSetup = true;
}

void WUI_MyPet::SetupButtons() {
    constexpr auto kSound = ESoundClipType::button1;
    BindButton(btnCuddling, *this, kSound, [this] { Cuddle(); });
    BindButton(btnFeeding, *this, kSound, [this] { Feed(); });
    BindButton(btnWalking, *this, kSound, [] { WorldManager::instance->SetState(EWorldState::rider); });
    BindButton(btnPetStore, *this, kSound, [] { Scene::Load("R7 Scene_Pet"); });
    BindButton(btnNext, *this, kSound, [this] { NextPet(); });
}

void WUI_MyPet::Update() {
    // The flag is lowered even when there is no manager, so setup is tried once per opening.
    if (std::exchange(_flagSetup, false) && _petManager) {
        SetupPets(kLying, true);
        SetupUI(true);
        RefreshUI();
        RefreshHappyBar();
    }
    if (!_cuddling && !_feeding) return;

    const float elapsed = Time::time() - _startActionTime;
    ShowProgress(elapsed / actionTime);
    if (imgHappy) {
        // Spreads the gain evenly over the action: with _happyToAdd 30 and actionTime 25 the bar
        // grows by 0.3 in all, or 0.012 a second, and stops at 1.
        imgHappy->fillAmount = Clamp01(imgHappy->fillAmount + _happyToAdd / 100 / actionTime * Time::deltaTime());
    }
    if (elapsed <= actionTime) return;
    FinishAction();
    StopAction();
}

// Needs _petManager, which Update has checked. With aSetSelectedVar, the picked pet gets true and
// the others false, so no earlier choice lingers.
void WUI_MyPet::SetupPets(std::string_view aState, bool aSetSelectedVar) {
    for (WorldMyPet* pet : _petManager->myPets()) {
        pet->PlayAnimState(aState);
        if (aSetSelectedVar) pet->SetAnimVarBool(kSelected, pet == pickedPet());
    }
}

void WUI_MyPet::SetupUI(bool aActive) {
    if (btnCuddling) SetActive(btnCuddling->object().parent(), aActive);
    SetActive(btnNext, aActive);
    SetActive(btnPetStore, aActive && _petManager->myPets().size() < kMostPets);
}

void WUI_MyPet::RefreshUI() {
    const MyPetReg* reg = pickedPet() ? _petManager->GetPetReg(*pickedPet()) : nullptr;
    WUI_Util::SetText(textName, reg ? reg->petConfig.defaultName : "");
}

void WUI_MyPet::RefreshHappyBar() {
    // During an action the bar runs ahead of the record.
    if (!imgHappy || !pickedPet() || _cuddling || _feeding) return;
    if (const WorldMypetHappy* record = WorldMyPetManager::GetHappy(*pickedPet())) {
        // Happiness is kept on a scale to 100 and the bar on one to 1, so 65 fills 0.65. Without a
        // record the bar stays as it is.
        imgHappy->fillAmount = record->happy / 100;
    }
}

void WUI_MyPet::NextPet() {
    // Taken before SelectNext changes the selection; afterwards the old pet could no longer be
    // found to clear its flag.
    WorldMyPet* before = pickedPet();
    if (!_petManager || !_petManager->SelectNext()) return;
    before->SetAnimVarBool(kSelected, false);
    pickedPet()->SetAnimVarBool(kSelected, true);
    RefreshUI();
    RefreshHappyBar();
}

void WUI_MyPet::Cuddle() {
    if (!_currentCamera || !pickedPet()) return;
    _cuddling = true;
    WorldManager::instance->SetRiderOnWithAnimState("Base Layer.cuddling");
    Object& rider = *WorldManager::instance->riderTransform();
    // The rider must be in place before the spot is looked up, since "CuddlingSpot" is found
    // beneath the rider and its position depends on his.
    rider.SetPosition(riderActionSpot->position()).SetRotation(riderActionSpot->rotation());
    cameraAction->follow = cameraAction->lookAt = rider;

    const Object* spot = rider.Find("CuddlingSpot");
    StartAction(*cameraAction, spot ? spot->position() : rider.position() + rider.forward() * kCuddlingGap,
                (spot ? *spot : rider).rotation(), kLying);
    // Cleared for the length of the cuddle; FinishAction sets it again.
    pickedPet()->SetAnimVarBool(kSelected, false);
}

void WUI_MyPet::Feed() {
    if (!_currentCamera || !cameraFeedAction || !feedActionSpot || !pickedPet()) return;
    _feeding = true;
    StartAction(*cameraFeedAction, feedActionSpot->position(), feedActionSpot->rotation(), "Base Layer.eating");
}

void WUI_MyPet::StartAction(VirtualCamera& camera, Vec3 position, Quat rotation, std::string_view petState) {
    // Hiding the next button also keeps the selection fixed. FinishAction returns whichever pet is
    // picked to the saved position, so it has to be the same pet.
    SetupUI(false);
    _startActionTime = Time::time();
    // The virtual camera with the highest priority takes the view, so this one is placed above the
    // current one.
    camera.priority = _currentCamera->priority + kTakeOverPriority;
    // The pose has to be saved before SetPetAnimStateAndPos moves the pet.
    _originalPetPos = pickedPet()->object().position();
    _origialPetRot = pickedPet()->object().rotation();
    WorldMyPetManager::SetPetAnimStateAndPos(pickedPet(), position, rotation, petState);
    _happyToAdd = DrawHappiness();
    SetActive(panelAction, true);
}

void WUI_MyPet::FinishAction() {
    SetupUI(true);
    if (WorldMyPet* pet = pickedPet()) {
        WorldMyPetManager::AddHappy(*pet, DrawHappiness());
        WorldMyPetManager::SetPetAnimStateAndPos(pet, _originalPetPos, _origialPetRot, kLying);
        pet->SetAnimVarBool(kSelected, true);
    }
    ShowDoneMark();
}

void WUI_MyPet::StopAction() {
    // Lets the handlers for options and world states call this at any time; without an action
    // nothing is touched.
    if (!_cuddling && !_feeding) return;
    if (_cuddling) {
        // If the new state is rider, the player is about to ride, so the rider must stay.
        if (WorldManager::instance->GetState() != EWorldState::rider) WorldManager::instance->SetRiderOff();
        cameraAction->follow = _originalFollow;
        cameraAction->lookAt = _originalLookAt;
    }
    for (VirtualCamera* camera : {cameraAction, cameraFeedAction}) {
        if (camera) camera->priority = 0;
    }
    if (_currentCamera) _currentCamera->MoveToTop();
    _cuddling = _feeding = false;
    SetActive(panelAction, false);
}

}  // namespace Kestrune
