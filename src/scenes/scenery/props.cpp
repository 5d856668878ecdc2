/*
 * Joins each scenery model with its entry in the prop table and keeps the result for the whole
 * run. PropKind::Named reads a kind when it is first asked for, and CreateProp copies the kept
 * settings to a renderer on a new object. The table itself is loaded once, by whichever call needs
 * it first.
 */
#include "scenes/scenery/props.h"

#include <map>

#include "engine/core/json.h"
#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/scenery.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr float kMediumLodBias = 1.5f;  ///< The table gives the ranges for medium detail.

const Json& Table() {
    static const Json table = Json::Load("data/props.json");
    return table;
}

Vec3 ReadVector(const Json& numbers, std::size_t first) {
    return {numbers[first].AsFloat(), numbers[first + 1].AsFloat(), numbers[first + 2].AsFloat()};
}

PropKind Read(const std::string& name) {
    const Json& entry = Table()[name];
    Prop prop = Model::Load("scenery/" + name).MakeProp(name);
    prop.castsShadow = entry["shadow"].AsBool();
    for (Material& material : prop.materials) {
        if (material.alpha == Alpha::cutout) material.shading = Shading::foliage;
    }
    prop.lodDistances.clear();
    for (const Json& range : entry["ranges"].items()) prop.lodDistances.push_back(range.AsFloat() / kMediumLodBias);
    // The last range is where the prop vanishes, not where it changes mesh. Ranges of 60, 120 and
    // 300 become changes at 40 and 80 and an end at 200. Without ranges, the model's own cull
    // distance stays.
    if (!prop.lodDistances.empty()) {
        prop.cullDistance = prop.lodDistances.back();
        prop.lodDistances.pop_back();
    }

    // The first mesh gives the size, so a model needs at least one.
    const Bounds& bounds = prop.meshes.front()->bounds;
    PropKind kind{.name = name, .size = bounds.max - bounds.min};
    for (const Json& box : entry["boxes"].items()) kind.boxes.push_back({ReadVector(box, 0), ReadVector(box, 3)});
    kind.prop = std::make_shared<const Prop>(std::move(prop));
    return kind;
}

}  // namespace

const PropKind& PropKind::Named(std::string_view name) {
    // Map entries never move, so returned references stay good as more kinds are added. A read
    // that throws stores nothing, and the next call tries again.
    static std::map<std::string, PropKind, std::less<>> kinds;
    const auto found = kinds.find(name);
    return found != kinds.end() ? found->second : kinds.emplace(name, Read(std::string(name))).first->second;
}

bool PropKind::Exists(std::string_view name) {
    return Table()[name].isObject();
}

Object& CreateProp(std::string_view name, Object* parent) {
    const Prop& prop = *PropKind::Named(name).prop;
    Object& object = Object::Create(std::string(name), parent);
    auto& renderer = object.Add<Renderer>();
    renderer.meshes = prop.meshes;
    renderer.materials = prop.materials;
    renderer.lodDistances = prop.lodDistances;
    renderer.cullDistance = prop.cullDistance;
    renderer.castsShadow = prop.castsShadow;
    return object;
}

}  // namespace Kestrune
