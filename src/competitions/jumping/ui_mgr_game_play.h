#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "player_data/horse/horse.h"

namespace Kestrune {

class Button;
class HorseJumpGamePlay;
class Image;
class RectTransform;
class Text;
struct MatchEvent;
namespace KestFab {
struct ExecuteCloudScriptResult;
struct PlayFabError;
}  // namespace KestFab

/// The screen of a jump scene: it puts up the course of `MatchManager::currentEvent`, shows the run that is on and
/// the standings between runs, and settles the player's result, once.
class UIMgr_GamePlay : public Component {
public:
    static constexpr Color kPlayerColor = Color::Hex(0x7df06a), kQualifiedColor = Color::Hex(0xffdd4a);

    Ref<Image> staminaBar;
    Ref<Image> pushMarker;  ///< Travels the stamina bar's full width, from its middle.
    Ref<Text> faultText, timeText;
    /// Holds, at any depth: rows "horse1" onward with "txtName", "txtFaults" and "txtTime"; "txtTitle", "txtSub" and
    /// "txtMsg"; "BtnWatch", "BtnSimulate", "BtnPlay" and "BtnQuit".
    Ref<RectTransform> panelHorses;
    Ref<Image> imageCup;
    Sprite textureFirst, textureSecond, textureThird;
    Ref<Object> gem1, gem3, gem5;  ///< The rewards of the third, second and first place.
    Ref<Object> camPlayer, camAi;

    void Call_Watch();
    void Call_Simulate();
    void Call_Play();
    void Call_Quit();

    /// Finds the courses of the current event, and switches the scene's other event off.
    void SetupEvent();
    /// Puts up the course of the present phase and stands the horse at its start.
    void SetupCurso();

    /// Settles the player's result, the first time it is called.
    void CallRaceDone();
    /// Applies the result to the profile without the backend, and counts it for the next login.
    void RaceDoneOff();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    /// What the Play button does.
    enum class EPlayMode { playMyTurn = 1, skipToResult = 2, nextPhase = 3 };

    static MatchEvent& event();

    void ShowRun();
    void ShowPanel(bool shown);
    void UseCamera(bool rivals);

    // The standings.
    void SetHorsesPanel();
    void FillRows();
    void SetupButtons();
    void SetupInfo();
    /// Shows the cup of a place on the podium, and gives the words that go with it.
    std::string Congratulate(int place);
    void SetText(Object* aParent, std::string_view aName, std::string aText, bool aIsPlayer = false,
                 bool aDestaque = false);

    // The settlement.
    void OnRaceDoneReturn(const KestFab::ExecuteCloudScriptResult& result);
    void OnRaceDoneError(const KestFab::PlayFabError& error);
    void ShowGemsAndSave();

    Ref<HorseJumpGamePlay> _horseJumpGamePlay;
    Ref<Button> _btnWatch, _btnSimulate, _btnPlay, _btnQuit;
    float _staminaMaxWidth = 0;
    HorsePtr _nextHorseAi;  ///< The rival on offer.
    bool _needRefreshPanel = true;
    EPlayMode _numFunc = EPlayMode::playMyTurn;
    std::optional<Color> _orignialTextColor;
    Ref<Object> _gemToShow;
    float _showGemStartTime = 0;
    bool _raceDoneCalled = false;
};

}  // namespace Kestrune
