/*
 * Turns the active scene into lists of draws: the full view of a camera, the casters of shadows in
 * a given volume, or one tiny sample of each thing that might be drawn. A `Gatherer` serves for
 * one list: its add methods test layers, volume and distance, choose a level of detail and pass
 * placements to the draw list, and `Finish` then empties it. Animated objects are posed on the
 * way, only once they pass the cheap tests and always before their matrices are read.
 */
#include "engine/graphics/view.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lod_group.h"
#include "engine/graphics/markers.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/scenery.h"
#include "engine/graphics/stock.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

/// How far a clip may carry a node from where it rests, as when it seats a rider.
constexpr float kAnimationReach = 14;
/// Levels of detail are set for a view this tall at a distance of one unit; a longer lens sees detail farther off.
constexpr float kUsualViewHeight = 0.93f;
/// Scenery shrinks into the ground over this last share of its cull distance, in place of popping.
constexpr float kShrinkShare = 0.12f;
constexpr float kMarkerLineWidth = 0.25f;

// Counts the distances that lie nearer than `distance`. With 26 and 62, a distance of 26 still
// gives the finest mesh, 30 the second and 70 the third. When there are fewer meshes the last one
// stands in, so there must be at least one. `coarser` moves that many levels further down.
template <class Thing>
const MeshPtr& MeshAt(const Thing& thing, float distance, std::size_t coarser = 0) {
    const std::size_t level = std::ranges::lower_bound(thing.lodDistances, distance) - thing.lodDistances.begin();
    return thing.meshes[std::min(level + coarser, thing.meshes.size() - 1)];
}

Material MaterialOf(const ParticleSystem& system) {
    return {.mainTexture = system.texture ? system.texture : Stock::Puff(),
            .color = system.color,
            .shading = Shading::unlit,
            .alpha = Alpha::blend};
}

/// Walks the scene for what lies inside a volume.
class Gatherer {
public:
    // Distances are multiplied by `_lodScale` before they are compared with any limit. With a bias
    // of 1.5 and the usual view height, 90 units count as 60; with a view half as tall, as 30. A
    // wider view than usual is capped at 1, so it loses no detail early.
    Gatherer(const Camera& camera, const Frustum& volume)
        : _camera(camera),
          _volume(volume),
          _eye(camera.object().position()),
          _viewHeight(camera.viewSize().y),
          _lodScale(std::min(1.f, _viewHeight / kUsualViewHeight) / Quality::lodBias) {}

    void AddRenderers(bool castersOnly) {
        for (const Renderer* renderer : ActiveList<Renderer>::all()) {
            if (Sees(*renderer) && (renderer->castsShadow || !castersOnly)) Add(*renderer, castersOnly);
        }
    }

    void AddScenery() {
        ForEachCell([&](const Scenery& scenery, const Scenery::Cell& cell) {
            // The cell keeps the largest cull distance of its copies, and its bounds are no
            // farther off than theirs, so no copy that should show is lost here.
            if (cell.bounds.DistanceTo(_eye) * _lodScale > cell.cullDistance) return;
            for (const Scenery::Copy& copy : cell.copies) Add(copy, scenery.detailReach);
        });
    }

    // Takes the finest mesh and no account of distance from the eye. These shadows are drawn once
    // and kept, so they must not depend on where the camera stood at the time.
    void AddSceneryCasters() {
        ForEachCell([&](const Scenery&, const Scenery::Cell& cell) {
            for (const Scenery::Copy& copy : cell.copies) {
                if (!copy.prop->castsShadow || !_volume.Touches(copy.bounds)) continue;
                _list.Add(copy.prop->meshes.front(), copy.prop->materials, {.matrix = copy.matrix});
            }
        });
    }

    void AddParticles() {
        for (const ParticleSystem* system : ActiveList<ParticleSystem>::all()) {
            // A system has no bounds of its own; its particles stay where they flew, so each is
            // tested against the volume by itself.
            if (Sees(*system) && !system->particles().empty()) Add(*system);
        }
    }

    void AddMarkers() {
        Markers markers;
        for (const MarkerSource* source : ActiveList<MarkerSource>::all()) source->DrawMarkers(markers);
        const Material plain[] = {{.shading = Shading::unlit, .alpha = Alpha::blend}};
        for (const auto& [centre, radius, color] : markers.spheres) {
            _list.Add(Stock::Ball(), plain, {Compose(centre, {}, Vec3(radius)), color});
        }
        for (const auto& [from, to, color] : markers.lines) {
            // A cube stretched along z to the length of the line, put at its midpoint and turned
            // to point along it.
            const Vec3 size(kMarkerLineWidth, kMarkerLineWidth, Distance(from, to));
            _list.Add(Stock::Cube(), plain, {Compose((from + to) / 2.f, LookRotation(to - from), size), color});
        }
    }

    void AddSky(const Daylight& daylight) {
        const TexturePtr& picture = daylight.skyPicture ? daylight.skyPicture : Stock::Clouds();
        const Material sky[] = {{.mainTexture = picture, .shading = Shading::sky, .doubleSided = true}};
        _list.Add(Stock::SkyDome(), sky, {});
    }

