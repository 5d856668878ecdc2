#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/texture.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Kestrune {

/// Gives off soft puffs that face the camera, stay behind in the world and fade: dust, spray, foam.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;   ///< 0..1
        float size = 1;  ///< Its own share of the system's sizes.
        float roll = 0;
    };

    bool playOnAwake = false;
    float rate = 20;  ///< Particles a second.
    float lifetime = 1;
    Vec3 area;               ///< The size of the box around the object in which they appear.
    Vec3 velocity{0, 2, 0};  ///< At birth, in the object's directions.
    float scatter = 1;       ///< Random speed added along each axis.
    float gravity = 0;       ///< Units a second squared, downward.
    float startSize = 1;
    float endSize = 3;
    float mostRoll = 180;  ///< Degrees from upright, either way.
    Color color;
    TexturePtr texture;  ///< None is a soft round puff.

    void Play();
    /// Gives off no more; those in the air live on.
    void Stop() { _playing = false; }
    bool isPlaying() const { return _playing; }

    std::span<const Particle> particles() const { return _particles; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Emit(Vec3 around);

    std::vector<Particle> _particles;
    RandomSource _random{1};
    Vec3 _lastPosition;
    float _due = 0;
    bool _playing = false;
};

}  // namespace Kestrune
