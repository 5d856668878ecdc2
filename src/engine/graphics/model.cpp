/*
 * Loads models once and turns their nodes into objects with renderers. Load keeps each parsed
 * model by file name, and AddTo and AddNodeTo pass its nodes to Build, which makes the objects
 * first and their renderers second. Looking up a name that is absent throws an AssetError.
 */
#include "engine/graphics/model.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/scenery.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr int kWholeModel = -1;

void AddRenderer(const Model::Node& node, Object& object, const std::vector<Object*>& objects) {
    const auto fill = [&](Renderer& renderer) {
        renderer.meshes = node.meshes;
        renderer.materials = node.materials;
    };
    if (node.skin.joints.empty()) return fill(object.Add<Renderer>());

    auto& renderer = object.Add<SkinnedRenderer>();
    fill(renderer);
    renderer.inverseBindPoses = node.skin.inverseBindPoses;
    // Gives null for a joint outside the part of the tree that was built.
    for (int joint : node.skin.joints) renderer.joints.emplace_back(objects[joint]);
}

/// Makes the objects of the node `top` and those below it. Gives the object of each node that has one.
std::vector<Object*> Build(const std::vector<Model::Node>& nodes, int top, Object& root) {
    std::vector<Object*> objects(nodes.size());
    for (int index = 0; index < std::ssize(nodes); ++index) {
        const Model::Node& node = nodes[index];
        const bool isTop = top == kWholeModel ? node.parent < 0 : index == top;
        // One pass is enough because parents stand before their children. When only `top` is
        // wanted, nodes outside its branch find no parent object and are passed over, and so are
        // those below them.
        Object* parent = isTop ? &root : node.parent < 0 ? nullptr : objects[node.parent];
        if (!parent) continue;
        Object& object = parent->AddChild(node.name);
        object.SetLocalPosition(node.position).SetLocalRotation(node.rotation).SetLocalScale(node.scale);
        object.layer = root.layer;
        objects[index] = &object;
    }
    // Needs a pass of its own, since a skin may name joints that come after its node.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (objects[index] && !nodes[index].meshes.empty()) AddRenderer(nodes[index], *objects[index], objects);
    }
    return objects;
}

}  // namespace

const Model& Model::Load(std::string_view path) {
    static std::map<std::string, Model> loaded;

    const std::string file = "models/" + Strings::Lower(path) + ".glb";
    auto found = loaded.find(file);
    // A map's elements stay in place as it grows, so the references given out remain valid. If
    // reading or parsing throws, nothing is stored and the next call tries again.
    if (found == loaded.end()) found = loaded.emplace(file, Parse(Assets::Read(file), file)).first;
    return found->second;
}

void Model::AddTo(Object& root) const {
    Build(nodes, kWholeModel, root);
}

Object& Model::AddNodeTo(Object& parent, std::string_view name) const {
    // node() refers into `nodes` itself, so the distance from its start is the index.
    const int top = int(&node(name) - nodes.data());
    return *Build(nodes, top, parent)[top];
}

const Model::Node& Model::node(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    if (found == nodes.end()) throw AssetError(asset, fmt::format("has no node \"{}\"", name));
    return *found;
}

ClipPtr Model::Clip(std::string_view name) const {
    const auto found = std::ranges::find_if(clips, [&](const ClipPtr& clip) { return clip->name == name; });
    if (found == clips.end()) throw AssetError(asset, fmt::format("has no clip \"{}\"", name));
    return *found;
}

Prop Model::MakeProp(std::string_view name) const {
    const Node& found = node(name);
    // The meshes are shared but the materials are copied; the node's placement, skin and children
    // are left out.
    return {.meshes = found.meshes, .materials = found.materials};
}

}  // namespace Kestrune
