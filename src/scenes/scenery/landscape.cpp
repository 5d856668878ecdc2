/*
 * Assembles an outdoor scene from terrain, paint, props and colliders. Placing calls send their
 * meshes to one of three sceneries by level of detail, and most also go on to box colliders,
 * shading and reserved ground in the paint. Scattering then plants only where the paint is still
 * free, so built things have to come before plants. Finish turns terrain, paint and tints into
 * ground and has to be called last.
 */
#include "scenes/scenery/landscape.h"

#include "engine/core/time.h"
#include "engine/graphics/scenery.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "scenes/scenery/ground_meshes.h"

namespace Kestrune {
namespace {

constexpr float kSharpCorner = 25;       ///< Degrees; a run has a joint exactly on such a corner.
constexpr float kColliderSlack = 0.35f;  ///< How far one long box may stray from the sections it stands for.
constexpr float kBuildingHeight = 10;    ///< A box this high and this long is a wall to a camera.
constexpr float kBuildingLength = 11;
constexpr float kLowestCanopy = 18;
constexpr float kBarrierHeight = 160;
constexpr float kBarrierThickness = 12;
constexpr Vec3 kWindmillHub{0, 45.6f, 11.6f};

class TurningSails : public Component {
public:
    // Scaled by the frame time, so a full turn takes 22.5 seconds at any frame rate.
    void Update() override { object().Rotate(object().forward(), kDegreesPerSecond * Time::deltaTime()); }

private:
    static constexpr float kDegreesPerSecond = 16;
};

Quat Yawed(float yaw) {
    return Euler(0, yaw, 0);
}

/// The turn that lays x along a slope.
Quat Along(Vec3 direction) {
    // LookRotation lays z along the direction; the quarter turn is applied first and brings x onto
    // that z.
    return LookRotation(direction) * Yawed(-90);
}

bool IsStraight(const std::vector<Vec3>& joints, std::size_t first, std::size_t last) {
    for (std::size_t i = first + 1; i < last; ++i) {
        // The joints are evenly spaced, so each is compared with the point at its own fraction of
        // the chord. That limits bends in height as well as to the side.
        const Vec3 onChord = Lerp(joints[first], joints[last], float(i - first) / float(last - first));
        if (Distance(joints[i], onChord) > kColliderSlack) return false;
    }
    return true;
}

}  // namespace

Landscape::Landscape(Terrain terrain, std::uint64_t seed)
    : _terrain(std::move(terrain)), _paint(_terrain.area()), _random(seed) {
    Object& root = Object::Create("Landscape");
    _objects = {&root, &root.AddChild("Medium detail"), &root.AddChild("High detail")};
    _colliders = &root.AddChild("Colliders");
    // Draw uses the detail level as an index, so the order here has to be low, medium, high. The
    // two upper levels hang on objects of their own and can be hidden separately.
    _sceneries = {&root.Add<Scenery>(), &_objects.mediumDetail->Add<Scenery>(), &_objects.highDetail->Add<Scenery>()};
}

void Landscape::Tint(const Path& outline, Color colour) {
    // The bounds are kept with the outline so that GrassAt can reject a distant point before the
    // costlier test.
    _tints.push_back({outline, BoundsOf(outline), colour});
}

Color Landscape::GrassAt(Vec2 point) const {
    const float dryness = 0.5f + 0.42f * Noise(point, 330, 11) + 0.26f * Noise(point, 90, 12);
    Color grass = Lerp(lushGrass, dryGrass, dryness);
    for (const Tinted& tint : _tints) {
        if (tint.bounds.Contains(point) && Encloses(tint.outline, point)) {
            // A tint starts at half strength on its outline and grows inward: 10 units inside it
            // is at 0.75. Later tints go over earlier ones.
            grass = Lerp(grass, tint.colour, 0.5f + DistanceTo(tint.outline, point) / 40);
        }
    }
    return grass;
}

void Landscape::Draw(const PropKind& kind, const Mat4& matrix, Detail detail, Color tint) {
    _sceneries[int(detail)]->Place(kind.prop, matrix, tint);
}

Object& Landscape::AddBox(std::string_view name, Vec3 centre, Quat rotation, Vec3 size, Footing footing) {
    Object& box = _colliders->AddChild(std::string(name));
    box.SetPosition(centre).SetRotation(rotation);
    if (footing == Footing::jumpable) box.tag = "fence";
    // Both limits have to be met: a box 12 high and 15 long is a wall, one 9 high is not, however
    // long.
    if (size.y >= kBuildingHeight && std::max(size.x, size.z) >= kBuildingLength) box.layer = Layer::walls;
    box.Add<BoxCollider>().size = size;
    return box;
}

void Landscape::Place(std::string_view prop, Vec2 at, float yaw, const Placing& how) {
    const PropKind& kind = PropKind::Named(prop);
    const Vec3 position = _terrain.At(at) + kUp * how.lift;
    // Lift raises the mesh and, through the position handed to Settle, its colliders too.
    Draw(kind, Compose(position, Yawed(yaw), Vec3(how.scale)), how.detail);
    Settle(kind, position, yaw, how);
}

/// Gives a placed prop its colliders and its darkness on the ground, and keeps plants from growing through it.
void Landscape::Settle(const PropKind& kind, Vec3 position, float yaw, const Placing& how) {
    const Vec3 size = kind.size * how.scale;
    // A jumpable prop that has no boxes gets one of its full size, so that there is something to
    // hit.
    if (kind.boxes.empty() && how.footing == Footing::jumpable) {
        AddBox(kind.name, position, Yawed(yaw), size, how.footing);
    }
    for (const PropKind::Box& box : kind.boxes) {
        // The offset is scaled and then turned with the prop, so off-centre boxes stay on their
        // part of the mesh.
        const Vec3 centre = position + Yawed(yaw) * (box.centre * how.scale), extent = box.size * how.scale;
        // Decoration may be taken away, and must leave no unseen obstacle behind.
        if (how.footing != Footing::none && how.detail == Detail::low)
            AddBox(kind.name, centre, Yawed(yaw), extent, how.footing);
        const Path footprint = Box(OnMap(centre), {extent.x, extent.z}, yaw);
        _paint.Reserve(footprint);
        // A band over the outline widens the reserved ground by 1 unit. It also catches boxes too
        // thin to hold the centre of a texel.
        _paint.Reserve(footprint, 2);
        // Taller boxes cast a wider darkness: 12 high fades over 4 units, and from 18 upward over
        // 6.
        _paint.Shade(footprint, 0, -0.24f, std::clamp(extent.y / 3, 2.5f, 6.f));
    }
    // Recognises a tree by its shape: tall, with a single box, the trunk, less than a third as
    // wide as the whole. A trunk of 4 under a crown of 20 passes.
    const bool hasCanopy = size.y > kLowestCanopy && kind.boxes.size() == 1 && kind.boxes[0].size.x * 3 < kind.size.x;
    // The single point makes a round shadow. For a crown 20 wide it is full out to 3 units and
    // gone at 13.
    if (hasCanopy) _paint.Shade({OnMap(position)}, size.x * 0.3f, -0.17f, size.x * 0.5f);
}

// Cuts the path into legs at its sharp corners and lays each by itself, so that a joint falls
// exactly on the corner. Gentler bends stay within a leg.
void Landscape::Run(std::string_view prop, const Path& path, const Placing& how) {
    const PropKind& kind = PropKind::Named(prop);
    Path leg;
    for (std::size_t i = 0; i < path.size(); ++i) {
        leg.push_back(path[i]);
        // The test for the last point comes first and keeps the angle test from reading past the
        // end.
        const bool ends =
            i + 1 == path.size() ||
            (i > 0 && std::abs(DeltaAngle(YawOf(path[i] - path[i - 1]), YawOf(path[i + 1] - path[i]))) > kSharpCorner);
        // A leg without length is not laid, so a path of one point or of repeated points draws no
        // section.
        if (ends && LengthOf(leg) > 0) {
            LayLeg(kind, leg, how);
            // The corner also begins the next leg, so the two meet there.
            leg = {path[i]};
        }
    }
    _paint.Shade(path, 0, kind.size.z > 2 ? -0.26f : -0.1f, 2.5f + kind.size.z);
    _paint.Reserve(path, std::max(kind.size.z, 2.f));

    // A fence section brings only its far post.
    const std::string post = kind.name.substr(0, kind.name.rfind('_')) + "_post";
    if (kind.name.ends_with("_fence") && PropKind::Exists(post) && !path.empty()) {
        for (Vec2 end : {path.front(), path.back()}) Place(post, end, 0, {.scale = how.scale, .detail = how.detail});
    }
}

void Landscape::LayLeg(const PropKind& kind, const Path& leg, const Placing& how) {
    // The box is preferred for the length of a section, since the mesh may reach beyond the joint,
    // as a post does.
    const float section = kind.boxes.empty() ? kind.size.x : kind.boxes[0].size.x;
    std::vector<Vec3> joints;
    for (Vec2 joint : Evenly(leg, section * how.scale)) joints.push_back(_terrain.At(joint) + kUp * how.lift);

    for (std::size_t i = 1; i < joints.size(); ++i) {
        // Sheared, so that the rails follow the slope while the posts stay upright.
        const Vec3 span = joints[i] - joints[i - 1];
        // Dividing by the section's length stretches the mesh to fill the gap exactly: a span of
        // 11 for a section of 10 gives 1.1. Since x points back along the run, z is the cross
        // product of up and span, which keeps the matrix from mirroring the mesh.
        const Mat4 matrix(Vec4(-span / section, 0), Vec4(kUp * how.scale, 0),
                          Vec4(Normalized(Cross(kUp, span)) * how.scale, 0), Vec4(joints[i] - span / 2.f, 1));
        Draw(kind, matrix, how.detail);
    }

    // As in Settle, decoration gets no collider.
    if (kind.boxes.empty() || how.footing == Footing::none || how.detail != Detail::low) return;
    const PropKind::Box& box = kind.boxes[0];
    // Lets one box cover as many sections as stay within the slack, then starts the next where it
    // ended. Six joints with a bend at joint 3 give two boxes, 0 to 3 and 3 to 5. Fewer than two
    // joints give none.
    for (std::size_t first = 0, last = 1; last < joints.size(); first = last++) {
        while (last + 1 < joints.size() && IsStraight(joints, first, last + 1)) ++last;
        const Vec3 span = joints[last] - joints[first];
        AddBox(kind.name, joints[first] + span / 2.f + kUp * box.centre.y * how.scale, Along(span),
               {Length(span), box.size.y * how.scale, box.size.z * how.scale}, how.footing);
    }
}

void Landscape::Row(std::string_view prop, const Path& path, float spacing, const Placing& how) {
    // The shifted copy holds a point beside each spot, and the direction to it turns the prop to
    // face across the row.
    const Path spots = Evenly(path, spacing), rightward = Shifted(spots, 1);
    // A closed row ends where it began, so its first spot is skipped to avoid two props in one
    // place.
    const bool loop = spots.size() > 2 && spots.front() == spots.back();
    for (std::size_t i = loop ? 1 : 0; i < spots.size(); ++i)
        Place(prop, spots[i], YawOf(rightward[i] - spots[i]), how);
}

void Landscape::Bunting(Vec2 from, Vec2 to, float height) {
    const PropKind& kind = PropKind::Named("bunting");
    const Vec3 start = _terrain.At(from), span = _terrain.At(to) - start;
    // A span longer than the mesh stretches it in length only, while a shorter one shrinks it
    // evenly: 1.5 times the length keeps the flags' size, half the length halves them.
    const float stretch = Length(span) / kind.size.x;
    Draw(kind, Compose(start + span / 2.f + kUp * height, Along(span), Vec3(stretch, Vec2(std::min(stretch, 1.f)))),
         Detail::medium);
}

void Landscape::Windmill(Vec2 at, float yaw) {
    Place("windmill", at, yaw);
    // The sails turn, so they are an object of their own instead of part of the scenery. The hub's
    // offset is turned with the mill to keep them on its front.
    Object& sails = CreateProp("windmill_sails", _objects.root);
    sails.SetPosition(_terrain.At(at) + Yawed(yaw) * kWindmillHub).SetRotation(Euler(0, yaw, 30));
    sails.Add<TurningSails>();
}

// Walks a grid over the outline's bounds and calls `plant` for the spots that pass. The random
// draws happen in a fixed order, so one more plant changes the spots after it.
void Landscape::ForEachSpot(const Path& outline, const Scattering& what, const std::function<void(Vec2)>& plant) {
    const Rect bounds = BoundsOf(outline);
    // A fresh noise seed for each call, so different plants do not gather in the same patches.
    const int drifts = _random.Range(0, 1000);
    for (float z = bounds.min.y + what.spacing / 2; z < bounds.max().y; z += what.spacing) {
        for (float x = bounds.min.x + what.spacing / 2; x < bounds.max().x; x += what.spacing) {
            // At most 0.42 of the spacing either way, so with a spacing of 10 neighbours along the
            // grid stay at least 1.6 apart.
            const Vec2 shake{_random.Range(-0.42f, 0.42f), _random.Range(-0.42f, 0.42f)};
            const Vec2 at = Vec2(x, z) + shake * what.spacing;
            // Higher patchiness leaves fewer, denser drifts: 0.72 lets through only noise of 0.44
            // and above.
            if (0.5f + 0.5f * Noise(at, 8 * what.spacing, drifts) < what.patchiness) continue;
            // The area is tested first because IsFree finds nothing reserved outside the map.
            if (!_terrain.area().Contains(at) || !_paint.IsFree(at, what.clearance) || !Encloses(outline, at)) continue;
            if (!what.where || what.where(at)) plant(at);
        }
    }
}

void Landscape::Scatter(const Path& outline, const Scattering& what) {
    if (what.props.empty()) return;
    ForEachSpot(outline, what, [&](Vec2 at) {
        const PropKind& kind = PropKind::Named(what.props[_random.Range(0, int(what.props.size()))]);
        const Placing how{
            .scale = _random.Range(what.scale.x, what.scale.y), .footing = what.footing, .detail = what.detail};
        const float yaw = _random.Range(0.f, 360.f), light = _random.Range(0.9f, 1.04f),
                    warmth = _random.Range(0.94f, 1.06f);
        const Color tint = what.tints.empty() ? kWhite : what.tints[_random.Range(0, int(what.tints.size()))];
        // Things wider than they are tall lie along the slope; taller ones, such as trees, stay
        // upright.
        const bool low = kind.size.y < kind.size.x;
        const Quat lean = low ? Quat(kUp, _terrain.NormalAt(at)) : Quat();
        Draw(kind, Compose(_terrain.At(at), lean * Yawed(yaw), Vec3(how.scale)), how.detail,
             tint * Color{light * warmth, light, light});
        // This reserves the ground under a plant's boxes at once, so later spots of the same
        // scattering avoid it too.
        Settle(kind, _terrain.At(at), yaw, how);
    });
}

void Landscape::Meadow(const Path& outline, float richness) {
    // The number of plants grows with the square of their closeness, so the root makes it follow
    // richness: 4 halves the spacing and gives about four times as many. Richness has to be above
    // zero.
    const float closeness = 1 / std::sqrt(richness);
    // Each level gets a layer of its own, so hiding high detail thins the meadow without emptying
    // it.
    for (Detail detail : {Detail::medium, Detail::high}) {
        ForEachSpot(outline, {.spacing = 13 * closeness, .clearance = 3.5f, .patchiness = 0.25f}, [&](Vec2 at) {
            const Quat turn = Quat(kUp, _terrain.NormalAt(at)) * Yawed(_random.Range(0.f, 360.f));
            // Tufts take the grass colour beneath them, so tints have to be set before the meadow
            // is planted.
            Draw(PropKind::Named("grass_tuft"), Compose(_terrain.At(at), turn, Vec3(_random.Range(0.8f, 1.2f))), detail,
                 (GrassAt(at) * 1.24f).WithAlpha(1));
        });
        for (const char* flower : {"daisies", "buttercups", "poppies"}) {
            Scatter(
                outline,
                {.props = {flower}, .spacing = 19 * closeness, .clearance = 3, .patchiness = 0.72f, .detail = detail});
        }
    }
}

void Landscape::Water(const Path& outline, float level) {
    AddWater(*_sceneries[0], _terrain, outline, level);
    const Rect bounds = BoundsOf(outline);
    constexpr float step = 6;
    for (float z = bounds.min.y; z < bounds.max().y; z += step) {
        for (float x = bounds.min.x; x < bounds.max().x; x += step) {
            // Reserves a disc of radius 4.5 round each wet sample. Samples are 6 apart, so no
            // point between four of them is more than 4.25 away and the discs leave no gap.
            if (_terrain.HeightAt({x, z}) < level && Encloses(outline, {x, z})) _paint.Reserve({{x, z}}, step * 1.5f);
        }
    }
}

void Landscape::Barrier(const Path& path) {
    // Moved by half its thickness, so that one face of the barrier runs along the path.
    const Path middle = Shifted(path, -kBarrierThickness / 2);
    for (std::size_t i = 1; i < middle.size(); ++i) {
        const Vec2 span = middle[i] - middle[i - 1];
        // The extra length makes neighbouring boxes overlap at corners. AddBox would make anything
        // this large a wall, so the layer is replaced afterwards.
        AddBox("Barrier", _terrain.At(middle[i] - span / 2.f), Yawed(YawOf(span)),
               {kBarrierThickness, kBarrierHeight, Length(span) + kBarrierThickness}, Footing::solid)
            .layer = Layer::ignoreRaycast;
    }
}

LandscapeObjects Landscape::Finish() {
    // Reads the paint and the tints as they now stand; later strokes would not reach the ground's
    // vertices.
    AddGround(*_sceneries[0], _terrain, _paint, [this](Vec2 at) { return GrassAt(at); });
    AddGroundCollider(_objects.root->AddChild("Ground"), _terrain);
    // This seed follows all earlier draws, so scattering something more also changes the skyline.
    AddHorizon(*_sceneries[0], _terrain, _random.Range(0, 1000));
    for (Scenery* scenery : _sceneries) scenery->detailReach = detailReach;
    SetDaylight(timeOfDay, sunBearing, _objects.root);
    return _objects;
}

}  // namespace Kestrune
