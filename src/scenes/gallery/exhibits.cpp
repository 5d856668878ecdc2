/*
 * Makes the figures that the gallery scenes are composed of: single horses with tack and rider,
 * and groups of riders, dogs and spectators. AddExhibit dresses a horse through a throwaway Horse
 * record, as if it were a player's. Play, SetParameter and Freeze then reach each active animator
 * below an object, so that horse and rider act together. RideRound sets the gait and adds a
 * component that carries the exhibit round the origin.
 */
#include "scenes/gallery/exhibits.h"

#include <optional>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/model.h"
#include "engine/scene/object.h"
#include "player_data/horse/default_items.h"
#include "player_data/horse/horse.h"
#include "scenes/cast/dog_templates.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/scenery/landscape.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune::Gallery {
namespace {

struct Colouring {
    std::uint32_t mane;
    const char* head;
    const char* legs;
};

constexpr Colouring kColourings[] = {{0xaf8c64, "1", "2"}, {0x282828, "0", "0"}, {0xa59686, "1", "2"},
                                     {0x672f14, "1", "0"}, {0x282828, "0", "1"}, {0xa59686, "1", "0"},
                                     {0x282828, "1", "2"}, {0x787878, "0", "1"}, {0x7d643c, "1", "0"}};

// Keeps no angle or radius of its own: each step turns the current position about the origin, so
// where the exhibit stands sets its circle. It must not stand at the origin itself, where the
// radius would be zero.
class Circling : public Component {
public:
    Circling(float speed, std::optional<Vec3> fence) : _speed(speed), _fence(fence) {}

    void Update() override {
        // The jump is highest 0.37 of the way through, so this is the time from take-off to the
        // top.
        constexpr float kTopOfJump = 0.37f * Cast::kHorseJumpSeconds;

        const Vec3 before = object().position();
        // Distance over radius is the angle in radians. At speed 16 and radius 33, a frame of 0.02
        // seconds turns 0.32 / 33, about 0.56 degrees. The minus sign takes the circle to the
        // left.
        const Vec3 now = AngleAxis(-glm::degrees(_speed * Time::deltaTime() / glm::length(before)), kUp) * before;
        // The cross product is the tangent: at (0, 0, -27) it points along +x, so the horse faces
        // the way it goes.
        object().SetPosition(now).SetRotation(LookRotation(Cross(now, kUp)));

        const float takeOff = _speed * kTopOfJump;
        // Tests for the frame that crosses into take-off distance, so the jump is asked for once a
        // lap and not again while inside or leaving. For a rise of one second, speed 30 would mean
        // taking off 30 units before the fence.
        if (_fence && Distance(before, *_fence) > takeOff && Distance(now, *_fence) <= takeOff) {
            SetParameter(object(), "Ajump", true);
        }
    }

private:
    float _speed;
    std::optional<Vec3> _fence;
};

Object& AddStand(Vec3 position, float yaw) {
    return Object::Create("Exhibit").SetPosition(position).SetRotation(Euler(0, yaw, 0));
}

}  // namespace

Object& AddExhibit(const Exhibit& exhibit, Vec3 position, float yaw) {
    Object& root = AddStand(position, yaw);
    if (exhibit.foal) {
        Cast::AddWorldFoal(root);
    } else {
        Cast::AddWorldHorse(root, exhibit.use);
    }

    // Coats count from 1 and rows from 0: coat 6 takes row 5, with mane 0xa59686, head "1" and
    // legs "0". The lookup is unchecked, so the coat must stay within 1..9.
    const Colouring& colouring = kColourings[exhibit.coat - 1];
    // This record dies with the function, so nothing may keep its address.
    Horse horse("exhibit", "", "", 0);
    horse.idDet_Main = fmt::format("{:02}", exhibit.coat);
    horse.idDet_Head = colouring.head;
    horse.idDet_Leg = colouring.legs;
    horse.color_Crina = Color::Hex(colouring.mane);
    horse.wornSaddle = DefaultItems::instance().GetItem(exhibit.saddle);
    horse.wornEarPlug = DefaultItems::instance().GetItem(exhibit.earNet);
    horse.wornLeg = DefaultItems::instance().GetItem(exhibit.boots);
    WUI_Util::SetupHorseDetail(&root, &horse);
    if (exhibit.saddle || exhibit.rider) WUI_Util::SetItems(&root, &horse, false);

    // One number encodes the whole look: odd is female, and above 2 is competition dress, whose
    // clothes count from 0 again. Look 4 is thus a man in competition clothes 1 with hair colour
    // 0.
    if (const int look = exhibit.rider) {
        Cast::AddMountedRider(root, "Rider", look % 2 ? EGender::female : EGender::male, exhibit.use,
                              {.competition = look > 2, .clothes = look > 2 ? look - 3 : look, .hairColor = look % 4});
    }
    return root;
}

