#include "platform/gles/sun_shadows.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/scenery.h"
#include "engine/scene/object.h"

namespace Kestrune::Gles {
namespace {

constexpr float kTop = 300;
constexpr float kDepthRange = 420;

constexpr int kTiles = 16;  // Each way.
/// In tiles: shadows fade out at the first, and tiles out to the second are drawn ahead of need.
constexpr float kReach = 6.8f;
constexpr float kLookAhead = 7.45f;
/// A software renderer takes half a megabyte for each tile that waits its turn, and never gives it back.
constexpr int kTilesInFlight = 12;

/// The map of things that move, in shadow distances: its side, and how far ahead of the camera its middle is.
constexpr float kMovingSide = 2;
constexpr float kMovingLead = 0.7f;

struct Sizes {
    int stillTexels;
    float stillTexel;  ///< In units.
    int movingTexels;
};

Sizes SizesOf(ShadowResolution resolution) {
    switch (resolution) {
        case ShadowResolution::low: return {2048, 0.3f, 512};
        case ShadowResolution::high: return {4096, 0.2f, 1024};
        case ShadowResolution::veryHigh: break;
    }
    return {4096, 0.2f, 2048};
}

glm::ivec2 Wrapped(glm::ivec2 tile) {
    return (tile % kTiles + kTiles) % kTiles;
}

}  // namespace

SunShadows::DepthMap::DepthMap(int sideTexels, GLenum wrap, TextureUnit unit) : side(sideTexels) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void SunShadows::Update(const Camera& camera, Painter& painter, PassUniforms& pass) {
    Adopt({Scenery::revision(), camera.daylight.toSun(), camera.cullingMask, Quality::shadowResolution});
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 4);
    UpdateStill(camera, painter, pass);
    UpdateMoving(camera, painter, pass);
    glDisable(GL_POLYGON_OFFSET_FILL);

    pass.toShadow = _toShadow;
    pass.shadowLift = 1.5f * SizesOf(_setting.resolution).stillTexel;
    pass.texel = Vec4(1.f / float(_still->side), 1.f / float(_moving->side), 0, 0);
}

unsigned SunShadows::On(const Draw& draw) const {
    // Every variant of a shader takes time to compile, so a lookup is left out only where that saves much.
    if (draw.material.shading == Shading::foliage) return stillShadows | movingShadows;
    const unsigned still = stillShadows | (Quality::level >= 3 ? softShadows : 0u);
    if (draw.material.shading == Shading::water) return still | movingShadows;
    // A figure's shadow on itself would be too coarse to flatter it.
    if (!draw.joints.empty()) return still;

    const Bounds place = draw.bounds.Transformed(_toShadow);
    if (place.DistanceTo(Vec3(_centre, place.min.z)) > kReach * _tileSide) return 0;
    const bool underMoving =
        std::ranges::any_of(_movingShade, [&](const Bounds& shade) { return shade.Overlaps(place); });
    return still | (underMoving ? movingShadows : 0u);
}

void SunShadows::Adopt(const Setting& setting) {
    if (setting == _setting) return;
    const Sizes sizes = SizesOf(setting.resolution);
    if (!_still || setting.resolution != _setting.resolution) {
        _still.emplace(sizes.stillTexels, GL_REPEAT, stillShadowUnit);
        _moving.emplace(sizes.movingTexels, GL_CLAMP_TO_EDGE, movingShadowUnit);
    }
    _setting = setting;
    _slots.assign(kTiles * kTiles, std::nullopt);
    _tileSide = sizes.stillTexel * float(sizes.stillTexels / kTiles);

    const Vec3 slant = setting.toSun / setting.toSun.y;
    _toShadow = {{1, 0, 0, 0}, {-slant.x, -slant.z, -1 / kDepthRange, 0}, {0, 1, 0, 0}, {0, 0, kTop / kDepthRange, 1}};
}

void SunShadows::UpdateStill(const Camera& camera, Painter& painter, PassUniforms& pass) {
    _centre = _toShadow * Vec4(pass.eye, 1);
    const Vec2 place = _centre / _tileSide;
    std::vector<std::pair<float, glm::ivec2>> missing;
    for (int index = 0; index < kTiles * kTiles; ++index) {
        const glm::ivec2 tile = glm::ivec2(glm::round(place)) + glm::ivec2(index % kTiles, index / kTiles) - kTiles / 2;
        const float distance = Length(place - glm::clamp(place, Vec2(tile), Vec2(tile + 1)));
        if (distance < kLookAhead && SlotOf(tile) != tile) missing.emplace_back(distance, tile);
    }
    std::ranges::sort(missing, {}, &std::pair<float, glm::ivec2>::first);

    // Where the scene is new or the camera has jumped, the tiles within reach are painted at once. Those beyond, and
    // then any ahead of need, follow one in a frame.
    int painted = 0;
    for (const auto& [distance, tile] : missing) {
        if (painted > 0 && distance >= kReach) break;
        PaintTile(tile, camera, painter);
        if (painter.software() && ++painted % kTilesInFlight == 0) glFinish();
    }
    const float reach = kReach * _tileSide;
    pass.stillMap = Vec4(_centre, 1 / (kTiles * _tileSide), 1 / (reach * reach));
}

void SunShadows::PaintTile(glm::ivec2 tile, const Camera& camera, Painter& painter) {
    SlotOf(tile) = tile;
    const int texels = _still->side / kTiles;
    const glm::ivec2 corner = Wrapped(tile) * texels;
    glBindFramebuffer(GL_FRAMEBUFFER, _still->framebuffer);
    glViewport(corner.x, corner.y, texels, texels);
    glScissor(corner.x, corner.y, texels, texels);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const Mat4 toClip = ToClip((Vec2(tile) + 0.5f) * _tileSide, _tileSide);
    painter.PaintCasters({.toClip = toClip}, StillShadowCasters(camera, Frustum(toClip)));
}

void SunShadows::UpdateMoving(const Camera& camera, Painter& painter, PassUniforms& pass) {
    // The middle moves by whole texels, so that the edge of a still thing's shadow does not crawl.
    const float side = kMovingSide * Quality::shadowDistance;
    const float texel = side / float(_moving->side);
    const Vec3 ahead = pass.eye + camera.object().forward() * (kMovingLead * Quality::shadowDistance);
    const Vec2 centre = glm::round(Vec2(_toShadow * Vec4(ahead, 1)) / texel) * texel;
    pass.movingMap = Vec4(centre, 1 / side, 4 / (side * side));

    const Mat4 toClip = ToClip(centre, side);
    std::vector<Draw> casters = MovingShadowCasters(camera, Frustum(toClip));
    _movingShade.clear();
    for (const Draw& caster : casters) {
        Bounds& shade = _movingShade.emplace_back(caster.bounds.Transformed(_toShadow));
        shade.max.z = 1;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, _moving->framebuffer);
    glViewport(0, 0, _moving->side, _moving->side);
    glClear(GL_DEPTH_BUFFER_BIT);
    painter.PaintCasters({.toClip = toClip}, casters);
}

std::optional<glm::ivec2>& SunShadows::SlotOf(glm::ivec2 tile) {
    const glm::ivec2 slot = Wrapped(tile);
    return _slots[slot.y * kTiles + slot.x];
}

Mat4 SunShadows::ToClip(Vec2 centre, float side) const {
    return Compose(Vec3(-centre * (2 / side), -1), {}, {2 / side, 2 / side, 2}) * _toShadow;
}

}  // namespace Kestrune::Gles
