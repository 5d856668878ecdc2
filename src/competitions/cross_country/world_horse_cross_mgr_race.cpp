// One race, from the start grid to the next phase.

#include "competitions/cross_country/course_markers.h"
#include "competitions/cross_country/cross_mini_map.h"
#include "competitions/cross_country/cross_ui_result.h"
#include "competitions/cross_country/world_horse_cross.h"
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/core/random.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

using CrossEvent = WorldHorseCrossEvent;

constexpr int kChasePriority = 30;
constexpr int kCountDownSeconds = 5;

/// From the start marker: x to its right and z ahead of it.
Vec3 StartPlace(std::size_t slot) {
    // Two horses to a row, the second row wider. Slot 0 stands at x -3, z -12 and slot 1 at 3,
    // -12; slots 2 and 3 stand at -6 and 6, both at -24. A fifth would start a third row in the
    // lane of slot 0.
    constexpr float kLanes[] = {-3, 3, -6, 6}, kRowLength = 12;
    return {kLanes[slot % std::size(kLanes)], 0, -kRowLength * float(slot / 2 + 1)};
}

CrossMarkers MarkersBelow(const Object* parent) {
    CrossMarkers markers;
    if (!parent) return markers;
    // The order of the children is the order of the course. Children without a marker are passed
    // over, so a marker's index can differ from its place under the parent.
    for (const Object* child : parent->children()) {
        if (auto* marker = child->Get<WorldHorseCrossWp>()) markers.push_back(marker);
    }
    return markers;
}

/// Gives the index of the last sprint marker, or 0.
int Number(const CrossMarkers& markers) {
    int sprint = 0;
    for (int i = 0; i < std::ssize(markers); ++i) {
        markers[i]->index = i;
        if (markers[i]->isSprint) sprint = i;
    }
    return sprint;
}

}  // namespace

// Sets up the next race on horses that are kept from the last one, so everything that a race
// changes has to be set again here. Without a bracket for the player or a course it leaves the
// horses as they are.
void WorldHorseCrossMgr::CreateHorses() {
    playerBracket = currentEvent->GetPlayerBracket();
    if (!playerBracket || wayPointParents.empty()) return;
    // Cleared together with each entry's ended flag, since the race is over when this count equals
    // the number of horses.
    playerBracket->countEnded = 0;
    if (_playerHorseCross) _playerHorseCross->DisableOrbitCam();

    const std::size_t course = ChooseCourse();
    // The first child is the start, so a course's marker parent must have at least one child.
    const Object& start = *wayPointParents[course]->children().at(0);
    _crossWps = MarkersBelow(wayPointParents[course]);
    // A course without a fence parent simply has no fences.
    _crossFenceWps = MarkersBelow(course < fencesParents.size() ? fencesParents[course] : nullptr);
    const int sprintIndex = Number(_crossWps);

    for (std::size_t slot = 0; slot < playerBracket->horses.size(); ++slot) {
        const CrossEventHorsePtr& entry = playerBracket->horses[slot];
        entry->ended = false;
        WorldHorseCross& horse = HorseOfSlot(slot);
        // Needs _crossFenceWps of this course, which is why the markers are gathered before the
        // loop.
        CharacterControlerIgnoreFences(horse);
        if (entry->isPlyerHorse) GiveToPlayer(horse);

        const Vec3 place = StartPlace(slot);
        // The place is turned with the start marker, so the grid lies behind it whichever way it
        // faces: slot 0 is 3 to its left and 12 back.
        horse.object().SetRotation(start.rotation()).SetPosition(start.position() + start.rotation() * place);
        for (Collider* part : horse.object().GetAllInChildren<Collider>()) part->Teleported();
        horse.SetCrossMgr(*this, entry, _crossWps, _crossFenceWps, sprintIndex);
        horse.SetHorse(entry->horse, !entry->isPlyerHorse, true, place.x);
        horse.PlayIdle();
        WUI_Util::SetItems(&horse.object(), entry->horse.get(), true);
        horse.CalcAttributes(facilityData ? &*facilityData : nullptr);
        horse.SetEnabled(true);
        horse.Stop();
    }
    SetButtonsGP(true);
    UpdateHorsePlayerHud();
    SetupMiniMap(course);
}

