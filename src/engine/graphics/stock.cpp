/*
 * Builds the engine's own meshes and pictures in function statics, so each is made at the first
 * call and then kept until the program ends. Callers get a reference to the one shared pointer.
 */
#include "engine/graphics/stock.h"

#include "engine/core/assets.h"

namespace Kestrune::Stock {
namespace {

template <class Fill>
MeshPtr Built(const Fill& fill) {
    MeshBuilder builder;
    fill(builder);
    return builder.Finish();
}

}  // namespace

const MeshPtr& Card() {
    static const MeshPtr card = Built([](MeshBuilder& builder) {
        for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            builder.Add({{uv.x - 0.5f, 0.5f - uv.y, 0}, -kForward, uv});
        }
        builder.Quad(0, 1, 2, 3);
    });
    return card;
}

const MeshPtr& Cube() {
    static const MeshPtr cube = Built([](MeshBuilder& builder) { builder.Box({}, Vec3(1)); });
    return cube;
}

const MeshPtr& Ball() {
    static const MeshPtr ball = Built([](MeshBuilder& builder) { builder.Sphere({}, 1); });
    return ball;
}

// Nine rings of 33 vertices, from straight down to straight up. The last vertex of a ring lies on
// the first but has its own u, 2 in place of 0, so the picture does not run backward across the
// seam.
const MeshPtr& SkyDome() {
    constexpr int kSegments = 32;
    constexpr float kCloudTop = 45;  // Degrees; the picture of the clouds goes twice round, from the horizon to here.
    static const MeshPtr dome = Built([](MeshBuilder& builder) {
        for (float elevation : {-90.f, 0.f, 3.f, 7.f, 13.f, 21.f, 32.f, kCloudTop, 90.f}) {
            for (int segment = 0; segment <= kSegments; ++segment) {
                const float turn = float(segment) / kSegments;
                // v is near 1 at the horizon, about 0.53 at 21 degrees and near 0 at 45. Below and
                // above that range it is held at its limit.
                const Vec2 uv(2 * turn, std::clamp(1 - elevation / kCloudTop, 0.004f, 0.996f));
                const int last = builder.Add({.position = Euler(-elevation, 360 * turn, 0) * kForward, .uv = uv});
                // The first ring has none below it to join. From the second on, `last - kSegments
                // - 1` is the vertex straight below: 34 joins 33, 0 and 1.
                if (last > kSegments && segment > 0)
                    builder.Quad(last - 1, last, last - kSegments - 1, last - kSegments - 2);
            }
        }
    });
    return dome;
}

const TexturePtr& Clouds() {
    static const TexturePtr clouds = Texture::Load("sky/clouds");
    // A missing file leaves the static empty, so it is looked for once and every call throws.
    if (!clouds) throw AssetError("textures/sky/clouds.png", "is missing");
    return clouds;
}

const TexturePtr& Puff() {
    constexpr int kSize = 64;
    static const TexturePtr puff = [] {
        Pixels pixels{kSize, kSize};
        for (int index = 0; index < kSize * kSize; ++index) {
            // The middle of the pixel, from -1 to 1 each way. The outermost pixels lie at 0.984,
            // beyond the widest rim of 0.98, so the puff is clear before the picture ends.
            const Vec2 at = (Vec2(index % kSize, index / kSize) + 0.5f) * (2.f / kSize) - 1.f;
            const float rim = 0.88f + 0.1f * std::sin(5 * at.x + 1) * std::sin(4 * at.y + 2);
            pixels.rgba.insert(pixels.rgba.end(),
                               {255, 255, 255, std::uint8_t(255 * SmoothStep(rim, 0.1f, Length(at)))});
        }
        return Texture::FromPixels(std::move(pixels));
    }();
    return puff;
}

}  // namespace Kestrune::Stock
