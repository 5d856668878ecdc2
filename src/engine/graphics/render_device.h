#pragma once

#include "engine/graphics/overlay.h"
#include "engine/graphics/texture.h"

namespace Kestrune {

/// Of the last drawn frame, all passes together.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the present scene. It reads the scene and changes nothing that the game can see.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Draws what each running camera that has a target texture sees.
    virtual void DrawTargetTextures() = 0;
    /// Draws the main camera's view at the size of the screen, and `overlay` over it.
    virtual void DrawScreen(const Overlay& overlay) = 0;
    /// Waits until all that was drawn is finished.
    virtual void Finish() = 0;
    virtual Pixels ReadScreen() = 0;
    virtual DrawStats stats() const = 0;
};

}  // namespace Kestrune
