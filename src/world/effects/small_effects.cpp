/*
 * Holds small visual behaviours that work independently: a pulse, a cutoff by size on screen, and
 * turning toward the main camera.
 */
#include "world/effects/small_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lod_group.h"
#include "world/manager/world_util.h"

namespace Kestrune {

void FX::Update() {
    constexpr float kGrowth = 2, kFullSize = 0.8f;
    _timer += kGrowth * Time::deltaTime();
    scala += kGrowth * Time::deltaTime();
    // The timer ends the pulse, not the scale: a first pulse from 0.5 grows to about 1.3, and
    // later ones start at 0.
    if (_timer >= kFullSize) _timer = scala = 0;
    object().SetLocalScale(Vec3(scala));
}

void lod1::Start() {
    // The default of 12 gives a limit of about 0.083.
    if (Renderer* renderer = object().Get<Renderer>()) object().Add<LodGroup>().SetLevels({{1 / lodsize, {renderer}}});
}

void Billboard::Update() {
    if (const Camera* camera = Camera::main()) WorldUtil::LookY(object(), camera->object().position());
}

void BillboardSprite::Start() {
    // Drawn once per sprite, which spreads the turns of many sprites over different frames.
    _randFrame = Random::Range(10, 25);
}

void BillboardSprite::LateUpdate() {
    const Camera* camera = Camera::main();
    if (++_frame != _randFrame || !camera) return;
    _frame = 0;
    object().LookAt(alignNotLook ? object().position() + camera->object().forward() : camera->object().position());
    // Read after LookAt, so that the new yaw stays and just the pitch is dropped.
    if (const Vec3 angles = object().eulerAngles(); !alignX) object().SetRotation(Euler(0, angles.y, angles.z));
}

}  // namespace Kestrune
