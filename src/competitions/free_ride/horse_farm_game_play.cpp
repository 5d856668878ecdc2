/*
 * Moves a ridden horse about freely through a character controller. Each frame turns input into
 * push and speed, then updates stamina and heading, and moves last because the move uses both
 * speed and heading. Jump calls only leave an order, which the move carries out on the ground.
 * Start must have fetched the controller before a frame with a horse runs.
 */
#include "competitions/free_ride/horse_farm_game_play.h"

#include "competitions/horse_anim_helper.h"
#include "competitions/jumping/match_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "player_data/profile/profile_data.h"
#include "player_data/sound/fsounds.h"
#include "world/controls/steering.h"
#include "world/look/ui_util.h"

namespace Kestrune {
namespace {

constexpr float kTurnDegreesPerSecond = 50;
constexpr float kBrakingPerSecond = 2;

}  // namespace

void HorseFarmGamePlay::Start() {
    _controller = object().Get<CharacterController>();
    if (const HorsePtr& chosen = MatchManager::instance().horsePlayerSelected) SetupHorse(chosen);
}

void HorseFarmGamePlay::SetupHorse(HorsePtr aHorse) {
    // The parameter is empty after this move, so the lines below read the member.
    _horse = std::move(aHorse);
    _push = 0;
    _staminaCorrent = 1;
    UIUtil::SetupHorseDetailRoot(&object(), _horse.get());
    UIUtil::SetupHorseItemsRoot(&object(), _horse.get());
    UIUtil::SetJokeyDetFarmRoot(&object(), ProfileData::instance().egender());
}

void HorseFarmGamePlay::Update() {
    if (!_horse) return;
    Throttle(Input::Vertical());
    if (!isJumping()) RecoverStamina();
    Steer();
    Move();
    UpdateSound();
}

void HorseFarmGamePlay::Throttle(float input) {
    Urge(input);
    // From above zero the push stops falling at pushMin; from zero or below it may sink to
    // -pushMaximo.
    _push = std::clamp(_push, _push > 0 ? pushMin : -pushMaximo, pushMaximo);
    _speed = SpeedOfPush();
}

void HorseFarmGamePlay::ReduceSpeed() {
    if (_speed > 0) {
        _push -= kBrakingPerSecond * Time::deltaTime();
        _speed = _push * speedFator;
    }
    _speed = std::max(_speed, 0.f);
}

void HorseFarmGamePlay::RecoverStamina() {
    // Harder riding recovers more slowly: with stamina 80 and the default factor, push 10 gives
    // 0.05 a second, and a standing horse, counted as push 1, gives 0.5. A push below zero makes
    // this negative.
    const float recovery = float(_horse->stamina) / ((_push == 0 ? 1 : _push) * staminaRecuperaFator);
    _staminaCorrent = std::clamp(_staminaCorrent + recovery * Time::deltaTime(), staminaMin, staminaMax);
}

void HorseFarmGamePlay::Steer() {
    if (variableJoystick) _turn = ReadStickOrKeys(variableJoystick).x;
    if (_turn != 0) object().Rotate(kUp, _turn * kTurnDegreesPerSecond * Time::deltaTime());
}

void HorseFarmGamePlay::Move() {
    const float seconds = Time::deltaTime();
    if (_controller->grounded()) {
        // In the air the horizontal part stays as it was at take-off, so turning there does not
        // change the course.
        _direction = object().forward() * _speed + kDown * gravity * seconds;
        // An order set in the air waits for the landing. Taking off must follow the line above,
        // which would overwrite the upward speed.
        if (std::exchange(_jumpOrder, false)) TakeOff();
    } else {
        _direction.y -= gravityJump * seconds;
    }
    _controller->Move(_direction * seconds);
}

void HorseFarmGamePlay::TakeOff() {
    _direction.y = jumpSpeed;
    // The rider has an animator and a helper of their own.
    for (HorseAnimHelper* helper : object().GetAllInChildren<HorseAnimHelper>()) helper->SetJump();
    if (audioJump) audioJump->Play();
}

void HorseFarmGamePlay::Jump() {
    if (!isJumping()) setJumpOrder();
}

void HorseFarmGamePlay::SetJumpTouch() {
    if (_horse) Jump();
}

void HorseFarmGamePlay::SetJump() {
    if (Input::GetKeyDown("space")) SetJumpTouch();
}

void HorseFarmGamePlay::PlaySound(Object* aSource) {
    AudioSource* source = aSource ? aSource->Get<AudioSource>() : nullptr;
    if (source && !source->isPlaying()) source->Play();
}

void HorseFarmGamePlay::Call_Quit() {
    FSounds::instance().PlaySound(ESoundType::click);
    Scene::Load("R7 Scene_Menu");
}

}  // namespace Kestrune
