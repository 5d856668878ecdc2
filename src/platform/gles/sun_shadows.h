#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/quality.h"
#include "engine/graphics/view.h"
#include "engine/scene/layers.h"
#include "platform/gles/painter.h"

namespace Kestrune::Gles {

/// The sun's shadows, in two depth maps.
///
/// Both lie in shadow space: x and y are where a point's shadow would fall at height 0, and z is its depth below the
/// highest caster. The map of things that move is small, and drawn in every frame. That of the scenery is large and
/// kept: it repeats across the world, and as the camera travels the tiles left behind are drawn anew for the way ahead.
class SunShadows {
public:
    /// Brings both maps up to date, binds them, and fills in their part of `pass`.
    void Update(const Camera& camera, Painter& painter, PassUniforms& pass);
    /// The features with which `draw` receives these shadows.
    unsigned On(const Draw& draw) const;

private:
    struct DepthMap {
        DepthMap(int sideTexels, GLenum wrap, TextureUnit unit);

        int side;
        GlTexture texture;
        GlFramebuffer framebuffer;
    };

    /// What the kept tiles were drawn for.
    struct Setting {
        int sceneryRevision = -1;
        Vec3 toSun;
        LayerMask layers = 0;
        ShadowResolution resolution = ShadowResolution::low;

        bool operator==(const Setting&) const = default;
    };

    void Adopt(const Setting& setting);
    void UpdateStill(const Camera& camera, Painter& painter, PassUniforms& pass);
    void UpdateMoving(const Camera& camera, Painter& painter, PassUniforms& pass);
    void PaintTile(glm::ivec2 tile, const Camera& camera, Painter& painter);
    std::optional<glm::ivec2>& SlotOf(glm::ivec2 tile);
    /// From the world to the square of shadow space around `centre`.
    Mat4 ToClip(Vec2 centre, float side) const;

    Setting _setting;
    Mat4 _toShadow;
    Vec2 _centre;  ///< The camera, in shadow space.
    float _tileSide = 0;
    std::optional<DepthMap> _still;
    std::optional<DepthMap> _moving;
    std::vector<std::optional<glm::ivec2>> _slots;  ///< The tile that each part of the still map holds.
    std::vector<Bounds> _movingShade;               ///< In shadow space.
};

}  // namespace Kestrune::Gles
