/*
 * Turns lists of draws into GL calls, one pass at a time. Begin uploads what the pass shares and
 * packs the instances of all its draws into one buffer. PaintSurfaces and PaintCasters then walk
 * the same list in the same order, keeping a running index into that buffer, and Submit picks the
 * shader variant, sets its uniforms and draws. Meshes and textures come through the store. The
 * methods leave GL state behind, so each sets the depth test it needs, and those that turn
 * blending on turn it off at their end.
 */
#include "platform/gles/painter.h"

#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/quality.h"

namespace Kestrune::Gles {
namespace {

using Sampling = GpuStore::Sampling;

/// A software renderer shades vertices on this thread and pixels on others, which only begin at a flush.
constexpr int kTrianglesBetweenFlushes = 10000;
// A figure counts as close up while one unit at its distance covers more pixels than this.
constexpr float kCloseUpPixelsPerUnit = 60;

/// A herd's coats would fill the memory, so below high detail only a figure seen close up has its whole texture.
GpuStore::Size SizeFor(const Draw& draw, bool closeUp) {
    return draw.joints.empty() || closeUp || Quality::level >= 3 ? GpuStore::Size::whole : GpuStore::Size::reduced;
}

// Holds what changes a draw's outline, so that the surface and shadow passes bend, cut and sway it
// alike.
unsigned ShapeFeatures(const Draw& draw) {
    return (draw.joints.empty() ? 0u : skinned) | (draw.material.alpha == Alpha::cutout ? cutout : 0u) |
           (draw.material.shading == Shading::foliage ? foliage : 0u);
}

// At most one of unlit, water, ground and sheen is chosen, because their shader blocks do not
// combine: SHEEN and WATER, for one, fill `vToEye` differently.
unsigned SurfaceFeatures(const Draw& draw) {
    const Material& material = draw.material;
    const unsigned features = ShapeFeatures(draw) | (material.alpha == Alpha::blend ? blend : 0u);
    if (material.shading == Shading::unlit) return features | unlit;
    if (material.shading == Shading::water) return features | water;
    if (material.shading == Shading::ground && material.detailTexture) return features | ground;
    return features | (material.sheen > 0 ? sheen : 0u);
}

// Alpha has its own factors so that a covered target stays covered: 0.5 painted over 1 gives 0.5 +
// 1 * 0.5 = 1, not 0.75. Depth is not written while blending, so blended draws do not hide what is
// drawn behind them later. The mask also governs depth clears, so it must be switched back.
void EnableBlending(bool on) {
    Enable(GL_BLEND, on);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!on);
}

}  // namespace

Painter::Painter() {
    // Needs a current GL context. Both names are those of Mesa's software rasterizers.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Painter::PaintSurfaces(const PassUniforms& pass, int height, std::span<const Draw> draws,
                            const ShadowsOn& shadowsOn) {
    Begin(pass, draws);
    // A software renderer pays for blending two levels of a texture with another fetch, over most of the screen.
    const Sampling sampling = Quality::level >= 3 && !_software ? Sampling::smooth : Sampling::surface;
    // For a perspective view, the length of the matrix's second row is 1 / tan(half the vertical
    // angle). With a zoom of 2 and a height of 1080, `closeUp` is 2 * 540 / 60 = 18 units.
    const float zoom = Length(Vec3(glm::transpose(pass.toClip)[1]));
    const float closeUp = zoom * float(height) / 2 / kCloseUpPixelsPerUnit;
    int flushedAt = stats.triangles;
    std::size_t firstInstance = 0;
    for (const Draw& draw : draws) {
        const Material& material = draw.material;
        unsigned features = SurfaceFeatures(draw);
        const bool sky = material.shading == Shading::sky;
        // An empty function counts as false, so a pass may go without shadows. Unlit draws must
        // not get these features, as their shader has no normal to lift the shadowed point along.
        if (shadowsOn && !sky && !(features & unlit)) features |= shadowsOn(draw);

        EnableBlending(features & blend);
        store.Bind(mainUnit, material.mainTexture, sampling, SizeFor(draw, draw.distance < closeUp));
        if (features & ground) store.Bind(detailUnit, material.detailTexture, sampling);
        Submit(draw, sky ? Shader::sky : Shader::surface, features, firstInstance);
        firstInstance += draw.instances.size();

        if (_software && stats.triangles - flushedAt > kTrianglesBetweenFlushes) {
            glFlush();
            flushedAt = stats.triangles;
        }
    }
    EnableBlending(false);
}