    // Moves the list out, so it can only be called on a gatherer that is given up.
    std::vector<Draw> Finish() && { return std::move(_list).Finish(); }

private:
    bool Sees(const Component& component) const { return _camera.cullingMask & MaskOf(component.object().layer); }

    template <class Use>
    void ForEachCell(const Use& use) {
        for (const Scenery* scenery : ActiveList<Scenery>::all()) {
            if (!Sees(*scenery)) continue;
            for (const auto& [place, cell] : scenery->cells()) {
                if (_volume.Touches(cell.bounds)) use(*scenery, cell);
            }
        }
    }

    void Add(const Scenery::Copy& copy, float detailReach) {
        const Prop& prop = *copy.prop;
        const float distance = copy.bounds.DistanceTo(_eye);
        // The share of the cull distance that is used up. For a prop that is never culled the
        // limit is infinite, so this is 0 and it never shrinks.
        const float used = distance * _lodScale / prop.cullDistance;
        if (used >= 1 || !_volume.Touches(copy.bounds)) return;

        Mat4 matrix = copy.matrix;
        // Scales the y axis alone, so the copy sinks toward its own origin. At 0.94 of the cull
        // distance, 0.06 / 0.12 leaves half of its height.
        matrix[1] *= std::min(1.f, (1 - used) / kShrinkShare);
        // A reach of 2 halves the distance that the levels see, so detail lasts twice as far,
        // while culling above is unaffected.
        _list.Add(MeshAt(prop, distance * _lodScale / detailReach), prop.materials,
                  {matrix, copy.tint, copy.bounds, distance});
    }

    // The tests run from cheap to dear: bounds at rest, distance, the group's choice, and only
    // then posing and skinning. The last test uses the bounds as posed.
    void Add(const Renderer& renderer, bool asShadow) {
        const Object& object = renderer.object();
        const Bounds atRest = renderer.bounds();
        // Not posed yet, so the bounds are widened by the farthest a clip may carry it. A clip
        // that goes beyond that would make the object vanish at the edge of the view.
        if (!_volume.Touches(atRest.Grown(kAnimationReach))) return;
        if (atRest.DistanceTo(_eye) * _lodScale > renderer.cullDistance) return;
        const LodGroup* group = renderer.lodGroup;
        // A group that is switched off has no say, and the renderer goes by its own distances.
        if (group && group->isActiveAndEnabled() && !group->Shows(renderer, _eye, _viewHeight)) return;

        // By the object's origin, so that all the pieces of a figure change their detail together. A figure does not
        // shade itself, so a coarser one can cast its shadow.
        const auto* skinned = dynamic_cast<const SkinnedRenderer*>(&renderer);
        const MeshPtr& mesh = MeshAt(renderer, Distance(object.position(), _eye) * _lodScale, asShadow && skinned);
        // The joints move a skinned mesh, not the object that holds the renderer, so the animators
        // are looked for from the first joint upward.
        const Object* moved = skinned && !skinned->joints.empty() ? skinned->joints.front().get() : &object;
        PoseAbove(moved);

        DrawList::Placement placement;
        // A level of detail without influences is placed whole by its object, even in a skinned
        // renderer.
        if (skinned && !mesh->influences.empty()) {
            placement.bounds = Skin(*skinned, *mesh);
            placement.joints = _joints;
        } else {
            placement.matrix = object.matrix();
            // Asked for again, since posing may have moved the object after `atRest` was taken.
            placement.bounds = renderer.bounds();
        }
        if (!_volume.Touches(placement.bounds)) return;
        placement.distance = placement.bounds.DistanceTo(_eye);
        _list.Add(mesh, renderer.materials, placement);
    }

    // Goes on past the first animator to the top, because an animated ancestor also moves all that
    // hangs below it. A null object does nothing.
    static void PoseAbove(const Object* object) {
        for (; object; object = object->parent()) {
            if (Animator* animator = object->Get<Animator>()) animator->Pose();
        }
    }

    /// Fills `_joints`, and gives the bounds of the mesh as they hold it.
    Bounds Skin(const SkinnedRenderer& renderer, const Mesh& mesh) {
        Bounds bounds;
        _joints.clear();
        // The renderer needs at least as many joints as the mesh has joint bounds, or `at` throws.
        for (std::size_t index = 0; index < mesh.jointBounds.size(); ++index) {
            const Object* joint = renderer.joints.at(index);
            // Takes a vertex from the mesh's space to the joint's at rest, and from there to where
            // the joint is now. Where a joint's object is gone, its vertices follow the renderer's
            // own object in their rest shape.
            const Mat4 matrix =
                joint ? joint->matrix() * (*renderer.inverseBindPoses)[index] : renderer.object().matrix();
            // glm stores columns; transposing lays the rows out one after another.
            _joints.emplace_back(glm::transpose(matrix));
            bounds.Include(mesh.jointBounds[index].Transformed(matrix));
        }
        return bounds;
    }

