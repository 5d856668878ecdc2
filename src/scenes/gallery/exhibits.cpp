#include "scenes/gallery/exhibits.h"

#include <optional>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "player_data/horse/default_items.h"
#include "player_data/horse/horse.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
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

class Circling : public Component {
public:
    Circling(float speed, std::optional<Vec3> fence) : _speed(speed), _fence(fence) {}

    void Update() override {
        constexpr float kTopOfJump = 0.37f * Cast::kHorseJumpSeconds;

        const Vec3 before = object().position();
        const Vec3 now = AngleAxis(-glm::degrees(_speed * Time::deltaTime() / glm::length(before)), kUp) * before;
        object().SetPosition(now).SetRotation(LookRotation(Cross(now, kUp)));

        const float takeOff = _speed * kTopOfJump;
        if (_fence && Distance(before, *_fence) > takeOff && Distance(now, *_fence) <= takeOff) {
            SetParameter(object(), "Ajump", true);
        }
    }

private:
    float _speed;
    std::optional<Vec3> _fence;
};

}  // namespace

Object& AddExhibit(const Exhibit& exhibit, Vec3 position, float yaw) {
    Object& root = Object::Create("Exhibit");
    root.SetPosition(position).SetRotation(Euler(0, yaw, 0));
    if (exhibit.foal) {
        Cast::AddWorldFoal(root);
    } else {
        Cast::AddWorldHorse(root, exhibit.use);
    }

    const Colouring& colouring = kColourings[exhibit.coat - 1];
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

    if (const int look = exhibit.rider) {
        Cast::AddMountedRider(root, "Rider", look % 2 ? EGender::female : EGender::male, exhibit.use,
                              {.competition = look > 2, .clothes = look > 2 ? look - 3 : look, .hairColor = look % 4});
    }
    return root;
}

void SetParameter(Object& exhibit, std::string_view parameter, float value) {
    for (Animator* animator : exhibit.GetAllInChildren<Animator>()) animator->SetFloat(parameter, value);
}

void Freeze(Object& exhibit, std::string_view state, float phase) {
    for (Animator* animator : exhibit.GetAllInChildren<Animator>()) {
        animator->Play(state, phase);
        animator->speed = 0;
    }
}

void RideRound(Object& exhibit, float speed, const Vec3* fence) {
    SetParameter(exhibit, "Speed", speed / Cast::kHorseTopSpeed);
    SetParameter(exhibit, "Rotation", 0.3f);
    exhibit.Add<Circling>(speed, fence ? std::optional(*fence) : std::nullopt);
}

}  // namespace Kestrune::Gallery
