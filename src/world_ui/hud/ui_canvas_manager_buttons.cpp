// What the buttons of the heads-up display do, and the stack of canvas options that some of them open.

#include "competitions/jumping/match_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/cameras/camera_actions.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world/pets/world_my_pet_manager.h"
#include "world/points/world_action_point.h"
#include "world/points/world_menu_point.h"
#include "world_ui/helpers/button_binding.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {
namespace {

// Events, training and breeding all load this scene; the flags set just before the load tell them
// apart.
constexpr const char* kHorseSelection = "R7 Scene_SelectH";

bool RequireAdultHorse() {
    if (!WorldUtil::GetAdultPlayerHorses().empty()) return true;
    WorldUtil::Tell(MsgManager::MSG_NEEDBUYHORSE());
    return false;
}

void GoToEvents() {
    if (!RequireAdultHorse()) return;
    MatchManager::instance().goingTrain = MatchManager::instance().goingToFarm = false;
    Scene::Load(kHorseSelection);
}

// With a current action point this closes the point and sets no state itself.
void Dismount() {
    if (WorldActionPoint* point = WorldManager::instance->GetCurrentWorldActionPoint()) return point->Close();
    WorldManager::instance->SetState(EWorldState::rider);
}

void Jump() {
    if (WorldHorseControl* horse = WorldManager::instance->horseHumanControl()) horse->CallJump();
}

}  // namespace

void UICanvasManager::SetupButtons() {
    using enum ESoundClipType;
    BindButton(btnSkipIntro, *this, none, [this] { SkipIntro(); });
    // Start has looked for the camera actions by now; without them there is no intro to skip.
    if (!_cameraActions) SetActive(btnSkipIntro, false);
    BindButton(btnGoLive, *this, button1, [] { WorldManager::instance->SetState(EWorldState::rider); });
    SetActive(btnGoLive, false);
    BindButton(btnRideHorse, *this, button1, [] { WorldManager::instance->SetState(EWorldState::world); });
    BindButton(btnEvents, *this, none, GoToEvents);
    BindButton(btnGoFacility, *this, none, [] { Scene::Load("Scn_Fac"); });
    BindButton(btnGoFacilityFromMenu, *this, none, [] { Scene::Load("Scn_Fac"); });
    BindButton(btnSong, *this, none, [this] { ToggleSong(); });
    BindButton(btnDismount, *this, buttonCancel, Dismount);
    BindButton(btnjump, *this, buttonCancel, Jump);
    BindButton(btnSkipToAction, *this, buttonCancel, [this] { SkipToAction(); });
    BindButton(btnCamOrbit, *this, none, [this] {
        WorldManager::instance->ChangeOrbitCam();
        // Reads the free-look camera's priority, so it has to follow the camera change.
        RefreshTextDrag();
    });
    BindButton(btnWorldPointMenu, *this, none, [this] {
        if (!_currentWorldMenuPoint) return;
        SetWorldMenuPointActive(false);
        _currentWorldMenuPoint->ShowMenu();
    });
}

void UICanvasManager::ToggleSong() {
    if (!songAudio) return;
    // Read once, before the change, because isPlaying turns over with it and the icon has to match
    // what was done.
    const bool pause = songAudio->isPlaying();
    pause ? songAudio->Pause() : songAudio->UnPause();
    WUI_Util::SetSPrite(imgSong, pause ? spriteSongOff : spriteSongOn);
}

void UICanvasManager::SkipToAction() {
    if (WorldHorseControl* horse = WorldManager::instance->horseHumanControl()) {
        const WorldActionPoint* point = WorldManager::instance->GetCurrentWorldActionPoint();
        // Without a point the horse stays put and the button stays up; without a horse the button
        // is just hidden.
        if (!point) return;
        horse->object().SetPosition(point->object().position());
    }
    SetActiveSkipToActionBtn(false);
}

void UICanvasManager::SetupOptions() {
    for (UICanvasOption& option : canvasOptions) {
        if (option.canvasOptionId == EUIOptionId::pets) {
            _btnMyPet = option.btnActivator;
            SetActive(_btnMyPet, false);
        }
        option.SetCanvasActive(option.initial);
        // With several initial options each panel is shown, but the last one counts as selected.
        if (option.initial) _selectedCanvasOption = &option;
        option.SetPriorityOrginal();
        // The handler holds a reference to the entry, so entries must not be removed or replaced
        // while their buttons are bound.
        BindButton(option.btnActivator, *this, ESoundClipType::button1,
                   [this, &option] { SelectCanvasOption(option); });
        if (!option.btnReturn) continue;
        option.btnReturn->onClick.Add(this, [this] {
            PlayWorldSound(ESoundClipType::buttonCancel);
            ReturnToPriorOption();
        });
    }
}

