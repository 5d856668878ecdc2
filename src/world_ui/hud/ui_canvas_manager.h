#pragma once

#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "world_ui/hud/ui_canvas_option.h"

namespace Kestrune {

class AudioSource;
class CameraActions;
class Horse;
class Image;
class Text;
class UIGenericView;
class UIPanel;
class WorldMenuPoint;

/// The farm's heads-up display: its fixed buttons, the names over the horses, and the canvas options, which are
/// selected and left like a stack. Every widget is optional.
class UICanvasManager : public Component {
public:
    static inline Ref<UICanvasManager> instance;
    /// An option was selected or returned to. Options that load another scene are not announced.
    static inline Event<UICanvasOption&> onOptionSelected;

    std::deque<UICanvasOption> canvasOptions;  ///< Entries keep their addresses as more are added.
    std::vector<Ref<UIPanel>> uiPanelsAfterSkip;
    Ref<UIGenericView> riderView;
    Ref<UIGenericView> worldView;

    Ref<Button> btnSkipIntro, btnGoLive, btnRideHorse, btnEvents, btnGoFacility, btnGoFacilityFromMenu;
    Ref<Button> btnWorldPointMenu, btnCamOrbit, btnDismount, btnjump, btnSkipToAction;
    Ref<Text> horseRideName;
    Ref<Image> textDragCamPan;

    Ref<Text> textHorseName;  ///< Made from a template, since the labels are its copies.
    float minHorseNameDist = 6;
    float horseNameOffSet = 0.2f;

    Ref<Button> btnSong;
    Ref<Image> imgSong;
    Sprite spriteSongOn, spriteSongOff;
    Ref<AudioSource> songAudio;

    // Canvas options.

    /// Shows the option, or loads the scene that it stands for.
    void SelectCanvasOption(UICanvasOption& aOp);
    void SelectCanvasOptionById(EUIOptionId aOptionId);
    /// False when there is nothing to go back to.
    bool ReturnToPriorOption();
    void SetPrioityForCurrentCam();
    /// Gives the priority of the option's camera, or 0 without one.
    int HideCurrentOption();
    void ShowCurrentOpton();

    // The menu point that the rider faces.

    void SetCurrentWorldMenuPoint(WorldMenuPoint* aWMP);
    WorldMenuPoint* GetCurrentWorldMenuPoint() const { return _currentWorldMenuPoint; }
    void CloseCurrentWorldMenuPoint();
    void SetWorldMenuPointActive(bool aActive);

    // For the world manager.

    void SetActiveRiderView(bool aActive);
    void SetActiveWorldView(bool aActive);
    void SetActiveDismountBtn(bool aActive);
    void SetActiveJumpBtn(bool aActive);
    void SetActiveSkipToActionBtn(bool aActive);
    void SetHorseRideName(const Horse* aHorse);

    void RefreshTextDrag();
    void SkipIntro();
    void OnEnterLasCameraAction();
    void SetBtnMyPetText();

    void OnEnable() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetupOptions();
    void ShowOption(UICanvasOption& option);
    void RefreshWorldMenuPointPos();
    void RefreshHorsenames();
    Text& HorseLabel(std::size_t index);

    // ui_canvas_manager_buttons.cpp
    void SetupButtons();
    void ToggleSong();
    void SkipToAction();

    std::vector<Ref<Text>> _textHorseNames;
    UICanvasOption* _selectedCanvasOption = nullptr;
    Ref<CameraActions> _cameraActions;
    Ref<WorldMenuPoint> _currentWorldMenuPoint;
    Ref<Button> _btnMyPet;
    bool _flagFirstUpdate = true;
};

}  // namespace Kestrune
