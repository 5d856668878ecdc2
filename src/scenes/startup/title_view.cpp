/*
 * Builds the view behind the title and the options: a drifting camera, a meadow, a mare with her
 * foal and a grazing horse. Each animal is placed as an empty object, then given its model, then
 * dressed in a coat.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene.h"
#include "player_data/horse/horse.h"
#include "scenes/cast/horse_models.h"
#include "scenes/menus/camera_drift.h"
#include "scenes/scenery/backdrop.h"
#include "scenes/startup/startup_scenes.h"
#include "world_ui/display/ui_text_adapter.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

using namespace Cast;

struct Coat {
    const char* body;
    // Dress turns this into the head detail, "1" with a blaze and "0" without.
    bool blaze;
    const char* legs;
    Color mane;
};

constexpr Coat kChestnut{"01", true, "2", Color::Hex(0xaf946c)};
constexpr Coat kGrey{"08", false, "0", Color::Hex(0xa09c98)};

Object& Place(std::string name, Vec3 position, float yaw) {
    return Object::Create(std::move(name)).SetPosition(position).SetRotation(Euler(0, yaw, 0));
}

// The Horse is a local that only carries the look to SetupHorseDetail and ends with this call. The
// callers add the model first and dress it afterwards.
void Dress(Object& model, const Coat& look) {
    Horse horse("", "", "", 0);
    horse.idDet_Main = look.body;
    horse.idDet_Head = look.blaze ? "1" : "0";
    horse.idDet_Leg = look.legs;
    horse.color_Crina = look.mane;
    WUI_Util::SetupHorseDetail(&model, &horse);
}

void AddGrazingHorse(Vec3 position, float yaw, const Coat& look) {
    Object& horse = Place("GrazingHorse", position, yaw);
    AddWorldHorse(horse, HorseUse::farm).SetBool("idleAlt", true);
    Dress(horse, look);
}

}  // namespace

void BuildTitleView() {
    // Without a UITextAdapter in the scene the quality stays as it is. A stored level is held to 1
    // to 3, so 0 becomes 1 and 5 becomes 3.
    if (auto* settings = Scene::FindFirst<UITextAdapter>()) Quality::level = std::clamp(settings->detailLevel(), 1, 3);
    Camera& camera = Camera::CreateMain();
    camera.fieldOfView = 40;
    camera.object().Add<CameraDrift>(Vec3(-5.2f, 5.2f, 0), Vec3(0, 0.2f, -19.5f));
    BuildMeadowBackdrop();

    Object& mare = Place("Mare", {0.9f, 0, 1.5f}, 238);
    AddWorldHorse(mare, HorseUse::display);
    Dress(mare, kChestnut);
    Object& foal = Place("Foal", {4.3f, 0, -1}, 232);
    AddWorldFoal(foal);
    Dress(foal, kChestnut);
    AddGrazingHorse({-9, 0, 33}, 110, kGrey);
}

}  // namespace Kestrune
