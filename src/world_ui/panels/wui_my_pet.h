#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "world_ui/helpers/timed_action_panel.h"

namespace Kestrune {

class Button;
class Image;
class Text;
class VirtualCamera;
class WorldMyPet;
class WorldMyPetManager;
struct UICanvasOption;

/// Lets the player pick a pet, and cuddle it, feed it or take it for a walk.
class WUI_MyPet : public Component, public TimedActionPanel {
public:
    Ref<VirtualCamera> cameraAction, cameraFeedAction;
    Ref<Object> riderActionSpot, feedActionSpot;
    Ref<Button> btnCuddling;  ///< Its parent is hidden during an action.
    Ref<Button> btnFeeding, btnWalking, btnNext, btnPetStore;
    Ref<Image> imgHappy;
    Ref<Text> textName;
    float actionTime = 25;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    WorldMyPet* pickedPet() const;
    void OnOptionSelected(const UICanvasOption& aCavnasOption);
    void SetupButtons();
    void SetupPets(std::string_view aState, bool aSetSelectedVar);
    void SetupUI(bool aActive);
    void RefreshUI();
    void RefreshHappyBar();
    void NextPet();

    void Cuddle();
    void Feed();
    /// Puts the picked pet in its place for the action, and `camera` in charge.
    void StartAction(VirtualCamera& camera, Vec3 position, Quat rotation, std::string_view petState);
    void FinishAction();
    void StopAction();

    bool _started = false;
    bool _flagSetup = false;  ///< The pets are set up a frame after opening, when the manager has made them.
    Ref<WorldMyPetManager> _petManager;
    Ref<VirtualCamera> _currentCamera;
    Ref<Object> _originalFollow, _originalLookAt;

    bool _cuddling = false, _feeding = false;
    float _startActionTime = 0;
    float _happyToAdd = 0;  ///< What the bar shows being gained.
    Vec3 _originalPetPos;
    Quat _origialPetRot;
};

}  // namespace Kestrune
