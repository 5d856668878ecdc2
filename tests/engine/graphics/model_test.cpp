/*
 * Builds a small glTF binary in memory, parses it and checks what comes out in engine space, how
 * coarser meshes are folded in, and which damaged files are refused. The sample text goes through
 * Packed, which appends the binary data and the framing, so a test can alter the text first and
 * still get consistent lengths. The last tests read the shipped models and feed encoded images to
 * the texture download check.
 */
#include "engine/graphics/model.h"

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

/// A triangle that faces +z and is skinned to "bone", with a coarser copy and a clip that moves the bone.
constexpr std::string_view kSample = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1, 2]}],
    "nodes": [{"name": "bone", "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678]},
              {"name": "sail", "mesh": 0, "skin": 0}, {"name": "sail_LOD1", "mesh": 1, "skin": 0}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]}}, {"alphaMode": "MASK"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0},
                               {"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]},
               {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]}],
    "skins": [{"joints": [0], "inverseBindMatrices": 3}],
    "animations": [{"name": "wave", "samplers": [{"input": 2, "output": 0}],
                    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 112, "componentType": 5121, "count": 3, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 1, "type": "MAT4"}],
    "bufferViews": [{"buffer": 0, "byteLength": 116}], "buffers": [{"byteLength": 116}]})";

// Lays out a file as a 12-byte header (magic, version, total length) followed by two chunks, each
// with its length and type before its data.
std::string Packed(std::string json) {
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float times[] = {0, 0.5f, 2};
    const float inverseBindPose[] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 3, -2, -1, 1};
    // The fourth index is padding: it brings the data to 116 bytes, a multiple of 4.
    const std::uint8_t indices[] = {0, 1, 2, 0};
    const auto bytes = [](const auto& value) {
        // The value is taken by reference, so an array keeps its type and sizeof covers all of it.
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // The order fixes the byte offsets named in the sample's accessors: corners at 0, times at 36,
    // the matrix at 48 and the indices at 112.
    const std::string data = bytes(corners) + bytes(times) + bytes(inverseBindPose) + bytes(indices);
    // Chunks must be multiples of 4 long. The size is unsigned, so negating it gives the gap to
    // fill: a length of 10 needs -10 % 4 = 2 spaces.
    json.append(-json.size() % 4, ' ');
    const std::string chunks =
        bytes(int(json.size())) + "JSON" + json + bytes(int(data.size())) + std::string("BIN\0", 4) + data;
    return "glTF" + bytes(2) + bytes(int(chunks.size()) + 12) + chunks;
}

TEST(Model, IsMirroredAndScaledIntoOurSpace) {
    const Model model = Model::Parse(Packed(std::string(kSample)), "sample.glb");
    Object& root = Object::Create("root");
    model.AddTo(root);

    const Object& bone = *root.Find("bone");
    // Shows the whole conversion: x is negated and everything is scaled by 4, so (1, 2, 3) becomes
    // (-4, 8, 12).
    EXPECT_EQ(bone.position(), Vec3(-4, 8, 12));
    EXPECT_NEAR(bone.forward().x, -1, 1e-5) << "a turn to the model's left stays one";

    const auto& sail = *root.Find("sail")->Get<SkinnedRenderer>();
    const Mesh& mesh = *sail.meshes[0];
    const auto corner = [&](int at) { return mesh.vertices[mesh.indices[at]].position; };
    // Mirroring x alone would turn the triangle to face -z, so the parser must also reverse its
    // winding. The legs are 4 long, hence 16.
    EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), Vec3(0, 0, 16));
    EXPECT_EQ(mesh.bounds.min, Vec3(-4, 0, 0));
    // In the bind pose the joint's matrix and its inverse cancel out, so the corner stays put.
    // This holds only if the inverse matrix is mirrored and scaled like the nodes.
    const Vec3 atRest(sail.joints[0]->matrix() * (*sail.inverseBindPoses)[0] * Vec4(corner(1), 1));
    EXPECT_LT(Distance(atRest, corner(1)), 1e-4);
    // The file stores linear colour, and linear 0.214 is about 0.5 in sRGB.
    EXPECT_NEAR(sail.materials[0].color.r, 0.5f, 0.01f);

    EXPECT_EQ(model.Clip("wave")->seconds, 2);
    // The clip reuses the corner accessor as its translations, so key 1 is (1, 0, 0), converted
    // like any position.
    EXPECT_EQ(model.Clip("wave")->tracks.at(0).position.values.at(1), Vec3(-4, 0, 0));
}

TEST(Model, FoldsCoarserMeshesIntoTheirSiblingWithItsMaterials) {
    const Model model = Model::Parse(Packed(std::string(kSample)), "sample.glb");
    // Three nodes become two, because sail_LOD1 turns into the second mesh of sail.
    EXPECT_EQ(model.nodes.size(), 2u);
    const Model::Node& sail = model.node("sail");
    ASSERT_EQ(sail.materials.size(), 2u);
    // The coarse part's material index must point into the sibling's list, where the masked
    // material already stands.
    EXPECT_EQ(sail.materials[sail.meshes.at(1)->parts.at(0).material].alpha, Alpha::cutout);
}

TEST(Model, RefusesBrokenFiles) {
    const auto with = [](std::string_view from, std::string_view to) {
        return Packed(Strings::Replace(kSample, from, to));
    };
    // In order: a file cut short, an accessor that runs past the 116 bytes, an index 2 with only
    // two vertices, a joint beyond the three nodes, and a node that is its own child.
    for (const std::string& broken : {
             Packed(std::string(kSample)).substr(0, 300),
             with(R"("count": 3, "type": "VEC3")", R"("count": 30, "type": "VEC3")"),
             with(R"("count": 3, "type": "VEC3")", R"("count": 2, "type": "VEC3")"),
             with(R"("joints": [0])", R"("joints": [7])"),
             with(R"("name": "bone",)", R"("name": "bone", "children": [0],)"),
         }) {
        EXPECT_THROW(Model::Parse(broken, "sample.glb"), AssetError);
    }
}

TEST(Model, EveryShippedOneLoads) {
    for (const std::string& file : Assets::List("models"))
        EXPECT_NO_THROW(Model::Parse(Assets::Read(file), file)) << file;
}

TEST(Texture, TakesOnlySoundDownloadsOfModestSize) {
    // One row of RGBA pixels, hence four bytes for each step of width.
    const auto png = [](int width) { return EncodePng({width, 1, std::vector<std::uint8_t>(4 * width, 200)}); };
    EXPECT_EQ(Texture::FromDownload(png(3))->width(), 3);
    EXPECT_FALSE(Texture::FromDownload(png(Texture::kLargestDownload + 1)));
    EXPECT_FALSE(Texture::FromDownload(png(3).substr(0, 40)));
    EXPECT_FALSE(Texture::FromDownload("<html>"));
}

}  // namespace
}  // namespace Kestrune