bool Painter::Prepared(const Draw& draw) {
    // Asked before the detail picture and kept, so that a main picture still being decoded does
    // not stop the other from being asked for.
    const bool main = store.Prepare(draw.material.mainTexture, SizeFor(draw, false));
    return (!(SurfaceFeatures(draw) & ground) || store.Prepare(draw.material.detailTexture)) && main;
}

void Painter::PaintCasters(const PassUniforms& pass, std::span<const Draw> draws) {
    Begin(pass, draws);
    std::size_t firstInstance = 0;
    for (const Draw& draw : draws) {
        // Only a cut-out caster reads its texture, to find its holes.
        if (draw.material.alpha == Alpha::cutout) {
            store.Bind(mainUnit, draw.material.mainTexture, Sampling::surface, SizeFor(draw, false));
        }
        if (draw.material.alpha != Alpha::blend) Submit(draw, Shader::caster, ShapeFeatures(draw), firstInstance);
        // Moves on past skipped draws too, since Begin packed their instances as well: after draws
        // of 3 and 2 instances the next starts at 5.
        firstInstance += draw.instances.size();
    }
}

void Painter::Begin(const PassUniforms& pass, std::span<const Draw> draws) {
    _programs.BeginPass(pass);
    std::vector<Instance> instances;
    for (const Draw& draw : draws) instances.insert(instances.end(), draw.instances.begin(), draw.instances.end());
    Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void Painter::Submit(const Draw& draw, Shader shader, unsigned features, std::size_t firstInstance) {
    const Material& material = draw.material;
    const Programs::Program& program = _programs.Use(shader, features);
    // Goes to the program in use, so it must follow `Use`.
    glUniform4f(program.material, material.mainTextureOffset.x, -material.mainTextureOffset.y, material.sheen,
                material.detailTiling);
    // The feature is set only where there are joints, so the first exists. The shader's array
    // holds 64.
    if (features & skinned)
        glUniformMatrix3x4fv(program.joints, GLsizei(draw.joints.size()), false, &draw.joints[0][0].x);
    Enable(GL_CULL_FACE, !material.doubleSided);

    store.Bind(draw.mesh);
    // Attribute pointers are kept in the bound vertex array and refer to the buffer bound at that
    // moment, so the mesh comes first and the instances second. They are set again for each draw,
    // moved on to its first instance.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    const std::size_t start = firstInstance * sizeof(Instance);
    Feed(aTint, 4, GL_FLOAT, false, sizeof(Instance), start + offsetof(Instance, color));
    for (GLuint row = 0; row < 3; ++row) {
        Feed(aMatrix + row, 4, GL_FLOAT, false, sizeof(Instance), start + row * sizeof(Vec4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(draw.part.indexCount), GL_UNSIGNED_INT,
                            Offset(draw.part.firstIndex * sizeof(GLuint)), GLsizei(draw.instances.size()));
    ++stats.drawCalls;
    stats.triangles += int(draw.part.indexCount / 3 * draw.instances.size());
}

void Painter::PaintSmoothed(GLuint texture, Vec2 screenSize) {
    _programs.BeginPass({.texel = Vec4(1.f / screenSize, 0, 0)});
    _programs.Use(Shader::smoothing);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0 + mainUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Without a sampler object, the texture's own filtering applies.
    glBindSampler(mainUnit, 0);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void Painter::PaintOverlay(const Overlay& overlay, Vec2 screenSize) {
    if (overlay.indices.empty()) return;
    _programs.BeginPass({.toClip = glm::ortho(0.f, screenSize.x, 0.f, screenSize.y)});
    _programs.Use(Shader::overlay);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    EnableBlending(true);

    using Corner = Overlay::Vertex;
    // The index buffer's binding belongs to the vertex array, so the array is bound before the
    // indices are filled.
    glBindVertexArray(_overlayArray);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _overlayIndices, overlay.indices, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, _overlayVertices, overlay.vertices, GL_STREAM_DRAW);
    Feed(0, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    Feed(1, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    Feed(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));

    for (const Overlay::Batch& batch : overlay.batches) {
        const glm::ivec2 min(glm::round(glm::clamp(batch.clip.min, Vec2(0), screenSize)));
        // Held to at least `min`, as glScissor refuses a negative size: a clip from 10 to 8
        // becomes 10 to 10 and shows nothing.
        const glm::ivec2 max(glm::round(glm::clamp(batch.clip.max(), Vec2(min), screenSize)));
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        store.Bind(mainUnit, batch.texture, Sampling::widget);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(GLuint)));
        ++stats.drawCalls;
        stats.triangles += int(batch.indexCount / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    EnableBlending(false);
}

}  // namespace Kestrune::Gles
