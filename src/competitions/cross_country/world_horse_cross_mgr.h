#pragma once

#include <array>
#include <optional>
#include <vector>

#include "competitions/cross_country/world_horse_cross_event.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {

class Button;
class CrossMiniMap;
class CrossUIResult;
class Image;
class Joystick;
class Text;
class UIPanel;
class VirtualCamera;
class WorldHorseCross;
class WorldHorseCrossWp;

/// Runs the cross-country scene: brackets, then a race, then its result, three times over. It finds the result screen
/// and the minimap on its own object. Horse, courses and cameras must be set; any widget may be left out.
class WorldHorseCrossMgr : public Component {
public:
    /// Set before the scene is loaded.
    static inline CrossEventPtr currentEvent;

    Template raceHorse;  ///< Builds a `WorldHorseCross`.
    /// For each course: its scenery, the parent of its markers (the first is the start) and that of its fences.
    std::vector<Ref<Object>> mapRoots, wayPointParents, fencesParents;
    Ref<VirtualCamera> _vCam, vCamLow, vCamHigh;
    WorldFacilitiesConfig* facilitiesConfig = nullptr;
    bool _useMiniMap = true;

    // The brackets screen. Each bracket's text sits on an image, whose sprite marks the player's bracket.
    Ref<Object> panelBrackets;
    Ref<Text> textPhase;
    std::array<Ref<Text>, 4> textBacket_Q;
    std::array<Ref<Text>, 2> textBacket_Semi;
    Ref<Text> textBacket_FInal;
    Ref<Button> btnPlay, btnContinue, btnQuit;
    Ref<UIPanel> panelBonus;
    Ref<Object> panelPrize, panelWinner;
    Ref<Text> textCost, textPrize, textWinner;
    bool camLowIsDefaut = true;
    Ref<Button> btnCamLow, btnCamHigh;
    Sprite optinOnSprite, optinOffSprite;

    // The race.
    Ref<Object> panelRace;    ///< Shown whenever the brackets are not.
    Ref<Object> panelRiding;  ///< Shown with the three riding buttons, until the player is home.
    Ref<Button> btnJump, btnPush, btnEasy;
    Ref<Joystick> joystick;
    Ref<Button> btnCamOrbit;  ///< Shown with the stick, once the player is home.
    Ref<Button> btnQuitGP;
    Ref<Object> panelInstructions;
    Ref<Button> btnCloseInstructions;
    Ref<Text> textCountDown, textPlayerTime;
    Ref<Image> imgSpeed, imgStamina, imgLimit, imgTip;
    Sprite spriteTipGreen, spriteTipBlue, spriteTipRed;  ///< Below the band, inside it and above it.
    Ref<Object> overlayCanvas;
    Template signalStart, signalSprint, signalWellDone;
    std::array<Template, 3> signalsOfPlace;

    void ShowBrackets(bool aPlyerAvance);
    /// Takes the entry cost before the first race.
    void GoPlay();
    /// A horse crossed the finish line. Only its first crossing counts.
    void HorseEndPhase(const CrossEventHorsePtr& aCrossEventHorse);
    /// Ends the race at once, in the order of the bracket.
    void GoEndEvent();
    void ShowSprintSignal();
    /// Takes effect with the next race.
    void SetCamLow(bool aCamLow);
    /// Stores the choice, which no race reads: the player's horse turns by itself up to the last marker all the same.
    void SetAutoTurn(bool aAutoTurn);
    void SetButtonsGP(bool aPlayingFase);
    void StarReplay() {}
    void PlayFaultSound() {}

    WorldHorseCross* playerHorseCross() const { return _playerHorseCross; }

    void Start() override;
    void Update() override;

private:
    void ShowBracketNames();
    void MovePlayerBracktBG();
    void CheckPanelPrize();
    void CheckPanelWinner();
    void HideBrackets();

    // world_horse_cross_mgr_race.cpp
    void CreateHorses();
    std::size_t ChooseCourse();
    WorldHorseCross& HorseOfSlot(std::size_t slot);
    void CharacterControlerIgnoreFences(WorldHorseCross& horse) const;
    void GiveToPlayer(WorldHorseCross& horse);
    void SetupMiniMap(std::size_t course);
    void PreparStart();
    Routine StartCountDown();
    void Place(const CrossEventHorsePtr& entry);
    void RewardPlayer(int place);
    void CheckPlayerPrize(int aPlace);
    void NextPhase(bool aPlayerAvance);
    void ShowPanelResult();
    void ShowSignal(const Template& signal) const;

    // world_horse_cross_mgr_controls.cpp
    void SetupOptions();
    void RefreshOptions();
    void UpdateHorsePlayerHud();
    void ShowTimeAndStamina(bool shown);
    void QuitFromBrackets();
    void QuitFromRace();
    void OnConfirmQuit(bool aConfirm);

    std::optional<WorldFacilityData> facilityData;
    Ref<CrossMiniMap> _crossMiniMap;
    Ref<CrossUIResult> _crossUIResult;
    std::vector<Ref<WorldHorseCrossWp>> _crossWps, _crossFenceWps;
    std::vector<Ref<WorldHorseCross>> _listWorldHorseCross;  ///< By start place, kept from race to race.
    Ref<WorldHorseCross> _playerHorseCross;
    CrossEventBracketPtr playerBracket;
    int _lastCenarioIndex = -1;  ///< The course that was drawn for the last race; -1 when the next is to be drawn.
    bool _camLowActive = true;
    bool _playerAdvanced = false;
    bool _eventCompleted = false;
    bool _flagCheckCoins = false;
    bool _flagPrize = false;
};

}  // namespace Kestrune
