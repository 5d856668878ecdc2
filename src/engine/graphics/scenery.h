#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace Kestrune {

/// A kind of thing that stands in the scenery: a tree, a length of fence, a barn, a piece of the ground.
struct Prop {
    /// The levels of detail, finest first. They share `materials`.
    std::vector<MeshPtr> meshes;
    std::vector<Material> materials;
    /// How far from the camera each mesh gives way to the next, and beyond what distance nothing is drawn.
    /// `Quality::lodBias` multiplies both.
    std::vector<float> lodDistances{70, 180};
    float cullDistance = kInfinity;
    bool castsShadow = true;  ///< Switch it off for the ground and for grass.
};

using PropPtr = std::shared_ptr<const Prop>;

/// Many props that never move, in world space, without an object each. Each copy is culled and given its level of
/// detail on its own; all visible copies of a mesh are one draw call for each material. Their shadows are drawn once
/// and kept. What a detail level removes goes in a `Scenery` of its own.
class Scenery : public Component {
public:
    struct Copy {
        const Prop* prop;
        Mat4 matrix;
        Color tint;
        Bounds bounds;
    };

    /// Neighbouring copies, passed over together when they are out of sight.
    struct Cell {
        Bounds bounds;
        float cullDistance = 0;
        std::vector<Copy> copies;
    };

    /// Multiplies the distances at which its props give up detail, but not those at which they vanish.
    float detailReach = 1;

    /// `matrix` comes from `Compose`, and must not mirror. `tint` multiplies the prop's colours.
    void Place(const PropPtr& prop, const Mat4& matrix = Mat4(1), Color tint = kWhite);

    const std::map<std::pair<int, int>, Cell>& cells() const { return _cells; }
    const std::vector<PropPtr>& props() const { return _props; }
    /// Rises whenever any scenery appears or goes.
    static int revision() { return _revision; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline int _revision = 0;

    std::vector<PropPtr> _props;
    std::map<std::pair<int, int>, Cell> _cells;
};

}  // namespace Kestrune