void UICanvasManager::SelectCanvasOptionById(EUIOptionId aOptionId) {
    const auto option = std::ranges::find(canvasOptions, aOptionId, &UICanvasOption::canvasOptionId);
    if (option != canvasOptions.end()) SelectCanvasOption(*option);
}

// Sorts the ids into three outcomes: refused for lack of an adult horse, sent to another scene, or
// passed to ShowOption. Only the last changes the selection and raises onOptionSelected.
void UICanvasManager::SelectCanvasOption(UICanvasOption& aOp) {
    using enum EUIOptionId;
    const EUIOptionId id = aOp.canvasOptionId;
    // Comes before the flags below, so a refused training leaves them as they were.
    if ((id == train || id == equip || id == pets) && !RequireAdultHorse()) return;

    if (id == breeding || id == train) {
        MatchManager::instance().goingTrain = id == train;
        if (id == breeding) WorldManager::goToBreeding = true;
        return Scene::Load(kHorseSelection);
    }
    if (id == office) return Scene::Load("R7 Scene_Profile");
    if (id == options) return Scene::Load("R7 Scene_Options");
    if (id == pets) {
        WorldMyPetManager* owned = Scene::FindFirst<WorldMyPetManager>();
        // With no pet manager in the scene the panel opens; it takes a manager that counts no pets
        // to load the other scene.
        if (owned && owned->GetPetCount() <= 0) return Scene::Load("R7 Scene_Pet");
    }
    ShowOption(aOp);
}

// Makes the option current and records the one before as its way back. From A, selecting B sets
// B's priorOption to A, and selecting B again leaves it at A.
void UICanvasManager::ShowOption(UICanvasOption& option) {
    UICanvasOption* before = std::exchange(_selectedCanvasOption, &option);
    // An option that was its own way back could never be left.
    if (before == &option) {
        // Null also keeps the block below from hiding the panel it has just shown.
        before = nullptr;
    } else {
        option.priorOption = before;
    }

    if (option.showOnSelect) {
        if (before) before->BackPriorityOriginal();
        option.SetHighPriority();
        option.SetCanvasActive(true);
        PlayWorldSound(ESoundClipType::canvasOptionShow);
        // Comes after the new panel is up, so the change does not pass through a moment with
        // neither shown.
        if (before) before->SetCanvasActive(false);
        option.MoveCameraToTop();
    }
    onOptionSelected.Raise(option);
}

// Goes back one step per call: after A, B and C the first return shows B, the second A, and the
// third gives false, as A has no prior option. The prior panel is shown whatever its showOnSelect
// says.
bool UICanvasManager::ReturnToPriorOption() {
    if (!_selectedCanvasOption || !_selectedCanvasOption->priorOption) return false;
    _selectedCanvasOption->BackPriorityOriginal();
    _selectedCanvasOption->SetCanvasActive(false);

    UICanvasOption& prior = *(_selectedCanvasOption = _selectedCanvasOption->priorOption);
    prior.SetHighPriority();
    prior.SetCanvasActive(true);
    onOptionSelected.Raise(prior);
    prior.MoveCameraToTop();
    return true;
}

// For an option with showOnSelect false, this does the camera change that ShowOption left out: the
// prior camera is lowered and its panel hidden, then the current camera is raised. The current
// panel is not switched on here.
void UICanvasManager::SetPrioityForCurrentCam() {
    if (!_selectedCanvasOption) return;
    if (UICanvasOption* prior = _selectedCanvasOption->priorOption) {
        prior->BackPriorityOriginal();
        prior->SetCanvasActive(false);
    }
    _selectedCanvasOption->SetHighPriority();
}

// The option stays selected, so ShowCurrentOpton can bring the same panel back. The camera keeps
// its priority, which is 30 once SetHighPriority has run.
int UICanvasManager::HideCurrentOption() {
    if (!_selectedCanvasOption) return 0;
    _selectedCanvasOption->SetCanvasActive(false);
    return _selectedCanvasOption->vCam ? _selectedCanvasOption->vCam->priority : 0;
}

void UICanvasManager::ShowCurrentOpton() {
    if (!_selectedCanvasOption) return;
    _selectedCanvasOption->SetCanvasActive(true);
    _selectedCanvasOption->MoveCameraToTop();
}

}  // namespace Kestrune