void AddRiders(Vec3 middle) {
    constexpr Cast::RiderLook kLooks[] = {
        {.clothes = 2, .hat = 1, .hairColor = 1, .skinColor = 2, .beard = 3},
        {.clothes = 1, .hair = 1, .hairColor = 1, .skinColor = 1},
        {.clothes = 1, .hat = 2, .hairColor = 3, .beard = 1},
        {},
        {},
        {.competition = true, .hairColor = 2},
        {.competition = true, .clothes = 1, .hairColor = 1, .skinColor = 1, .beard = 2},
        {.clothes = 2, .hat = 3, .hairColor = 1, .skinColor = 2},
    };
    for (int i = 0; i < std::ssize(kLooks); ++i) {
        // Eight looks give -3.5 to 3.5, so the row spans 9.45 to either side. The yaw runs from
        // 159 to 201, which turns both ends inwards, and odd riders stand 1.6 further back.
        const float across = i - (std::ssize(kLooks) - 1) / 2.f;
        Object& stand = AddStand(middle + Vec3(2.7f * across, 0, 1.6f * (i % 2)), 180 + 6 * across);
        // A different phase for each rider keeps them from moving in unison.
        Play(Cast::AddRiderOnFoot(stand, "Rider", i % 2 ? EGender::female : EGender::male, kLooks[i]), "idle",
             0.37f * i);
    }
}

void AddDogs(Vec3 middle) {
    Object& carer = AddStand(middle + Vec3(0.6f, 0, 3.6f), 205);
    Cast::AddRidersOnFoot(carer);
    // This name and the one below are looked up under what AddRidersOnFoot has just built, so that
    // call must come first.
    Play(*carer.Find("RiderMk8"), "cuddling", 0);
    Play(Cast::AddDog(*carer.Find("CuddlingSpot"), "retriever"), "dwn", 0);

    const auto add = [&](std::string_view breed, float x, float z, float yaw) -> Object& {
        const float size = breed == "beagle" ? 0.75f : 1;
        return Cast::AddDog(AddStand(middle + Vec3(x, 0, z), yaw), breed).SetLocalScale(Vec3(size));
    };
    Play(add("collie", -5.2f, 0, 135), "idle", 0.5f);
    SetParameter(Play(add("beagle", -2.9f, -2, 165), "dwn", 0.3f), "isSelected", true);
    Play(add("beagle", 2.6f, -2.4f, 245), "eating", 0);
    SetParameter(Play(add("collie", 5.2f, 2, 250), "moving", 0), "speed", 0.5f);
}

void AddCrowd(Landscape& land) {
    constexpr int kBenches = 4;
    const Model& crowd = Model::Load("people/spectators");
    for (int bench = 0; bench < kBenches; ++bench) {
        // Centres the four benches on the origin, at -11.1, -3.7, 3.7 and 11.1.
        const float middle = 7.4f * (bench - (kBenches - 1) / 2.f);
        land.Place("bench", {middle, 0}, 180);
        for (int side : {0, 1}) {
            const float x = middle + 3 * (side - 0.5f);
            crowd.AddNodeTo(AddStand({x, 0, -0.2f}, 180), fmt::format("seated{}", 2 * bench + side));
            // Standing figures are numbered from the other end, so bench 1 has seated2 in front
            // and standing5 behind on its first side. The 1.4 to the side lets them be seen past
            // those seated.
            crowd.AddNodeTo(AddStand({x + 1.4f, 0, 4}, 180), fmt::format("standing{}", 7 - 2 * bench - side));
        }
    }
}

// Bools go this way too: a caller's true arrives as 1.
void SetParameter(Object& exhibit, std::string_view parameter, float value) {
    for (Animator* animator : exhibit.GetAllInChildren<Animator>()) animator->SetFloat(parameter, value);
}

Object& Play(Object& exhibit, std::string_view state, float phase) {
    for (Animator* animator : exhibit.GetAllInChildren<Animator>()) animator->Play(state, phase);
    return exhibit;
}

// Playing comes first, to reach the pose at that phase; a speed of 0 then holds it.
void Freeze(Object& exhibit, std::string_view state, float phase) {
    for (Animator* animator : Play(exhibit, state, phase).GetAllInChildren<Animator>()) animator->speed = 0;
}

// The same speed drives the animation, as a share of the top speed, and the movement, so the gait
// suits the ground covered. The fence is copied, so the caller's may be a local.
void RideRound(Object& exhibit, float speed, const Vec3* fence) {
    SetParameter(exhibit, "Speed", speed / Cast::kHorseTopSpeed);
    SetParameter(exhibit, "Rotation", 0.3f);
    exhibit.Add<Circling>(speed, fence ? std::optional(*fence) : std::nullopt);
}

}  // namespace Kestrune::Gallery
