#pragma once

#include <functional>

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

    /// Shows the last drawn frame, as a window does when it swaps its buffers, once that is finished. Without it,
    /// the device only waits for it.
    std::function<void()> showLastFrame;

    /// Draws the main camera's view at the size of the screen, and `overlay` over it. Render targets are drawn when
    /// they are first shown, so they are right even after frames that were not drawn. A software renderer shows the
    /// sky alone in its very first frame.
    ///
    /// The last frame is shown in this one, once the view is gathered and before the window is drawn over. So the
    /// end of the last frame is drawn while the game moves on and gathers the next.
    virtual void DrawScreen(const Overlay& overlay) = 0;
    /// Waits until all that was drawn is finished.
    virtual void Finish() = 0;
    virtual Pixels ReadScreen() = 0;
    virtual DrawStats stats() const = 0;
};

}  // namespace Kestrune
