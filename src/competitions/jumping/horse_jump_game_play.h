#pragma once

#include <vector>

#include "competitions/jumping/guide_trail.h"
#include "competitions/jumping/jump_height.h"
#include "competitions/jumping/simulated_runs.h"
#include "competitions/pushed_horse.h"
#include "engine/math/math.h"
#include "player_data/horse/horse.h"

namespace Kestrune {

class Text;
struct WorldFacilitiesConfig;

/// The one horse of a jump scene, dressed anew for each run. It follows the course by itself; the player, or the
/// computer for a rival, gives the pace and the moment of each jump.
class HorseJumpGamePlay : public PushedHorse {
public:
    bool useMk8Model = true;  ///< The model is built like the farm's horses, not like the menus'.
    WorldFacilitiesConfig* facilitiesConfig = nullptr;  ///< What is built of it improves every horse of the match.
    JumpTuning playerJump, rivalJump;
    float staminaImpactFator = 1.5f;
    float pushMinAI = 30;  ///< The least push that a rival aims for, and the one it returns to after a fault.
    // The shares of the jump animation at which the arc tops out, begins to fall and ends.
    float normalizedApice = 0.27f, normalizedDescida = 0.38f, normalizedDescidaFinal = 0.79f;
    float staminaMin = 0.2f, staminaMax = 1;
    float staminaRecuperaFator = 150;  ///< Divides the recovery.
    float distForAiJump = 50;          ///< A waypoint this near gives way to the next. Drawn anew at every jump.
    Ref<Text> textAttrOld, textAttr, textJumpAltura;  ///< For designers.
    bool controlTurn = false;                         ///< The player steers, along `guideTrail`.
    GuideTrail guideTrail;

    /// Whose run is on, or was last ridden or simulated.
    const HorsePtr& horse() const { return _horse; }
    /// 1 when fresh.
    float staminaCorrent() const { return _staminaCorrent; }

    /// The route is every active object below `aRoot`, in order; it needs two at least.
    void ConfigurateWayPoints(Object& aRoot);
    /// Stands the horse at the start.
    void ConfigurateHorsePosition();

    /// The player's run, whose clock starts at the first push.
    void SetupHorse(HorsePtr aHorse);
    /// A rival's run, which starts at once.
    void SetupHorseAI(HorsePtr aHorse);
    /// Draws a rival's result without a ride.
    void SimulateHorse(HorsePtr aHorse);
    /// The same for the run that is on.
    void SkipHorse();
    /// Draws every result still missing, and ranks the phase.
    void SkipToResults();
    /// Adds a drawn result to the horse's record as it stands. With `endRun` the match moves on.
    void Simulate(HorsePtr horse, bool endRun);
    /// Keeps the time, completes the run at its last fence, and hands over a little later.
    void ControleProva(bool simulated);

    /// Takes the attributes of this run from the horse and the built facilities.
    void CalcAttributes();
    /// Shows the rider of that gender, in the player's look or, for a rival, a random one.
    void SetRider(int gender, bool rival);
    /// Draws the push that a rival aims for.
    void SetRndPush();

    /// One frame of more (above 0) or less push.
    void SetPushTouch(int aValue);
    void SetJumpTouch();
    /// Applies the arc of the jump once more, for an animation event.
    void ProceedJump();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr float kNever = kInfinity;

    HorseEventData& run() const { return *_horse->eventData; }
    /// Calls `use` for the body's animation driver and for the others that are running.
    template <class Use>
    void ForEachAnimHelper(const Use& use);

    // Riding.
    void SetPush(float input);
    void ReduceSpeed();
    void MoveHorse();
    void NavigateTowardsWaypoint();
    void AimAtWaypoint(std::size_t index);
    void SetHeight(float y);
    void RecoverStamina();
    void TryJump();
    void Jump(bool rival);
    /// Draws the height of a jump, before a rival's additions, and shows it to designers.
    float Jump3(bool rival);
    void ReactToFaults();

    // Runs.
    void BeginRun(HorsePtr horse, bool rival);
    void StandAtStart();
    void CollectAnimHelpers();
    void Dress(bool rival);

    HorsePtr _horse;
    bool _AIisPLaying = false;
    RunAttributes _attributes;
    float _staminaCorrent = 1;
    float _pushTarget = 0;  ///< Of a rival.
    int _lastnumFaults = 0;
    float _timeToNextHorse = kNever;
    SimulatedRuns _simulatedRuns;

    std::vector<Ref<Object>> _waypoints;
    std::size_t _currentWaypoint = 0;
    Vec3 _targetPoint;
    Vec3 _posOriginal;
    Quat _rotOriginal;
    float _yOriginal = 0;  ///< Of the ground.

    bool _needCheckY = true;
    float _saltoAltura = 0;  ///< The height of this jump.
    float _timeToJump = kNever;
    bool _nextIsDuplo = false;
    float _timeMinToNextPlayerJump = 0;

    std::vector<Ref<HorseAnimHelper>> _animHelpersAux;
    Ref<Object> _riderMounted, _f_RiderMounted;
    Ref<Object> _aplausosObject, _aplausosObject2;  ///< For a good run, and for a poor one.
};

}  // namespace Kestrune