/// A race on a course that was drawn is followed by one on the other course.
std::size_t WorldHorseCrossMgr::ChooseCourse() {
    // With fewer than two courses in one of the lists the first is raced, and the scenery is left
    // as it is.
    if (std::min({mapRoots.size(), wayPointParents.size(), fencesParents.size()}) < 2) return 0;
    int course = Random::Range(0, int(mapRoots.size()));
    // At -1 the draw stands and is remembered. If it was 0, the next race replaces its own draw
    // with 1 - 0 = 1 and sets the field back to -1, so the third race draws afresh. A remembered 2
    // or more has no counterpart, and later draws stand.
    if (_lastCenarioIndex == -1) {
        _lastCenarioIndex = course;
    } else if (_lastCenarioIndex <= 1) {
        course = 1 - std::exchange(_lastCenarioIndex, -1);
    }
    for (int i = 0; i < std::ssize(mapRoots); ++i) SetActive(mapRoots[i], i == course);
    return course;
}

WorldHorseCross& WorldHorseCrossMgr::HorseOfSlot(std::size_t slot) {
    // Slots are asked for in rising order, so the list grows by one at a time; a horse is built
    // only the first time its slot is used.
    if (slot == _listWorldHorseCross.size()) {
        _listWorldHorseCross.push_back(Object::Instantiate("RaceHorse", raceHorse).Get<WorldHorseCross>());
    }
    return *_listWorldHorseCross[slot];
}

/// A horse that does not jump goes through, and pays for it with a fault.
void WorldHorseCrossMgr::CharacterControlerIgnoreFences(WorldHorseCross& horse) const {
    auto* body = horse.object().Get<CharacterController>();
    if (!body) return;
    for (const WorldHorseCrossWp* fence : _crossFenceWps) {
        if (auto* box = fence->object().GetInChildren<BoxCollider>()) Physics::IgnoreCollision(*body, *box);
    }
}

void WorldHorseCrossMgr::GiveToPlayer(WorldHorseCross& horse) {
    _playerHorseCross = horse;
    horse.joystick = joystick;
    // Has to be set for each race, because CheckMarker clears it at the last marker and the horse
    // is used again.
    horse._autoTurn = true;
    for (VirtualCamera* camera : {_vCam, _camLowActive ? vCamLow : vCamHigh}) {
        camera->follow = camera->lookAt = horse.object();
        camera->Snap();
        horse.SetCam(camera);
    }
}

void WorldHorseCrossMgr::SetupMiniMap(std::size_t course) {
    if (!_crossMiniMap) return;
    if (!_useMiniMap) return _crossMiniMap->SetEnabled(false);
    // This runs for each race, so the old markers go before the horses are added again.
    _crossMiniMap->ResetMarkers();
    _crossMiniMap->SetWPRoot(wayPointParents[course]);
    for (const WorldHorseCross* horse : _listWorldHorseCross) {
        _crossMiniMap->AddMarker(horse->object(), !horse->isAI(), horse->wpCurrentPadding());
    }
}

void WorldHorseCrossMgr::PreparStart() {
    if (_listWorldHorseCross.size() < 2) return;
    // Cleared so that a win in the last race does not count for this one.
    _playerAdvanced = false;
    currentEvent->PreparStartEvent();
    vCamLow->priority = _camLowActive ? kChasePriority : 0;
    vCamHigh->priority = _camLowActive ? 0 : kChasePriority;
    // The opening race waits here until the instructions are closed.
    if (currentEvent->currentPhase == CrossEvent::kQuarterPhase && panelInstructions) {
        panelInstructions->SetActive(true);
    } else {
        StartRoutine(StartCountDown());
    }
}

// Shows 5 down to 1, a second each. The text is hidden after every second, but the next number
// follows in the same step, so only the last hiding is seen.
Routine WorldHorseCrossMgr::StartCountDown() {
    for (int left = kCountDownSeconds; left > 0; --left) {
        WUI_Util::SetText(textCountDown, std::to_string(left));
        SetActive(textCountDown, true);
        co_await Seconds{1};
        SetActive(textCountDown, false);
    }
    // The last second may run out in the very frame of a pause.
    while (currentEvent->eventState == ECrossEventState::paused) co_await NextFrame{};
    // Recording starts before StartEvent, so that it covers the race from its first moment.
    for (const CrossEventHorsePtr& entry : playerBracket->horses) entry->StartReplayData();
    currentEvent->StartEvent();
    ShowSignal(signalStart);
}

