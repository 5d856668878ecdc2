#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "scenes/scenery/ground_paint.h"
#include "scenes/scenery/props.h"
#include "scenes/scenery/terrain.h"
#include "scenes/scenery/time_of_day.h"

namespace Kestrune {

class Object;
class Scenery;

/// The lowest detail level at which a prop is kept.
enum class Detail { low, medium, high };

/// What a prop's boxes do to those who run into them.
enum class Footing {
    solid,
    jumpable,  ///< Solid, on an object tagged "fence".
    none,
};

struct Placing {
    float scale = 1;
    float lift = 0;  ///< Above the ground.
    Footing footing = Footing::solid;
    Detail detail = Detail::low;  ///< Above low, the prop is decoration and has no colliders.
};

struct Scattering {
    std::vector<std::string> props;  ///< Drawn evenly; name one twice to have more of it.
    float spacing = 40;              ///< Between neighbours, on average.
    float clearance = 8;             ///< Kept from lanes, painted areas and solid props.
    float patchiness = 0;            ///< 0 is an even cover; toward 1 it gathers into ever fewer drifts.
    Vec2 scale{0.85f, 1.2f};
    Footing footing = Footing::solid;
    Detail detail = Detail::low;
    std::vector<Color> tints;         ///< One is drawn for each prop, if there are any.
    std::function<bool(Vec2)> where;  ///< A further test of each spot, if any.
};

/// What `Landscape::Finish` leaves in the scene.
struct LandscapeObjects {
    Ref<Object> root;
    Ref<Object> mediumDetail;  ///< Decoration that low detail does without.
    Ref<Object> highDetail;    ///< Decoration for high detail only.
};

/// Builds an outdoor scene: ground, props, woods, water, far hills and daylight. Paint first, then place, then
/// scatter (which keeps clear of what is there), and finish:
///
///     Landscape land(Terrain({{-400, -400}, {800, 800}}, [](Vec2 p) { return 10 * Noise(p, 400); }));
///     land.paint().Fill(Box({0, 0}, {240, 160}), Surface::sand);
///     land.Run("white_fence", Box({0, 0}, {250, 170}));
///     land.Place("grandstand_red", {0, 110}, 180);
///     land.Scatter(Oval({0, 0}, {380, 380}), {.props = {"oak", "birch"}, .spacing = 50, .patchiness = 0.5f});
///     land.Meadow(Oval({0, 0}, {200, 200}));
///     land.Finish();
///
/// Props go by the names in `assets/data/props.json`; each faces +z and runs along x. They are instanced, so every
/// kind in view costs a draw call or two, and one more of a kind costs only its triangles.
class Landscape {
public:
    explicit Landscape(Terrain terrain, std::uint64_t seed = 1);

    const Terrain& terrain() const { return _terrain; }
    GroundPaint& paint() { return _paint; }
    Object& root() const { return *_objects.root; }

    TimeOfDay timeOfDay = TimeOfDay::morning;
    std::optional<float> sunBearing;         ///< In place of the south-east.
    float detailReach = 1;                   ///< Lower it where the view is crowded, or goes by quickly.
    Color lushGrass = Color::Hex(0x58983e);  ///< The grass wanders between these two.
    Color dryGrass = Color::Hex(0x9aba50);

    /// Gives the grass inside an outline another colour, such as that of a hay field or a forest floor.
    void Tint(const Path& outline, Color colour);

    /// Stands a prop upright on the ground.
    void Place(std::string_view prop, Vec2 at, float yaw = 0, const Placing& how = {});
    /// Lays sections of a fence, wall, hedge, board or rope end to end along `path`, following the slope.
    void Run(std::string_view prop, const Path& path, const Placing& how = {});
    /// Stands a prop every `spacing` along `path`, facing to its right.
    void Row(std::string_view prop, const Path& path, float spacing, const Placing& how = {});
    /// Hangs pennants between two points, `height` above the ground.
    void Bunting(Vec2 from, Vec2 to, float height);
    /// A windmill whose sails turn.
    void Windmill(Vec2 at, float yaw);

    void Scatter(const Path& outline, const Scattering& what);
    /// Tufts of grass and drifts of wild flowers, at medium and high detail. `richness` scales their number.
    void Meadow(const Path& outline, float richness = 1);

    /// A sheet of water, seen wherever the ground inside `outline` is lower than `level`.
    void Water(const Path& outline, float level);
    /// An unseen wall that nothing can pass or jump, on the left of `path`: outside, for a clockwise outline.
    void Barrier(const Path& path);

    /// Makes the ground and its collider (on `Layer::ground`), the hills beyond it and the daylight. Call it once,
    /// last.
    LandscapeObjects Finish();

private:
    struct Tinted {
        Path outline;
        Rect bounds;
        Color colour;
    };

    void Draw(const PropKind& kind, const Mat4& matrix, Detail detail, Color tint = kWhite);
    void Settle(const PropKind& kind, Vec3 position, float yaw, const Placing& how);
    void LayLeg(const PropKind& kind, const Path& leg, const Placing& how);
    Object& AddBox(std::string_view name, Vec3 centre, Quat rotation, Vec3 size, Footing footing);
    /// Calls `plant` for spots of a shaken grid that suit `what`.
    void ForEachSpot(const Path& outline, const Scattering& what, const std::function<void(Vec2)>& plant);
    Color GrassAt(Vec2 point) const;

    Terrain _terrain;
    GroundPaint _paint;
    RandomSource _random;
    LandscapeObjects _objects;
    Ref<Object> _colliders;
    std::array<Ref<Scenery>, 3> _sceneries;  ///< By `Detail`.
    std::vector<Tinted> _tints;
};

}  // namespace Kestrune