    void Add(const ParticleSystem& system) {
        const Material material[] = {MaterialOf(system)};
        const Quat facing = _camera.object().rotation();
        for (const ParticleSystem::Particle& particle : system.particles()) {
            const float size = Lerp(system.startSize, system.endSize, particle.age) * particle.size;
            // The opacity below rises over the first 0.12 of the life and falls from a quarter of
            // it to the end. It also depends on nearness: a puff of size 2 is clear within 4 units
            // of the eye and unaffected from 8.
            const float distance = Distance(particle.position, _eye);
            // One that came close enough to fill the view would cost much and hide all.
            const float alpha = SmoothStep(0, 0.12f, particle.age) * SmoothStep(1, 0.25f, particle.age) *
                                SmoothStep(2 * size, 4 * size, distance);
            // The card reaches about 0.71 of its size from its middle to a corner, so growing by
            // the whole size holds it at any roll.
            const Bounds bounds = Bounds{particle.position, particle.position}.Grown(size);
            if (alpha <= 0 || !_volume.Touches(bounds)) continue;
            // The roll is applied first, about the card's own z, so it spins in its plane and
            // still faces the camera.
            const Mat4 matrix = Compose(particle.position, facing * AngleAxis(particle.roll, kForward), Vec3(size));
            _list.Add(Stock::Card(), material, {matrix, kWhite.WithAlpha(alpha), bounds, distance});
        }
    }

    const Camera& _camera;
    // A copy, since `View::Of` passes a temporary.
    const Frustum _volume;
    const Vec3 _eye;
    const float _viewHeight;
    // Must stay declared after `_viewHeight`, from which it is initialised.
    const float _lodScale;
    DrawList _list;
    std::vector<MatrixRows> _joints;
};

}  // namespace

// Gathers everything for one picture. Markers come in only while they are shown, and the sky only
// when the camera has no background of its own. The draws are moved out last, once nothing more is
// to be added.
View View::Of(const Camera& camera) {
    const Mat4 worldToClip = camera.worldToClip();
    Gatherer gatherer(camera, Frustum(worldToClip));
    gatherer.AddRenderers(false);
    gatherer.AddScenery();
    gatherer.AddParticles();
    if (Markers::shown) gatherer.AddMarkers();
    if (!camera.background) gatherer.AddSky(camera.daylight);
    return {.worldToClip = worldToClip,
            .eye = camera.object().position(),
            .forward = camera.object().forward(),
            .daylight = camera.daylight,
            .background = camera.background,
            .time = Time::time(),
            .draws = std::move(gatherer).Finish()};
}

// Gives a draw for the meshes and materials of all active renderers, particle systems and scenery,
// with every level of detail and without regard to layers or distance. The zero matrices collapse
// each to a point, so drawing them leaves nothing to see.
std::vector<Draw> SamplesOfScene() {
    const MatrixRows collapsed[] = {MatrixRows(0)};
    DrawList list;
    const auto add = [&](std::span<const MeshPtr> meshes, std::span<const Material> materials) {
        for (const MeshPtr& mesh : meshes) {
            const auto joints = std::span(collapsed).first(mesh->influences.empty() ? 0 : 1);
            list.Add(mesh, materials,
                     {.matrix = Mat4(0), .bounds = mesh->bounds, .distance = kInfinity, .joints = joints});
        }
    };
    for (const Renderer* renderer : ActiveList<Renderer>::all()) add(renderer->meshes, renderer->materials);
    for (const ParticleSystem* system : ActiveList<ParticleSystem>::all()) {
        const Material material[] = {MaterialOf(*system)};
        add({&Stock::Card(), 1}, material);
    }
    for (const Scenery* scenery : ActiveList<Scenery>::all()) {
        for (const PropPtr& prop : scenery->props()) add(prop->meshes, prop->materials);
    }

    std::vector<Draw> samples = std::move(list).Finish();
    for (Draw& sample : samples) {
        // One triangle is enough for a sample.
        sample.part.indexCount = 3;
        // One joint marked the draw as skinned; it now gets the full 64, so that every joint
        // number a vertex may hold finds a collapsed matrix.
        if (!sample.joints.empty()) sample.joints.resize(SkinnedRenderer::kMaxJoints, collapsed[0]);
    }
    return samples;
}

// The volume bounds what is gathered, while layers, levels of detail and cull distances still go
// by the camera, so a shadow is dropped at the same distance as its caster.
std::vector<Draw> MovingShadowCasters(const Camera& camera, const Frustum& volume) {
    Gatherer gatherer(camera, volume);
    gatherer.AddRenderers(true);
    return std::move(gatherer).Finish();
}

std::vector<Draw> StillShadowCasters(const Camera& camera, const Frustum& volume) {
    Gatherer gatherer(camera, volume);
    gatherer.AddSceneryCasters();
    return std::move(gatherer).Finish();
}

}  // namespace Kestrune
