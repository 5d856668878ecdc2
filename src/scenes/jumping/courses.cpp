/*
 * Reads the venue's course file and builds each course as a tree of objects: fences, ornaments and
 * waypoints. A course has one Scenery, into which the fixed props are placed, while the poles are
 * objects of their own so that LoosePoles can throw them down. The bar carries a fence's height,
 * and the poles hang at shares of it. Looks are picked by a running number and not by chance, so a
 * course is dressed the same way at each load.
 */
#include "scenes/jumping/courses.h"

#include "competitions/jumping/match_event.h"
#include "competitions/jumping/match_fence.h"
#include "competitions/jumping/match_obstacle.h"
#include "competitions/jumping/way_point_setup.h"
#include "engine/core/json.h"
#include "engine/graphics/scenery.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "scenes/jumping/course_plan.h"
#include "scenes/jumping/loose_poles.h"
#include "scenes/jumping/venue.h"
#include "scenes/scenery/props.h"

namespace Kestrune {
namespace {

constexpr float kPoleLength = 16, kPoleRadius = 0.25f;
constexpr float kSpreadWidth = 3;
/// The front pole of a spread is a little lower, and easier to clear.
constexpr float kSpreadFrontShare = 0.92f, kSpreadBarWidth = 2;
/// A fence counts the horse once its hind legs are over, so that the last one is judged before the run ends. No jump
/// is high enough to miss the gate.
constexpr float kGateBeyond = 6.5f;
// Wider than the 16 units of the poles by 6 at either end, so that a horse which jumps off the
// middle still passes through.
const Vec3 kGateSize{28, 200, 1};
/// Where the forefeet are when a jump at a good pace should begin.
constexpr float kTakeOffBefore = 15;
const Vec2 kChalkSize{17, 7};
// The first is how far the small markers stand from the middle of a bed. The second is how near to
// both sides of the ring a bed must lie to count as a corner.
constexpr float kOrnamentClearing = 12, kCornerReach = 40;

/// What hangs and stands between the wings.
struct Dressing {
    const char* pole;
    std::vector<float> shares;  ///< Of the bar's height.
    const char* filler;
};
// Shares run from the top down. Each top one is above 0.9, the share from which LoosePoles drops a
// pole whatever the height of the hooves, so a knocked fence loses at least its top pole.
const Dressing kUprights[] = {{"pole", {1, 0.76f, 0.52f}, "filler_flowers"},
                              {"plank", {1.05f, 0.8f, 0.55f, 0.3f}, nullptr},
                              {"pole", {1, 0.78f}, "filler_wall"},
                              {"pole", {1, 0.79f}, "filler_gate"}};
const Dressing kSpreadFronts[] = {{"pole", {kSpreadFrontShare, 0.62f, 0.32f}, "water_tray"},
                                  {"pole", {kSpreadFrontShare, 0.64f}, "filler_flowers"}};

template <class List>
const auto& InTurn(const List& list, std::size_t index) {
    // Wraps round, so a list of any length but zero will do for any number of fences.
    return list[index % std::size(list)];
}

PropPtr Chalk() {
    // Built at the first call and shared by all fences after that.
    static const PropPtr chalk = [] {
        MeshBuilder mesh;
        const auto band = [&mesh](float from, float to, float alpha) {
            const auto corner = [&](float side, float z) {
                return mesh.Add({.position = {side * kChalkSize.x / 2, 0.08f, z}, .color = kWhite.WithAlpha(alpha)});
            };
            const int corners[] = {corner(-1, from), corner(-1, to), corner(1, to), corner(1, from)};
            mesh.Quad(corners[0], corners[1], corners[2], corners[3]);
        };
        // With a depth of 7 the bands run from -3.5 to -2.8, from -2.8 to 2.8 and from 2.8 to 3.5:
        // a bright line at either edge and a fainter fill between.
        const float half = kChalkSize.y / 2, line = 0.7f;
        band(-half, line - half, 0.95f);
        band(line - half, half - line, 0.45f);
        band(half - line, half, 0.95f);
        return std::make_shared<const Prop>(Prop{.meshes = {mesh.Finish()},
                                                 .materials = {{.shading = Shading::unlit, .alpha = Alpha::blend}},
                                                 .castsShadow = false});
    }();
    return chalk;
}

/// Stands a prop in the space of `object`.
void Stand(Scenery& scenery, const Object& object, std::string_view prop, Vec3 at, float scale = 1) {
    scenery.Place(PropKind::Named(prop).prop, object.matrix() * Compose(at, {}, Vec3(scale)));
}

/// The bar is never seen. Its holder is scaled and raised so that the event's height, as its local height, puts its
/// upper side as many metres above the ground as the event menu says.
MatchObstacle& AddBar(Object& fence, bool spread) {
    constexpr float kScale = MatchEvent::kMetresPerAltura * kUnitsPerMetre;
    Object& holder = fence.AddChild("Cups").SetLocalScale(Vec3(kScale));
    // The radius is taken off here because the height is meant for the upper side of the bar,
    // while the object's position is its middle.
    holder.SetLocalPosition({0, MatchEvent::kMetresAtAlturaZero * kUnitsPerMetre - kPoleRadius, 0});
    // Undoes the holder's scale, so that the collider below is sized in plain units. The bar's
    // local position is still scaled by the holder, which is what turns the event's height into
    // world height.
    Object& bar = holder.AddChild("Bar").SetLocalScale(Vec3(1 / kScale));

    auto& trigger = bar.Add<BoxCollider>();
    trigger.size = {kPoleLength, 2 * kPoleRadius, spread ? kSpreadBarWidth : 2 * kPoleRadius};
    trigger.isTrigger = trigger.moves = true;
    auto& obstacle = bar.Add<MatchObstacle>();
    obstacle.groundLevel = kPoleRadius;
    return obstacle;
}

void AddGate(Object& fence) {
    Object& gate = fence.AddChild("Gate").SetLocalPosition({0, 0, kGateBeyond});
    auto& trigger = gate.Add<BoxCollider>();
    trigger.size = kGateSize;
    trigger.isTrigger = true;
    gate.Add<MatchFence>();
}

/// Fences of the same `look` match, as the two parts of a double do.
void AddFence(Object& fence, const CoursePlan::Fence& plan, const Venue& venue, std::size_t look, Scenery& scenery) {
    fence.SetPosition({plan.at.x, 0, plan.at.y}).SetRotation(Euler(0, plan.yaw, 0));
    AddGate(fence);
    // The bar has to exist first, since the poles read their height from it.
    auto& poles = fence.Add<LoosePoles>(AddBar(fence, plan.spread));

    const std::string& colour = InTurn(venue.fenceColours, look);
    // The extra look / 4 shifts the style by one after every four looks: looks 3 and 4 give 3 and
    // 5. If there were four styles and four colours, the same pairs would otherwise come round
    // again at once.
    const std::string wings = fmt::format("wings_{}_{}", InTurn(venue.wingStyles, look + look / 4), colour);
    // Halving keeps a dressing for two looks running. Uprights change at odd looks (0 gives the
    // first, 1 and 2 the second, 3 and 4 the third) and spreads at even ones, so the two kinds do
    // not change together.
    const Dressing& dressing = plan.spread ? InTurn(kSpreadFronts, look / 2) : InTurn(kUprights, (look + 1) / 2);
    // The origin of a spread is midway between its poles, which puts the front at -1.5 and the
    // back at 1.5. An upright has its poles at 0.
    const float front = plan.spread ? -kSpreadWidth / 2 : 0;
    const auto hang = [&](float share, float along) {
        poles.Add(CreateProp(fmt::format("{}_{}", dressing.pole, colour), &fence), share, along);
    };
    Stand(scenery, fence, wings, {0, 0, front});
    for (float share : dressing.shares) hang(share, front);
    if (dressing.filler) Stand(scenery, fence, dressing.filler, {0, 0, front / 2});
    if (plan.spread) {
        Stand(scenery, fence, wings, {0, 0, -front});
        // The back pole hangs level with the bar, at share 1, and so is higher than the front one.
        hang(1, -front);
    }

    const Object& takeOff = fence.AddChild("TakeOff").SetLocalPosition({0, 0, -kTakeOffBefore});
    scenery.Place(Chalk(), takeOff.matrix());
    for (float side : {-1.f, 1.f}) {
        Stand(scenery, takeOff, venue.takeOffMarker, {side * (kChalkSize.x / 2 + 1.5f), 0, 0}, 0.55f);
        Stand(scenery, fence, "planter", {side * (kPoleLength / 2 + 4.6f), 0, front - 1}, 0.7f);
        // Red on the right, white on the left.
        Stand(scenery, fence, side > 0 ? "marker_red" : "marker_white",
              {side * (kPoleLength / 2 + 0.25f), 5.6f, -front}, 0.5f);
    }
}

void AddOrnaments(const CoursePlan& plan, const Venue& venue, Scenery& scenery) {
    for (std::size_t index = 0; index < plan.beds.size(); ++index) {
        const Vec2 bed = plan.beds[index];
        const auto stand = [&](std::string_view prop, Vec2 at) {
            // The turn comes from the bed's own x, so neighbours differ yet nothing changes
            // between loads: x of 20 gives 140 degrees.
            scenery.Place(PropKind::Named(prop).prop, Compose({at.x, 0, at.y}, Euler(0, at.x * 7, 0), Vec3(1)));
        };
        // Both coordinates must be within 40 units of the ring's edge. A bed that is near one side
        // but far from the other gets an ordinary ornament.
        const bool inCorner = glm::all(glm::greaterThan(glm::abs(bed), Venue::kRingSize / 2.f - kCornerReach));
        stand(inCorner ? venue.cornerTree : InTurn(venue.ornaments, index), bed);
        // Three markers, 120 degrees apart, with the whole ring of them turned by the bed's x.
        for (float bearing : {20.f, 140.f, 260.f}) {
            stand(venue.takeOffMarker, bed + Heading(bearing + bed.x) * kOrnamentClearing);
        }
    }
}

void AddCourse(Object& course, const CoursePlan& plan, const Venue& venue) {
    auto& scenery = course.Add<Scenery>();
    std::size_t look = 0;
    for (std::size_t index = 0; index < plan.fences.size(); ++index) {
        const CoursePlan::Fence& fence = plan.fences[index];
        // The second part of a double keeps the look of the first: an upright, a double and an
        // upright get looks 0, 1, 1 and 2.
        if (index > 0 && !(fence.inDouble && plan.fences[index - 1].inDouble)) ++look;
        AddFence(course.AddChild(fmt::format("Fence{:02}", index + 1)), fence, venue, look, scenery);
    }
    AddOrnaments(plan, venue, scenery);

    Object& waypoints = course.AddChild("Waypoints");
    for (const auto& [at, timesFence] : plan.route) {
        Object& waypoint = waypoints.AddChild("Waypoint").SetPosition({at.x, 0, at.y});
        if (timesFence < 0) continue;
        // `timesFence` indexes the plan's fences, in the order they were built above. The flag is
        // set for a spread and for either part of a double.
        waypoint.Add<WayPointSetup>().duplo = plan.fences[timesFence].spread || plan.fences[timesFence].inDouble;
    }
    // Comes last, when the whole course stands. Whatever runs an event has to switch on the course
    // it wants.
    course.SetActive(false);
}

}  // namespace

// The file has two levels, events and then the courses of each, and their keys become the names of
// the objects. A new course therefore needs no code, just an entry.
void AddCourses(const Venue& venue) {
    const Json events = Json::Load(fmt::format("data/courses/{}.json", venue.courses));
    for (const auto& [eventName, courses] : events.members()) {
        Object& event = Object::Create(eventName);
        for (const auto& [name, plan] : courses.members()) AddCourse(event.AddChild(name), CoursePlan(plan), venue);
    }
}

}  // namespace Kestrune
