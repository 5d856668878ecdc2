/*
 * Drives the farm's heads-up display frame by frame. Start looks for the camera actions first,
 * since SetupButtons reads that reference, and the first Update ends the intro through SkipIntro
 * instead of refreshing anything. Later updates put the menu point's button over its point and lay
 * out the horse names, which are pooled copies of one template label. The world's state, rider and
 * horse list are read afresh from WorldManager on those passes.
 */
#include "world_ui/hud/ui_canvas_manager.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/horse/horse.h"
#include "player_data/messages/scene_texts.h"
#include "player_data/sound/world_sound_manager.h"
#include "world/cameras/camera_actions.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world/pets/world_my_pet_manager.h"
#include "world/points/world_menu_point.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/hud/ui_generic_view.h"
#include "world_ui/messages/ui_panel.h"

namespace Kestrune {
namespace {

constexpr float kMaxHorseNameDist = 300;

void PlaceOver(Widget& widget, const Object& target, float heightOffset) {
    if (Canvas* canvas = widget.object().GetInParent<Canvas>()) {
        widget.rectTransform().SetLocalPosition(
            WUI_Util::GetCanvasPos(&canvas->rectTransform(), target.position(), heightOffset));
    }
}

/// In free look, what is ahead of the rider can be behind the camera, where it has no place on the screen.
bool IsBeforeCamera(const Object& target) {
    const Camera* camera = Camera::main();
    return !camera || WorldUtil::IsCloseAndForward(camera->object(), target, 0, kInfinity);
}

// Treats each label as a box centred on its position; two overlap when they are closer than half
// their summed sizes on both axes, with 10 added sideways. Names 100 and 60 wide collide when less
// than 90 apart, and exactly 90 is clear. The positions compare directly because the labels share
// a parent and come from one template.
bool Overlap(const Text& a, const Text& b) {
    constexpr Vec2 kGap{10, 0};
    const Vec2 apart = a.rectTransform().anchoredPosition - b.rectTransform().anchoredPosition;
    const Vec2 reach = (a.extent() + b.extent()) / 2.f + kGap;
    return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
}

/// Of two names that would be drawn over each other, the nearer horse's stays. Label i names horse i.
void HideCoveredNames(const std::vector<Ref<Text>>& labels, const WorldManager& world) {
    const auto isShown = [&](std::size_t i) { return labels[i]->object().activeSelf(); };
    const auto distance = [&](std::size_t i) {
        return Distance(world.horsesControlAiList()[i]->object().position(), world.riderTransform()->position());
    };
    for (std::size_t i = 1; i < world.horsesControlAiList().size(); ++i) {
        // Testing i again at each step ends the loop once i is hidden, so a hidden name does not
        // hide another. At equal distance label i goes and the earlier one stays.
        for (std::size_t j = 0; j < i && isShown(i); ++j) {
            if (isShown(j) && Overlap(*labels[i], *labels[j]))
                SetActive(labels[distance(i) < distance(j) ? j : i], false);
        }
    }
}

}  // namespace

void UICanvasManager::Start() {
    instance = this;
    _cameraActions = Scene::FindFirst<CameraActions>();
    if (_cameraActions) _cameraActions->onEnterLasCameraAction.Add(this, &UICanvasManager::OnEnterLasCameraAction);
    SetupOptions();
    SetupButtons();
}

void UICanvasManager::OnDisable() {
    if (_cameraActions) _cameraActions->onEnterLasCameraAction.Remove(this);
    instance = nullptr;
}

void UICanvasManager::Update() {
    if (std::exchange(_flagFirstUpdate, false)) return SkipIntro();
    RefreshWorldMenuPointPos();
    RefreshHorsenames();
}

void UICanvasManager::SkipIntro() {
    PlayWorldSound(ESoundClipType::button1);
    OnEnterLasCameraAction();
    if (_cameraActions) {
        _cameraActions->SkipActions();
        _cameraActions->SetEnabled(false);
    }
    for (UIPanel* panel : uiPanelsAfterSkip) {
        if (panel) panel->StopAndShow();
    }
}

// Only sets states, so it may run twice. SkipIntro calls it directly, which swaps the buttons even
// when there are no camera actions to raise the event.
void UICanvasManager::OnEnterLasCameraAction() {
    SetActive(btnSkipIntro, false);
    SetActive(btnGoLive, true);
    SetActive(_btnMyPet, true);
    SetBtnMyPetText();
}

void UICanvasManager::SetBtnMyPetText() {
    if (WorldMyPetManager* pets = Scene::FindFirst<WorldMyPetManager>()) {
        WUI_Util::SetButtonText(_btnMyPet, SceneTexts::Get(pets->GetPetCount() > 0 ? "farm.myPet" : "farm.buyPet"));
    }
}

void UICanvasManager::SetCurrentWorldMenuPoint(WorldMenuPoint* aWMP) {
    // The old point is closed while it is still the current one. Naming the same point again
    // closes nothing, and null closes the old point and leaves none.
    if (_currentWorldMenuPoint && _currentWorldMenuPoint != aWMP) _currentWorldMenuPoint->Close(false, true);
    _currentWorldMenuPoint = aWMP;
}

void UICanvasManager::CloseCurrentWorldMenuPoint() {
    if (_currentWorldMenuPoint) _currentWorldMenuPoint->Close(true, false);
}

void UICanvasManager::SetWorldMenuPointActive(bool aActive) {
    SetActive(btnWorldPointMenu, aActive);
    // Without this the button would stand at its last place until the next Update.
    if (aActive) RefreshWorldMenuPointPos();
}

void UICanvasManager::SetActiveRiderView(bool aActive) {
    SetActive(riderView, aActive);
    RefreshTextDrag();
}

void UICanvasManager::SetActiveWorldView(bool aActive) {
    SetActive(worldView, aActive);
    RefreshTextDrag();
}

void UICanvasManager::SetActiveDismountBtn(bool aActive) {
    SetActive(btnDismount, aActive);
}

void UICanvasManager::SetActiveJumpBtn(bool aActive) {
    SetActive(btnjump, aActive);
}

void UICanvasManager::SetActiveSkipToActionBtn(bool aActive) {
    SetActive(btnSkipToAction, aActive);
}

void UICanvasManager::SetHorseRideName(const Horse* aHorse) {
    WUI_Util::SetText(horseRideName, aHorse ? aHorse->name : "");
}

// The hint shows while the free-look camera has a priority above 0. Without a world or that camera
// it stays as it is.
void UICanvasManager::RefreshTextDrag() {
    const WorldManager* world = WorldManager::instance;
    if (world && world->vCamFreeLook) SetActive(textDragCamPan, world->vCamFreeLook->priority > 0);
}

void UICanvasManager::RefreshWorldMenuPointPos() {
    if (!_currentWorldMenuPoint || !btnWorldPointMenu) return;
    PlaceOver(*btnWorldPointMenu, _currentWorldMenuPoint->object(), _currentWorldMenuPoint->yOffset);
}

void UICanvasManager::RefreshHorsenames() {
    if (!textHorseName) return;
    const WorldManager* world = WorldManager::instance;
    std::size_t used = 0;
    if (world && world->GetState() == EWorldState::rider && world->riderTransform()) {
        // Each horse takes a label, even one out of view, so that label i stays with horse i as
        // HideCoveredNames needs.
        for (const WorldHorseControl* control : world->horsesControlAiList()) {
            const Object& horse = control->object();
            const bool shown =
                IsBeforeCamera(horse) &&
                WorldUtil::IsCloseAndForward(*world->riderTransform(), horse, minHorseNameDist, kMaxHorseNameDist);
            Text& label = HorseLabel(used++);
            label.text = control->horse()->name;
            // Set anew each frame, which brings back names that HideCoveredNames hid on the last
            // one.
            label.object().SetActive(shown);
            if (shown) PlaceOver(label, horse, horseNameOffSet);
        }
        HideCoveredNames(_textHorseNames, *world);
    }
    // Hides the labels left over from a longer list, or all of them outside the rider state, as
    // the count is then still 0.
    for (; used < _textHorseNames.size(); ++used) SetActive(_textHorseNames[used], false);
}

// The index may be at most one past the last label, which adds a label; RefreshHorsenames counts
// up from 0 and so keeps to that. Labels are not removed, only hidden.
Text& UICanvasManager::HorseLabel(std::size_t index) {
    if (index == _textHorseNames.size()) {
        Object& copy = textHorseName->object().Clone(textHorseName->object().parent()).SetLocalScale(Vec3(1));
        Text& label = *copy.Get<Text>();
        label.fontSize = textHorseName->fontSize;  // As the display settings have it.
        _textHorseNames.push_back(label);
    }
    return *_textHorseNames[index];
}

}  // namespace Kestrune
