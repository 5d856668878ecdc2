#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Kestrune {

class Object;
struct Prop;

/// A glTF file in the engine's space and units: mirrored in x, and four units to the metre.
///
/// Nodes named NAME_LOD1 and NAME_LOD2 are not nodes of their own: they are the coarser meshes of their sibling NAME,
/// in its space and with its skin, and use its material slots wherever they use the same glTF material.
struct Model {
    struct Skin {
        std::vector<int> joints;  ///< Indices of nodes.
        std::shared_ptr<const std::vector<Mat4>> inverseBindPoses;
    };

    struct Node {
        std::string name;
        int parent = -1;  ///< Always an earlier node.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::vector<MeshPtr> meshes;  ///< Finest first.
        std::vector<Material> materials;
        Skin skin;
    };

    /// "horse/adult" is `assets/models/horse/adult.glb`. It is read once and kept. Throws `AssetError`.
    static const Model& Load(std::string_view path);
    /// From the bytes of the binary glTF file `asset`. Throws `AssetError`.
    static Model Parse(std::string_view bytes, const std::string& asset);

    /// Makes an object for each node, with a renderer where it has a mesh; the top nodes become children of `root`.
    void AddTo(Object& root) const;
    /// The same for one node and those below it, which must include the joints of its skins. Gives its object.
    Object& AddNodeTo(Object& parent, std::string_view name) const;

    // These throw `AssetError` when there is none of that name.

    const Node& node(std::string_view name) const;
    ClipPtr Clip(std::string_view name) const;
    /// A node's meshes and materials, about the node's own origin.
    Prop MakeProp(std::string_view name) const;

    std::string asset;
    std::vector<Node> nodes;
    std::vector<ClipPtr> clips;
};

}  // namespace Kestrune
