#pragma once

#include <memory>

#include "engine/graphics/render_device.h"

namespace Kestrune {

/// Draws to the current OpenGL ES 3.0 context, whose window needs a depth buffer and no multisampling.
/// The context must outlive the renderer.
std::unique_ptr<RenderDevice> MakeGlesRenderer();

}  // namespace Kestrune
