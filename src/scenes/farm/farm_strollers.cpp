// The people and animals that are there only to be seen. They walk in straight lines, so each keeps to open ground.

#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "engine/physics/character_controller.h"
#include "player_data/horse/default_horses.h"
#include "scenes/cast/dog_templates.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/farm/farm_scene.h"
#include "world/rider/strollers.h"
#include "world_ui/display/performance_adapter.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

// The two belong together: the first carries a horse over the ground, the second plays its walk
// clip. Change one alone and the hooves slide.
constexpr float kHorseWalk = 5, kHorseWalkRate = 0.8f;

// Both transitions hang on the one bool "walking": true leaves the resting motion, false returns
// to it, each blended over fadeSeconds.
AnimatorControllerPtr StrollController(Motion resting, Motion walking, float fadeSeconds) {
    using Condition = AnimatorController::Condition;
    return std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"idle", std::move(resting)}, {"walking", std::move(walking)}},
                           .transitions = {{"idle", "walking", {{"walking"}}, 0, fadeSeconds},
                                           {"walking", "idle", {{"walking", Condition::isFalse}}, 0, fadeSeconds}}});
}

// Gathers figures under one root object, so that a whole company can be switched off as one. It is
// only a builder: it holds two references, so the figures stay in the scene when it goes, but the
// layout must outlive it. The methods are const because they change the root object, not the
// company.
class Company {
public:
    Company(const FarmLayout& layout, std::string name) : _layout(layout), _root(Object::Create(std::move(name))) {}

    Object& root() const { return _root; }

    Object& Person(Vec2 at, EGender gender, const Cast::RiderLook& look) const {
        Object& person = Figure("Stroller", at, 1, 7);
        Cast::AddRiderOnFoot(person, "Model", gender, look);
        return person;
    }

    Object& Dog(Vec2 at, std::string_view breed) const {
        Object& dog = Figure("FarmDog", at, 0.8f, 2.4f);
        const Model& model = Model::Load("dogs/" + std::string(breed));
        Cast::AddDog(dog, breed)
            .Get<Animator>()
            ->SetController(StrollController(model.Clip("idle"), model.Clip("walk"), 0.25f));
        return dog;
    }

    /// A neighbour's horse at grass, in the coat of a catalogue horse.
    Object& Grazer(Vec2 at, int coat) const {
        Object& horse = Figure("Grazer", at, 2.2f, 7);
        const Model& model = Model::Load("horse/adult");
        // Grazing takes the place of the idle state, so the horse has its head down whenever it
        // isn't walking.
        Cast::AddWorldHorse(horse, Cast::HorseUse::farm)
            .SetController(StrollController(model.Clip("graze"), Motion(model.Clip("walk"), kHorseWalkRate), 0.8f));
        WUI_Util::SetupHorseDetail(&horse, DefaultHorses::instance().horsesG1[coat].get());
        return horse;
    }

private:
    // The height comes from the terrain, and the heading from x alone, seven degrees a unit: x =
    // -44 gives -308, which is 52. So figures set out facing different ways without a heading
    // being passed.
    Object& Figure(std::string name, Vec2 at, float radius, float height) const {
        Object& figure = _root.AddChild(std::move(name));
        figure.SetPosition(_layout.terrain.At(at)).SetRotation(Euler(0, at.x * 7, 0));
        figure.layer = Layer::ignoreRaycast;  // Or a spot could be drawn on somebody's head.
        auto& body = figure.Add<CharacterController>();
        body.radius = radius;
        body.height = height;
        // The origin is at the feet, so the body is centred half its height above it: 3.5 for a
        // person 7 high.
        body.center = kUp * (height / 2);
        return figure;
    }

    const FarmLayout& _layout;
    Object& _root;
};

WLnpc& Lead(Object& figure, float reach, float speed = Cast::kStrollSpeed) {
    auto& leader = figure.Add<WLnpc>();
    leader.range = leader.maxDistanceWalk = reach;
    leader.speed = speed;
    leader.timerange = 12;
    return leader;
}

// The speed is read once from the leader, so Lead must have set it first, and a later change would
// not reach the follower.
void Follow(Object& figure, WLnpc& leader, float range) {
    auto& follower = figure.Add<WLfollower>();
    follower.boss = leader;
    follower.range = range;
    follower.speed = leader.speed;
    follower.timerange = 10;
}

}  // namespace

// Leader and follower share a company, so that switching one off never leaves a follower without
// its boss. The first company goes into neither performance list.
void AddFarmStrollers(FarmScene& farm) {
    using enum EGender;
    const Company always(farm.layout, "Strollers");
    WLnpc& groom = Lead(always.Person({-44, 44}, male, {.clothes = 1, .hat = 3, .hairColor = 1, .beard = 1}), 10);
    Follow(always.Dog({-40, 40}, "collie"), groom, 7);

    const Company medium(farm.layout, "MoreStrollers");
    Lead(medium.Person({54, -2}, female, {.clothes = 2, .hat = 3, .hair = 1, .hairColor = 3}), 10);
    WLnpc& mare = Lead(medium.Grazer({-90, -232}, 3), 34, kHorseWalk);
    Follow(medium.Grazer({-104, -220}, 10), mare, 22);
    farm.performance.listToDisableLow.push_back(medium.root());

    const Company high(farm.layout, "Visitors");
    WLnpc& coach = Lead(high.Person({-190, -84}, female, {.competition = true, .clothes = 2, .skinColor = 2}), 20);
    Follow(high.Person({-184, -78}, male, {.hat = 1, .hairColor = 2}), coach, 8);
    WLnpc& walker = Lead(high.Person({160, -12}, male, {.clothes = 2, .hat = 2, .skinColor = 1, .beard = 2}), 12);
    Follow(high.Dog({164, -8}, "retriever"), walker, 7);
    farm.performance.listToDisable.push_back(high.root());
}

}  // namespace Kestrune
