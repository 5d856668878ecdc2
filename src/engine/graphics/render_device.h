#pragma once

#include "engine/graphics/overlay.h"
#include "engine/graphics/texture.h"

namespace Kestrune {

/// Of the last drawn frame, all passes together. The first frame of a scene, or after a far camera cut, also holds
/// what is prepared once: uploads and the scenery's shadows.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the present scene. It reads the scene and changes nothing that the game can see.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Draws the main camera's view at the size of the screen, and `overlay` over it. Render targets are drawn when
    /// they are first shown, so they are right even after frames that were not drawn. A software renderer shows the
    /// sky alone in its very first frame.
    virtual void DrawScreen(const Overlay& overlay) = 0;
    /// Waits until all that was drawn is finished.
    virtual void Finish() = 0;
    virtual Pixels ReadScreen() = 0;
    virtual DrawStats stats() const = 0;
};

}  // namespace Kestrune
