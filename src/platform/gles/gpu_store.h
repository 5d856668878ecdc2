#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <set>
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

    /// A reduced texture is at most 512 pixels wide.
    enum class Size { whole, reduced };

    struct Picture {
        std::weak_ptr<const Texture> source;
        int revision = -1;
        int lastUse = 0;  ///< A frame.
        GlTexture name;
        /// Its levels, while another thread decodes and shrinks them.
        std::future<std::vector<Pixels>> levels;
    };

    GpuStore();

    /// Binds the mesh's vertex array.
    void Bind(const MeshPtr& mesh);
    /// None binds white.
    void Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture, Sampling sampling,
              Size size = Size::whole);
    /// Whether a picture is ready to bind at once. That of a file which is not is decoded and shrunk on another thread,
    /// one at a time.
    bool Prepare(const std::shared_ptr<const Texture>& texture, Size size = Size::whole);
    /// The copy as it stands, for drawing into a render target.
    Picture& PictureOf(const std::shared_ptr<const Texture>& texture, Size size = Size::whole);

    /// Drops the copies of what is gone, and whole textures for which their reduced copies have long been enough.
    void BeginFrame();
    /// Drops the copies of all unchanging textures but these, as models keep theirs alive from scene to scene.
    void KeepOnly(const std::set<const Texture*>& wanted);

private:
    /// Decoding a large picture would stall the frame in which a figure first comes near or goes far. So where a
    /// file's picture in one size is ready, it stands in while the other is made on another thread.
    Picture* StandInFor(const std::shared_ptr<const Texture>& texture, Picture& picture, Size size);
    std::future<std::vector<Pixels>> Decoding(const std::shared_ptr<const Texture>& texture, Size size);

    struct Shape {
        std::weak_ptr<const Mesh> source;
        GlVertexArray array;
        GlBuffer vertices;
        GlBuffer influences;
        GlBuffer indices;
    };

    std::atomic<int> _decoding = 0;  ///< Pictures on other threads; before those that wait for them.
    std::unordered_map<const Mesh*, Shape> _shapes;
    std::unordered_map<const Texture*, Picture> _pictures;
    std::unordered_map<const Texture*, Picture> _reduced;
    int _frame = 0;
    GlSampler _samplers[3];
    std::shared_ptr<const Texture> _white;
};

}  // namespace Kestrune::Gles
