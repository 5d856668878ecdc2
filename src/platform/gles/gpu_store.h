#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "platform/gles/programs.h"

namespace Kestrune::Gles {

/// OpenGL's copies of meshes and textures: made on first use, and dropped once the originals are gone.
class GpuStore {
public:
    enum class Sampling {
        surface,  ///< Repeats.
        smooth,   ///< Repeats, and hides the steps between levels of detail, at twice the cost.
        widget,   ///< Stops at the edges.
    };

    struct Picture {
        std::weak_ptr<const Texture> source;
        int revision = -1;
        GlTexture name;
    };

    GpuStore();

    /// Binds the mesh's vertex array.
    void Bind(const MeshPtr& mesh);
    /// None binds white.
    void Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture, Sampling sampling);
    /// The copy as it stands, for drawing into a render target.
    Picture& PictureOf(const std::shared_ptr<const Texture>& texture);

    void DropUnused();

private:
    struct Shape {
        std::weak_ptr<const Mesh> source;
        GlVertexArray array;
        GlBuffer vertices;
        GlBuffer influences;
        GlBuffer indices;
    };

    std::unordered_map<const Mesh*, Shape> _shapes;
    std::unordered_map<const Texture*, Picture> _pictures;
    GlSampler _samplers[3];
    std::shared_ptr<const Texture> _white;
};

}  // namespace Kestrune::Gles
