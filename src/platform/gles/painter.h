#pragma once

#include <functional>
#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_device.h"
#include "platform/gles/gpu_store.h"

namespace Kestrune::Gles {

/// Issues the draw calls of one pass into whatever framebuffer is bound, and counts them.
class Painter {
public:
    /// The shadow features that a draw needs.
    using ShadowsOn = std::function<unsigned(const Draw&)>;

    Painter();

    /// Whether the processor does the drawing, for want of a graphics card.
    bool software() const { return _software; }

    /// `height` is that of the view, in pixels.
    void PaintSurfaces(const PassUniforms& pass, int height, std::span<const Draw> draws,
                       const ShadowsOn& shadowsOn = {});
    /// Whether the pictures that a draw far off needs are ready; those that are not are decoded on another thread.
    bool Prepared(const Draw& draw);
    /// Depth alone.
    void PaintCasters(const PassUniforms& pass, std::span<const Draw> draws);
    /// Copies a picture of the whole screen, smoothing its edges.
    void PaintSmoothed(GLuint texture, Vec2 screenSize);
    void PaintOverlay(const Overlay& overlay, Vec2 screenSize);

    GpuStore store;
    DrawStats stats;

private:
    void Begin(const PassUniforms& pass, std::span<const Draw> draws);
    void Submit(const Draw& draw, Shader shader, unsigned features, std::size_t firstInstance);

    bool _software = false;
    Programs _programs;
    GlBuffer _instances;
    GlVertexArray _overlayArray;
    GlBuffer _overlayVertices;
    GlBuffer _overlayIndices;
};

}  // namespace Kestrune::Gles