void WorldHorseCrossMgr::HorseEndPhase(const CrossEventHorsePtr& aCrossEventHorse) {
    if (aCrossEventHorse->isPlyerHorse) SetButtonsGP(false);
    if (aCrossEventHorse->ended || !playerBracket) return;
    aCrossEventHorse->ended = true;
    aCrossEventHorse->phaseTime = currentEvent->totalTime();
    // Counted before Place is called, because RewardPlayer takes this count as the player's place.
    ++playerBracket->countEnded;
    Place(aCrossEventHorse);
    if (playerBracket->countEnded == std::ssize(playerBracket->horses)) {
        currentEvent->eventState = ECrossEventState::ended;
        NextPhase(_playerAdvanced);
    }
    // Shown anew after each arrival. NextPhase may have moved the phase on by now, but
    // playerBracket is still the one that was raced.
    ShowPanelResult();
}

void WorldHorseCrossMgr::Place(const CrossEventHorsePtr& entry) {
    // Arrival order decides. With two winners per bracket, the first two of four horses go to the
    // winners and the other two to the losers.
    const bool goesOn = std::ssize(playerBracket->horseWinners) < currentEvent->numWinnersPerBracket;
    (goesOn ? playerBracket->horseWinners : playerBracket->horseLosers).push_back(entry);
    if (!entry->isPlyerHorse) return;

    _playerAdvanced = goesOn;
    if (currentEvent->currentPhase == CrossEvent::kFinalPhase) {
        RewardPlayer(playerBracket->countEnded);
    } else if (goesOn) {
        ShowSignal(signalWellDone);
    }
}

void WorldHorseCrossMgr::RewardPlayer(int place) {
    // Places count from 1 and there are three signals: third place takes signalsOfPlace[2], and
    // fourth gets neither signal nor prize.
    if (place > std::ssize(signalsOfPlace)) return;
    ShowSignal(signalsOfPlace[place - 1]);
    CheckPlayerPrize(place);
}

void WorldHorseCrossMgr::CheckPlayerPrize(int aPlace) {
    // The flag keeps the prize from being added twice.
    if (_crossUIResult && !std::exchange(_flagPrize, true)) _crossUIResult->AddPrize(aPlace);
}

/// Without the player, the rest of the event is decided at once.
void WorldHorseCrossMgr::NextPhase(bool aPlayerAvance) {
    // The raced bracket already has winners and is skipped. If the player goes out in the
    // quarters, the other three are drawn here, then the calls below draw both semis and the
    // final.
    for (const CrossEventBracketPtr& bracket : currentEvent->GetPhaseBrackets()) {
        if (bracket->horseWinners.empty()) CrossEvent::SimulateBracket(*bracket);
    }
    _eventCompleted = currentEvent->currentPhase == CrossEvent::kFinalPhase;
    if (_eventCompleted) return;
    // The phase goes up first, because FillNextPhaseBrackets makes the brackets of the current
    // phase.
    ++currentEvent->currentPhase;
    currentEvent->FillNextPhaseBrackets();
    if (!aPlayerAvance) NextPhase(false);
}

void WorldHorseCrossMgr::GoEndEvent() {
    if (!playerBracket) return;
    // Horses that are already home keep their places, since HorseEndPhase passes over them; the
    // last of the others closes the phase.
    for (const CrossEventHorsePtr& entry : playerBracket->horses) HorseEndPhase(entry);
}

void WorldHorseCrossMgr::ShowPanelResult() {
    if (!_crossUIResult) return;
    _crossUIResult->SetMgr(*this, _playerAdvanced);
    _crossUIResult->ShowPanelHorses(*playerBracket);
    ShowTimeAndStamina(false);
}

void WorldHorseCrossMgr::ShowSignal(const Template& signal) const {
    if (signal && overlayCanvas) Object::Instantiate("Signal", signal, overlayCanvas);
}

}  // namespace Kestrune
