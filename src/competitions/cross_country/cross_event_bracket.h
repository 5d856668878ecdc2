#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "player_data/horse/horse.h"

namespace Kestrune {

/// One sample of a horse's motion.
struct CrossEventReplayReg {
    float _rotationVar = 0;
    float _speedAnimVar = 0;
    float _speedAnimator = 0;
    float _speed = 0;
    Vec3 _position;
};

struct CrossEventReplay {
    std::vector<CrossEventReplayReg> regs;
    std::vector<float> jumpTimes;
};

/// A horse's entry in one bracket. Each phase makes new entries.
struct CrossEventHorse {
    void StartReplayData();
    bool HasReplay() const { return eventReplay && !eventReplay->regs.empty(); }
    /// Keeps one sample a second at most, and 250 in all.
    void AddReplayReg(float aTime, float aSpeed, Vec3 aPos, float aAnimatorSpeed, float aSpeedVar, float aRotVar);
    void RemoveFirstReplayReg();
    /// Keeps 160 at most.
    void AddReplayJump(float aTime);
    void RemoveFirstReplayJumpReg();

    HorsePtr horse;  ///< The profile's or the catalogue's own record.
    bool isPlyerHorse = false;
    int faults = 0;
    int currentCheckpoint = 0;
    int currentPosition = 0;
    int finalPosition = 0;
    bool ended = false;   ///< It has finished the running race.
    float phaseTime = 0;  ///< Seconds, set when it finishes.
    std::optional<CrossEventReplay> eventReplay;
    float lastTimeReplayReg = 0;
};

using CrossEventHorsePtr = std::shared_ptr<CrossEventHorse>;

/// The horses that race one another, and how they came home.
struct CrossEventBracket {
    void Enter(HorsePtr horse, bool isPlayerHorse);
    CrossEventHorsePtr GetPlayerCrossEventHorse() const;
    /// Markup with one name to a line, the player's in yellow.
    std::string GetHorsesNames() const;

    std::vector<CrossEventHorsePtr> horses;
    std::vector<CrossEventHorsePtr> horseWinners;  ///< Those that go on, the best first.
    std::vector<CrossEventHorsePtr> horseLosers;
    int countEnded = 0;
};

using CrossEventBracketPtr = std::shared_ptr<CrossEventBracket>;

}  // namespace Kestrune
