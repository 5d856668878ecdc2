/*
 * Keeps the GPU's copies of meshes and textures, keyed by the address of their source and made
 * when first bound. A texture may have a whole and a reduced picture, and either can stand in
 * while the other is decoded on another thread. Prepare starts that work ahead of need, and Bind
 * uploads the result on the calling thread, which must own the OpenGL context. BeginFrame and
 * KeepOnly drop what is no longer needed.
 */
#include "platform/gles/gpu_store.h"

#include <chrono>
#include <cstddef>

namespace Kestrune::Gles {
namespace {

constexpr int kReducedWidth = 512;
constexpr int kIdleFrames = 900;

/// The next level of detail. Clear pixels lend it next to no colour, so cut-outs get no dark fringe.
Pixels Halved(const Pixels& from) {
    Pixels to{std::max(from.width / 2, 1), std::max(from.height / 2, 1)};
    to.rgba.resize(std::size_t(to.width) * to.height * 4);
    // A side of one pixel has no neighbour, so the offset of 0 reads the same pixel twice. An odd
    // side loses its last row or column: 5 becomes 2.
    const int right = from.width > 1 ? 4 : 0;
    const int below = from.height > 1 ? 4 * from.width : 0;
    std::uint8_t* out = to.rgba.data();
    for (int y = 0; y < to.height; ++y) {
        const std::uint8_t* block = &from.rgba[std::size_t(2 * y) * from.width * 4];
        for (int x = 0; x < to.width; ++x, block += 8, out += 4) {
            unsigned sums[4] = {};
            for (const std::uint8_t* pixel : {block, block + right, block + below, block + below + right}) {
                // The added 1 keeps the sum above zero when all four are clear. One opaque pixel
                // of red 200 beside three clear black ones weighs 256 against 3, which gives red
                // 198 where a plain mean gives 50.
                const unsigned weight = pixel[3] + 1;
                for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * weight;
                sums[3] += weight;
            }
            for (int channel = 0; channel < 3; ++channel) out[channel] = (sums[channel] + sums[3] / 2) / sums[3];
            // The sum holds the four alphas plus 4, so taking off 2 leaves their mean, rounded:
            // 255 and three zeros give 257 / 4 = 64.
            out[3] = (sums[3] - 2) / 4;
        }
    }
    return to;
}

/// Its levels of detail, from the largest. One that keeps changing is not worth its smaller levels.
std::vector<Pixels> LevelsOf(const Texture& texture, GpuStore::Size size) {
    Pixels pixels = texture.Read();
    // An unreadable texture becomes one clear pixel, so there is always a level to upload.
    if (pixels.rgba.empty()) pixels = {1, 1, {0, 0, 0, 0}};
    while (size == GpuStore::Size::reduced && pixels.width > kReducedWidth) pixels = Halved(pixels);
    std::vector<Pixels> levels;
    // Each pass stores the larger level and goes on with its half, down to one pixel: 8 by 2 gives
    // 8x2, 4x1, 2x1 and 1x1. A texture whose revision is not 0 gets a single level.
    while (texture.revision() == 0 && pixels.width * pixels.height > 1) {
        Pixels next = Halved(pixels);
        levels.push_back(std::exchange(pixels, std::move(next)));
    }
    levels.push_back(std::move(pixels));
    return levels;
}

/// Into the bound texture.
void Upload(const std::vector<Pixels>& levels) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Pixels& pixels = levels[level];
        glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.rgba.data());
    }
    // Without this limit, a texture with fewer levels than a full chain would be incomplete under
    // the mipmap filters, and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels.size()) - 1);
}

/// An entry whose source died may have been left at the address of a new one.
template <class Map, class Source>
auto& EntryOf(Map& map, const std::shared_ptr<Source>& source, bool& fresh) {
    auto [entry, added] = map.try_emplace(source.get());
    // A newly added entry has an empty source, which also counts as expired. A leftover is
    // replaced as a whole, so that nothing of the dead source's state is taken for the new one's.
    fresh = entry->second.source.expired();
    if (fresh && !added) entry->second = typename Map::mapped_type();
    if (fresh) entry->second.source = source;
    return entry->second;
}

}  // namespace

GpuStore::GpuStore() : _white(Texture::FromPixels({2, 2, std::vector<std::uint8_t>(16, 255)})) {
    for (Sampling sampling : {Sampling::surface, Sampling::smooth, Sampling::widget}) {
        const GLuint sampler = _samplers[int(sampling)];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            sampling == Sampling::surface ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            // Widgets clamp, or filtering at an edge would blend in the opposite one.
            glSamplerParameteri(sampler, axis, sampling == Sampling::widget ? GL_CLAMP_TO_EDGE : GL_REPEAT);
        }
    }
}

