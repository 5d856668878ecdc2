/*
 * Moves, ages and gives off the particles of one system, once a frame. Enabling lists the system
 * among the active ones. Each late update first carries the living on and drops the old, then,
 * while playing, pays out the births that are due. Disabling drops all particles at once, which
 * stopping alone does not.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/active_list.h"
#include "engine/scene/object.h"

namespace Kestrune {

void ParticleSystem::Play() {
    // Only a fresh start resets the trail; a second call while playing would cut off the way
    // covered since the last update.
    if (!_playing) _lastPosition = object().position();
    _playing = true;
}

void ParticleSystem::OnEnable() {
    ActiveList<ParticleSystem>::Add(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    ActiveList<ParticleSystem>::Remove(this);
    _particles.clear();
    Stop();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::deltaTime();
    for (Particle& particle : _particles) {
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds / lifetime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
    if (!_playing) return;

    // Births are spread along the way that the object came, or a fast one would leave clumps.
    const Vec3 position = object().position();
    // The fraction carries over: at a rate of 20 and frames of 0.02 seconds, 0.4 falls due each
    // time, so the third frame emits one and keeps 0.2.
    for (_due += rate * seconds; _due >= 1; --_due) Emit(Lerp(_lastPosition, position, _random.Value()));
    _lastPosition = position;
}

void ParticleSystem::Emit(Vec3 around) {
    const auto anyWay = [&] {
        return Vec3{_random.Range(-1.f, 1.f), _random.Range(-1.f, 1.f), _random.Range(-1.f, 1.f)};
    };
    const Quat rotation = object().rotation();
    _particles.push_back({.position = around + rotation * (anyWay() * area / 2.f),
                          .velocity = rotation * velocity + anyWay() * scatter,
                          .size = _random.Range(0.7f, 1.3f),
                          .roll = _random.Range(-mostRoll, mostRoll)});
}

}  // namespace Kestrune
