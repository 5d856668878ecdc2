/*
 * Turns the bytes of a binary glTF file into a Model, changing metres to the engine's units and
 * mirroring x on the way. Model::Parse lets tinygltf take the file apart and hands the result to a
 * Reader, which works in a fixed order: materials, the node tree with its meshes, skins, then
 * clips. Values fetches the numbers behind geometry, skins and clips, and _placed leads from a
 * glTF node to its place in the model. Bad references surface as std::out_of_range, which Parse
 * turns into an AssetError that names the asset.
 */
#include <cstring>
#include <filesystem>
#include <map>

#include <tiny_gltf.h>

#include "engine/core/assets.h"
#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"

namespace Kestrune {
namespace {

namespace gltf = tinygltf;

constexpr std::string_view kLodMark = "_LOD";
// The roughness that gives a sheen of 0, followed by the one that gives 1. The scale runs
// downward, so a roughness of 0.625 lies halfway and gives 0.5.
constexpr float kMattRoughness = 0.8f;
constexpr float kGlossyRoughness = 0.45f;
// Negating a single axis changes the handedness, so rotations, normals, bind poses and the order
// of a triangle's corners must all follow it.
const Vec3 kMirror{-1, 1, 1};

Vec3 ToPosition(Vec4 metres) {
    return Vec3(metres) * kMirror * kUnitsPerMetre;
}

Quat ToRotation(Vec4 xyzw) {
    // With x mirrored, a turn about x keeps its sense while those about y and z reverse, hence the
    // two signs. The file stores w last, but the constructor takes it first.
    return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

Mat4 ToMatrix(const Mat4& matrix) {
    // Leads from our space back to the file's, applies the matrix there and returns, so the result
    // fits points that ToPosition has converted. A shift of one metre along x becomes
    // kUnitsPerMetre along negative x.
    const Mat4 toOurs = Compose({}, {}, kMirror * kUnitsPerMetre);
    return toOurs * matrix * glm::inverse(toOurs);
}

Color ToColor(Vec4 linear) {
    // The sRGB curve, with its straight piece near black: a linear 0.5 becomes about 0.735, while
    // 0 and 1 stay. Alpha is a share and not a light, so it is passed on as it is.
    const auto encode = [](float c) { return c < 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    // A property that the file omits arrives as an empty list and leaves the whole fallback; a
    // shorter list replaces only its first components, and numbers past the fourth are ignored.
    for (int index = 0; index < std::min(4, int(numbers.size())); ++index) fallback[index] = float(numbers[index]);
    return fallback;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // The bytes need not be aligned for T, so they are copied and not read through a cast pointer.
    // A normalized byte of 51 becomes 51 / 255 = 0.2.
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

/// Turns a parsed file into a model. Every index is checked, and a bad one throws.
class Reader {
public:
    Reader(const gltf::Model& file, const std::string& asset) : _file(file), _placed(file.nodes.size(), -1) {
        _model.asset = asset;
    }

    Model Read() && {
        for (const gltf::Material& material : _file.materials) _materials.push_back(ReadMaterial(material));
        // The materials must be there already, since ReadMesh copies them into the nodes. Skins
        // wait until the whole tree is placed: a joint may come later than the mesh it moves, and
        // ReadSkin holds a reference into a vector that must no longer grow. Without a default
        // scene the index is -1, and the first scene is taken.
        ReadNodes(_file.scenes.at(std::max(_file.defaultScene, 0)).nodes, -1);
        for (std::size_t index = 0; index < _placed.size(); ++index) {
            if (_placed[index] >= 0) ReadSkin(_file.nodes[index].skin, _model.nodes[_placed[index]]);
        }
        for (const gltf::Animation& animation : _file.animations) _model.clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    /// An accessor's elements, each filled up with ones; a matrix is four in a row.
    std::vector<Vec4> Values(int index) const {
        // An absent index is -1, which `at` takes for a huge number and refuses, so callers need
        // not test for it.
        const gltf::Accessor& accessor = _file.accessors.at(index);
        const gltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = _file.buffers.at(view.buffer).data;
        const int size = gltf::GetComponentSizeInBytes(accessor.componentType);
        const int width = gltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Count and start are first held to the buffer's size, which keeps the sum that follows
        // from running out of range. The last element needs only its own width and not a full
        // stride: three tight float triples end at 2 * 12 + 12 = 36 bytes. Empty accessors are
        // refused too, so a result has at least one element.
        if (stride <= 0 || accessor.count == 0 || std::max(accessor.count, start) > bytes.size() ||
            start + (accessor.count - 1) * stride + size * width > bytes.size()) {
            throw std::out_of_range("an accessor lies outside its buffer");
        }

        const auto read = size == 1                                                 ? ReadNumber<std::uint8_t>
                          : size == 2                                               ? ReadNumber<std::uint16_t>
                          : accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? ReadNumber<float>
                                                                                    : ReadNumber<std::uint32_t>;
        // Up to four components take one Vec4 and a 4 by 4 matrix takes four, so component 6 of a
        // matrix lands in column 1, row 2. The ones that fill the rest make a colour without alpha
        // opaque.
        const int columns = (width + 3) / 4;
        std::vector<Vec4> values(accessor.count * columns, Vec4(1));
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int at = 0; at < width; ++at) {
                values[element * columns + at / 4][at % 4] =
                    read(&bytes[start + element * stride + at * size], accessor.normalized);
            }
        }
        return values;
    }

    TexturePtr ReadTexture(int index) {
        const int source = _file.textures.at(index).source;
        // Keyed by image and not by texture, so that glTF textures with the same picture share
        // one. The reference fills the map's own entry.
        TexturePtr& texture = _textures[source];
        if (texture) return texture;

        const gltf::Image& image = _file.images.at(source);
        if (!image.image.empty()) {
            return texture = Texture::Embedded({image.image.begin(), image.image.end()}, _model.asset);
        }
        // The picture's path is relative to the model, but Texture::Load wants a name below
        // "textures" without its ending: for "models/horse.glb" and "../textures/coat.png" that is
        // "coat".
        const auto file = (std::filesystem::path(_model.asset).parent_path() / image.uri).lexically_normal();
        texture = Texture::Load(file.lexically_relative("textures").replace_extension().string());
        if (!texture) throw std::out_of_range("its texture " + file.string() + " is missing");
        return texture;
    }

    Material ReadMaterial(const gltf::Material& source) {
        const gltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        const int texture = surface.baseColorTexture.index;
        return {.mainTexture = texture < 0 ? nullptr : ReadTexture(texture),
                .color = ToColor(ToVector(surface.baseColorFactor, Vec4(1))),
                .alpha = source.alphaMode == "MASK"    ? Alpha::cutout
                         : source.alphaMode == "BLEND" ? Alpha::blend
                                                       : Alpha::opaque,
                .sheen = InverseLerp(kMattRoughness, kGlossyRoughness, float(surface.roughnessFactor)),
                .doubleSided = source.doubleSided};
    }

    void ReadPrimitive(const gltf::Primitive& primitive, bool skinned, MeshBuilder& builder) const {
        const std::vector<Vec4> positions = Values(primitive.attributes.at("POSITION"));
        // Positions are required; other attributes may be absent and then repeat one fallback for
        // each vertex. The fallback for joints and weights ties a vertex wholly to joint 0. One
        // that is present but shorter than the positions throws at the first missing element.
        const auto attribute = [&](const char* name, Vec4 fallback) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? std::vector(positions.size(), fallback)
                                                       : Values(found->second);
        };
        const auto normals = attribute("NORMAL", Vec4(kUp, 0));
        const auto uvs = attribute("TEXCOORD_0", {});
        const auto colors = attribute("COLOR_0", Vec4(1));
        const auto joints = attribute("JOINTS_0", {});
        const auto weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

        // The primitive counts its vertices from 0, but the builder may already hold those of
        // earlier primitives, so this leads from the one numbering to the other.
        std::vector<int> added;
        for (std::size_t at = 0; at < positions.size(); ++at) {
            const Vertex vertex{ToPosition(positions[at]), Vec3(normals.at(at)) * kMirror, Vec2(uvs.at(at)),
                                ToColor(colors.at(at))};
            Influence influence{.weights = weights.at(at)};
            for (int slot = 0; slot < 4; ++slot) influence.joints[slot] = std::uint8_t(joints.at(at)[slot]);
            added.push_back(skinned ? builder.Add(vertex, influence) : builder.Add(vertex));
        }

        // Mirroring turns the triangles inside out, so two corners change places.
        const std::vector<Vec4> indices = Values(primitive.indices);
        const auto corner = [&](std::size_t at) { return added.at(std::size_t(indices.at(at).x)); };
        for (std::size_t at = 0; at < indices.size(); at += 3)
            builder.Triangle(corner(at), corner(at + 2), corner(at + 1));
    }

    /// Adds the next level of detail to `node`. `slots` holds the glTF material of each of the node's materials.
    void ReadMesh(int index, bool skinned, std::vector<int>& slots, Model::Node& node) const {
        MeshBuilder builder;
        const std::vector<gltf::Primitive>& primitives = _file.meshes.at(index).primitives;
        for (std::size_t at = 0; at < primitives.size(); ++at) {
            const int material = primitives[at].material;
            // The first level gives each primitive its own slot, even where materials repeat.
            // Later levels share that list: they keep their position if the material matches, else
            // look for it, and add a slot only if it is new. With slots 4 and 7, a level with
            // materials 7 and 9 uses slot 1 and a new slot 2.
            const bool inPlace = node.meshes.empty() || (at < slots.size() && slots[at] == material);
            const std::size_t slot = inPlace ? at : std::ranges::find(slots, material) - slots.begin();
            if (slot == slots.size()) {
                slots.push_back(material);
                node.materials.push_back(material < 0 ? Material{} : _materials.at(material));
            }
            builder.UseMaterial(int(slot));
            ReadPrimitive(primitives[at], skinned, builder);
        }
        node.meshes.push_back(builder.Finish());
    }

    void ReadNodes(const std::vector<int>& siblings, int parent) {
        std::map<std::string, const gltf::Node*> byName;
        // This pass also checks the sibling indices, so the next one may use them unchecked.
        for (int index : siblings) byName[_file.nodes.at(index).name] = &_file.nodes[index];

        for (int index : siblings) {
            const gltf::Node& source = _file.nodes[index];
            // "Tree_LOD1" beside a "Tree" is no node of its own, and neither it nor its children
            // are placed. Without a "Tree" among its siblings it is an ordinary node.
            const std::size_t mark = source.name.rfind(kLodMark);
            if (mark != std::string::npos && byName.contains(source.name.substr(0, mark))) continue;
            // This also stops a cycle, because a node is marked as placed before its children are
            // read.
            if (_placed[index] >= 0) throw std::out_of_range("a node has two parents");

            Model::Node node{source.name, parent, ToPosition(ToVector(source.translation, {})),
                             ToRotation(ToVector(source.rotation, {0, 0, 0, 1})),
                             Vec3(ToVector(source.scale, Vec4(1)))};
            std::vector<int> slots;
            // The number of meshes read so far names the next level: after the node's own mesh
            // comes "_LOD1", then "_LOD2". The first gap ends the chain, and so does a level
            // without a mesh.
            for (const gltf::Node* level = &source; level && level->mesh >= 0;) {
                ReadMesh(level->mesh, source.skin >= 0, slots, node);
                const auto next = byName.find(source.name + std::string(kLodMark) + std::to_string(node.meshes.size()));
                level = next == byName.end() ? nullptr : next->second;
            }
            // The size before the push is the index that the node will have. Parents thus stand
            // before their children in the model, which Build relies on.
            _placed[index] = int(_model.nodes.size());
            _model.nodes.push_back(std::move(node));
            ReadNodes(source.children, _placed[index]);
        }
    }

    void ReadSkin(int index, Model::Node& node) const {
        if (index < 0) return;
        const gltf::Skin& skin = _file.skins.at(index);
        if (skin.joints.size() > SkinnedRenderer::kMaxJoints) throw std::out_of_range("a skin has too many joints");
        // jointBounds reaches up to the highest joint that a vertex names, so its size tells
        // whether the skin covers them all.
        for (const MeshPtr& mesh : node.meshes) {
            if (mesh->jointBounds.size() > skin.joints.size()) throw std::out_of_range("a skin lacks a joint");
        }

        const std::vector<Vec4> columns = Values(skin.inverseBindMatrices);
        std::vector<Mat4> poses;
        for (int joint : skin.joints) {
            if (_placed.at(joint) < 0) throw std::out_of_range("a joint is not in the scene");
            node.skin.joints.push_back(_placed[joint]);
            // Each matrix fills four columns in a row, so that of the third joint begins at 8.
            const std::size_t at = 4 * poses.size();
            poses.push_back(ToMatrix({columns.at(at), columns.at(at + 1), columns.at(at + 2), columns.at(at + 3)}));
        }
        node.skin.inverseBindPoses = std::make_shared<const std::vector<Mat4>>(std::move(poses));
    }

    ClipPtr ReadClip(const gltf::Animation& animation) const {
        Clip clip{.name = animation.name};
        // The file has a channel for each property, while a track holds all those of one node, so
        // channels are gathered by node first.
        std::map<int, Clip::Track> tracks;
        for (const gltf::AnimationChannel& channel : animation.channels) {
            const gltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            const std::vector<Vec4> times = Values(sampler.input);
            const std::vector<Vec4> values = Values(sampler.output);
            const auto fill = [&](auto& keys, auto convert) {
                for (std::size_t key = 0; key < times.size(); ++key) {
                    keys.times.push_back(times[key].x);
                    keys.values.push_back(convert(values.at(key)));
                }
            };
            Clip::Track& track = tracks[channel.target_node];
            track.node = _file.nodes.at(channel.target_node).name;
            // Other paths fill no keys, though their times still count toward the clip's length.
            if (channel.target_path == "translation") fill(track.position, ToPosition);
            if (channel.target_path == "rotation") fill(track.rotation, ToRotation);
            if (channel.target_path == "scale") fill(track.scale, [](Vec4 scale) { return Vec3(scale); });
            clip.seconds = std::max(clip.seconds, times.back().x);
        }
        for (auto& [node, track] : tracks) clip.tracks.push_back(std::move(track));
        return std::make_shared<const Clip>(std::move(clip));
    }

    // Borrowed, so the parsed file must outlive the reader.
    const gltf::Model& _file;
    Model _model;
    // It stays -1 for a node outside the scene or one taken in as a level of detail.
    std::vector<int> _placed;  ///< Each glTF node's index in the model.
    std::vector<Material> _materials;
    std::map<int, TexturePtr> _textures;
};

/// Keeps an embedded picture encoded.
bool KeepImage(gltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

Model Model::Parse(std::string_view bytes, const std::string& asset) {
    gltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImage, nullptr);
    // Files that the model refers to come through `Assets`, never from the working folder.
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = gltf::ReadWholeFile});
    gltf::Model file;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, data, unsigned(bytes.size()))) {
        throw AssetError(asset, "is not a readable model");
    }
    try {
        // Both the `at` calls and the explicit throws in Reader end up here, where the asset's
        // name is added.
        return Reader(file, asset).Read();
    } catch (const std::out_of_range& fault) {
        throw AssetError(asset, std::string("is a broken model (") + fault.what() + ")");
    }
}

}  // namespace Kestrune