void GpuStore::Bind(const MeshPtr& mesh) {
    bool fresh = false;
    const Shape& shape = EntryOf(_shapes, mesh, fresh);
    // Bound before the fills, because the vertex array records the index buffer and the attributes
    // set below. Later binds need nothing more, so changes made to a mesh after its first bind are
    // not uploaded.
    glBindVertexArray(shape.array);
    if (!fresh) return;

    Fill(GL_ELEMENT_ARRAY_BUFFER, shape.indices, mesh->indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, shape.vertices, mesh->vertices, GL_STATIC_DRAW);
    Feed(aPosition, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    Feed(aNormal, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, normal));
    Feed(aUv, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    Feed(aColor, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, color));
    // These attributes advance once per instance instead of once per vertex.
    for (GLuint attribute = aTint; attribute < aMatrix + 3; ++attribute) glVertexAttribDivisor(attribute, 1);
    if (mesh->influences.empty()) return;

    Fill(GL_ARRAY_BUFFER, shape.influences, mesh->influences, GL_STATIC_DRAW);
    Feed(aJoints, 4, GL_UNSIGNED_BYTE, false, sizeof(Influence), offsetof(Influence, joints));
    Feed(aWeights, 4, GL_FLOAT, false, sizeof(Influence), offsetof(Influence, weights));
}

void GpuStore::Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture, Sampling sampling, Size size) {
    if (!texture) return Bind(unit, _white, sampling);
    // A texture this narrow would not shrink, so both sizes share one entry.
    if (size == Size::reduced && texture->width() <= kReducedWidth) size = Size::whole;
    Picture& picture = PictureOf(texture, size);
    // A texture with a view is drawn by the renderer, so there is nothing to upload here.
    const bool current = texture->view() || picture.revision == texture->revision();
    Picture* const standIn = current ? nullptr : StandInFor(texture, picture, size);
    picture.lastUse = _frame;
    if (standIn) standIn->lastUse = _frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, (standIn ? *standIn : picture).name);
    glBindSampler(unit, _samplers[int(sampling)]);
    if (current || standIn) return;
    // Waits if the decoding still runs. Taking the result leaves the future invalid, so it is used
    // once.
    Upload(picture.levels.valid() ? picture.levels.get() : LevelsOf(*texture, size));
    picture.revision = texture->revision();
}

// True when Bind will not have to wait for a decoding begun here, or when there is nothing to
// prepare. On false, call again in a later frame; this starts a decoding only while no other runs.
bool GpuStore::Prepare(const std::shared_ptr<const Texture>& texture, Size size) {
    if (!texture || texture->view() || texture->revision() != 0) return true;
    if (size == Size::reduced && texture->width() <= kReducedWidth) size = Size::whole;
    Picture& picture = PictureOf(texture, size);
    if (picture.revision == 0) return true;
    if (picture.levels.valid()) return picture.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (_decoding == 0) picture.levels = Decoding(texture, size);
    return false;
}

std::future<std::vector<Pixels>> GpuStore::Decoding(const std::shared_ptr<const Texture>& texture, Size size) {
    // Counted before the launch, so that a Prepare right after this one already sees it. Done
    // takes it off again even if reading throws.
    ++_decoding;
    // The task holds the texture alive but only points to the store. The destructor of a future
    // from std::async waits for its task, so dropping a picture in mid-decoding blocks until that
    // ends.
    return std::async(std::launch::async, [this, texture, size] {
        const struct Done {
            std::atomic<int>& decoding;
            ~Done() { --decoding; }
        } done{_decoding};
        return LevelsOf(*texture, size);
    });
}

// Offers the other size if that is uploaded, and starts decoding the wanted one. Null tells Bind
// to upload now, either because the decoding is ready or because there is nothing to show
// meanwhile.
GpuStore::Picture* GpuStore::StandInFor(const std::shared_ptr<const Texture>& texture, Picture& picture, Size size) {
    if (texture->revision() != 0) return nullptr;
    auto& others = size == Size::whole ? _reduced : _pictures;
    const auto other = others.find(texture.get());
    if (other == others.end() || other->second.source.expired() || other->second.revision != 0) return nullptr;
    if (!picture.levels.valid()) picture.levels = Decoding(texture, size);
    return picture.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? nullptr : &other->second;
}

GpuStore::Picture& GpuStore::PictureOf(const std::shared_ptr<const Texture>& texture, Size size) {
    bool fresh = false;
    return EntryOf(size == Size::whole ? _pictures : _reduced, texture, fresh);
}

void GpuStore::BeginFrame() {
    ++_frame;
    const auto gone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(_shapes, gone);
    std::erase_if(_reduced, gone);
    // The reduced pictures are cleared of dead sources first, since the test below relies on them.
    // A whole picture last used in frame 100 goes in frame 1001, but only if a reduced entry
    // remains.
    std::erase_if(_pictures, [&](const auto& entry) {
        return gone(entry) || (_frame - entry.second.lastUse > kIdleFrames && _reduced.contains(entry.first));
    });
}

void GpuStore::KeepOnly(const std::set<const Texture*>& wanted) {
    for (auto* pictures : {&_pictures, &_reduced}) {
        // Pictures with a revision above 0 stay even when unwanted.
        std::erase_if(*pictures,
                      [&](const auto& entry) { return entry.second.revision <= 0 && !wanted.contains(entry.first); });
    }
}

}  // namespace Kestrune::Gles
