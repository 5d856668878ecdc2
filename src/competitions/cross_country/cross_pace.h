#pragma once

namespace Kestrune {

class Horse;
struct FacilityBonus;

/// What the tip light tells the player about the throttle.
enum class PaceTip { tooSlow = 0, inBand = 1, tooFast = 2 };

/// The race model of one horse: its attributes give it a top speed and a band of speeds that it can hold for ever.
/// A throttle above the band drains stamina, which lowers the top speed; one below the band wins stamina back.
/// Speeds are units a second.
class CrossPace {
public:
    float maxSpeed = 70;  ///< The top speed of a horse with the lowest attributes.
    float acceleration = 10;
    float deAcceleration = 10;
    float _impactConfToImpulse = 0.14f;
    float _impactImpulseToSpeedMax = 0.24f;
    float _limitSpeedBasic = 0.75f;  ///< The band's lower end, as a share of the top speed.
    float _impactStaminaToLimitMin = 0.1f;
    float _impactMindToLimitMax = 0.05f;
    float _impactSpeedStamina = 0.3f;  ///< The share of the top speed that hangs on stamina.
    float _staminaRecovery = 0.09f;    ///< A second, with the throttle shut.

    /// 0 at the lowest attribute and 1 at the highest, and more beyond it.
    static float GetAttrNormalizadoByMin(float attribute);

    /// Makes a fresh horse of it, at a stand.
    void Rest();
    void CalcForPlayer(const Horse& horse, const FacilityBonus& bonus);
    /// Draws the rival's form of the day, a slightly lower band and a first throttle.
    void CalcForRival(Horse& horse);

    // Each of these takes one frame.
    void UpdateStamina();
    /// Moves the throttle by `drive`, in -1..1, and the speed toward it.
    void Drive(float drive);
    /// A rival picks a throttle now and then, and opens it fully a while after the sprint marker.
    void DriveRival();
    /// A rival beyond the course.
    void Coast();

    /// Gives true the first time in a race.
    bool PassSprintMarker();
    void TakeFault();
    /// Shuts the throttle.
    void PullUp() { _speedTarget = 0; }

    float currentSpeed = 0;
    float normalisedSpeed() const { return currentSpeed / maxSpeed; }
    float currentStamina() const { return _currentStamina; }
    float speedTarget() const { return _speedTarget; }
    float maxSpeedCalc() const { return _maxSpeedCalc; }
    float speedLimitMin() const { return _speedLimitMin; }
    float speedLimitMax() const { return _speedLimitMax; }
    PaceTip GetTip() const;

private:
    void CalcBand(const Horse& horse, const FacilityBonus& bonus);
    void FinishBand();
    /// The top speed that the present stamina allows.
    float impactedSpeedMax() const;

    float _maxSpeedCalc = 70;
    float _speedLimitMin = 0;
    float _speedLimitMax = 0;
    float _currentStamina = 1;  ///< 0.1..1
    float _speedTarget = 0;     ///< The throttle.

    float _lastTimeAIChangePush = 0;
    float _aiTimeToStartSprint = 0;
    float _timeSprintOn = 0;  ///< When it passed the sprint marker; 0 before.
};

}  // namespace Kestrune
