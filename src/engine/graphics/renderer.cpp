/*
 * Lists a renderer among the active ones while it is enabled, and measures it by its finest mesh.
 */
#include "engine/graphics/renderer.h"

#include "engine/scene/active_list.h"
#include "engine/scene/object.h"

namespace Kestrune {

Bounds Renderer::bounds() const {
    return meshes.empty() ? Bounds{} : meshes.front()->bounds.Transformed(object().matrix());
}

void Renderer::OnEnable() {
    ActiveList<Renderer>::Add(this);
}

void Renderer::OnDisable() {
    ActiveList<Renderer>::Remove(this);
}

}  // namespace Kestrune
