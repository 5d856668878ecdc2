#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace Kestrune {

class LodGroup;

/// Draws a mesh at its object's place, while it is enabled. What never moves is cheaper as `Scenery`.
class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(MeshPtr mesh, Material only = {}) : meshes{std::move(mesh)}, materials{std::move(only)} {}

    /// The levels of detail, finest first. They share `materials`.
    std::vector<MeshPtr> meshes;
    std::vector<Material> materials;
    /// How far from the camera each mesh gives way to the next, and beyond what distance nothing is drawn.
    /// `Quality::lodBias` multiplies both.
    std::vector<float> lodDistances{26, 62};
    float cullDistance = 500;
    bool castsShadow = true;

    /// The first material.
    Material& material() { return materials.at(0); }
    /// In the world, at rest.
    Bounds bounds() const;

    /// Set by the group that decides when this is drawn.
    Ref<LodGroup> lodGroup;

    void OnEnable() override;
    void OnDisable() override;
};

/// A renderer whose vertices follow joints, which are ordinary objects.
class SkinnedRenderer : public Renderer {
public:
    static constexpr int kMaxJoints = 64;

    std::vector<Ref<Object>> joints;
    /// From the mesh's space to each joint's, at rest.
    std::shared_ptr<const std::vector<Mat4>> inverseBindPoses;
};

}  // namespace Kestrune
