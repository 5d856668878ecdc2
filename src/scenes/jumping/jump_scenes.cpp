#include "scenes/jumping/jump_scenes.h"

#include "competitions/horse_anim_helper.h"
#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/horse_jump_game_play.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/jumping/ui_mgr_game_play.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/jumping/courses.h"
#include "scenes/jumping/jump_screen.h"
#include "scenes/jumping/television_camera.h"
#include "scenes/jumping/venue.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/overlays/tips.h"
#include "scenes/riding/riding_effects.h"
#include "stable/facilities/world_facility_data.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {
namespace {

/// A scene opened by its name has no match prepared, and holds its first event.
void SupplyMatch(const Venue& venue) {
    SupplyHorseAndRider();
    MatchManager& match = MatchManager::instance();
    const MatchEventPtr& prepared = match.currentEvent;
    if (prepared && prepared->sceneName == venue.sceneName && prepared->playerHorse &&
        prepared->state == EEventState::notInit) {
        return;
    }
    const EventsManager& catalogue = EventsManager::instance();
    const auto here = std::ranges::find(catalogue.eventsList, venue.sceneName, &MatchEvent::sceneName);
    match.currentEvent = here == catalogue.eventsList.end() ? catalogue.eventTrain : *here;
    match.InitializeCurrentEvent(match.horsePlayerSelected);
}

AudioSource& AddSound(std::string name, std::string_view clip, float volume, Object* parent = nullptr) {
    auto& source = Object::Create(std::move(name), parent).Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    source.volume = volume;
    return source;
}

/// A column that stands for a pair of legs, folded as they are over a fence: `underside` is that of the hooves.
void AddJumpCollider(Object& horse, std::string name, float ahead, float underside) {
    constexpr float kTop = 9;
    auto& collider = horse.AddChild(std::move(name)).Add<BoxCollider>();
    collider.size = {2, kTop - underside, 1.2f};
    collider.center = {0, (kTop + underside) / 2, ahead};
    collider.moves = true;
}

HorseJumpGamePlay& AddHorse() {
    Object& root = Object::Create("Horse");
    Object& model = root.AddChild("Mk8");
    Animator& body = Cast::AddWorldHorse(model, Cast::HorseUse::arena);
    Cast::AddMountedRiders(model, Cast::HorseUse::arena);
    for (Animator* animator : model.GetAllInChildren<Animator>(Inactive::include)) {
        animator->object().Add<HorseAnimHelper>();
    }
    AddJumpCollider(root, "ColiderSalto", 2.1f, 2);
    AddJumpCollider(root, "ColiderSaltoT", -2, 3);

    auto& horse = root.Add<HorseJumpGamePlay>();
    horse.animHelper = body.object().Get<HorseAnimHelper>();
    horse.audioHorse = AddHoofSound(root);
    horse.audioJump = AddSound("TakeOffSound", "take_off", 0.9f, &root);
    horse.facilitiesConfig = &WorldFacilitiesConfig::Default();
    horse.distForAiJump = 61;  // In the middle of what is drawn after a jump, so that the first is timed like the rest.
    // Rivals make no more of a jump than their class asks for, and so have a pole down now and then.
    horse.rivalJump.saltoBase =
        Json::Load("data/courses/rivals.json")[MatchManager::instance().currentEvent->id].AsFloat(
            horse.rivalJump.saltoBase);
    return horse;
}

VirtualCamera& AddFollowingCamera(std::string name, Object& horse, Vec3 offset, Vec3 lookOffset) {
    auto& camera = Object::Create(std::move(name)).Add<VirtualCamera>();
    camera.follow = camera.lookAt = horse;
    camera.followOffset = offset;
    camera.lookOffset = lookOffset;
    camera.obstacles = 0;
    camera.heightDamping = 0.5f;
    camera.turnDamping = 0.3f;
    camera.blendSeconds = 0;
    return camera;
}

void BuildJumpScene(const Venue& venue) {
    SupplyMatch(venue);
    Camera::CreateMain();
    venue.build();
    AddCourses(venue);
    AddSound("FAULTSound", "fault", 1);
    AddSound("ApplauseOBJ", "applause", 1);
    AddSound("ApplauseOBJ2", "applause", 0.4f).pitch = 0.85f;
    HorseJumpGamePlay& horse = AddHorse();

    // From above and to the side, where the ground between the forefeet and the fence is in view.
    VirtualCamera& chase = AddFollowingCamera("camPlayer", horse.object(), {13, 12, -21}, {0, 6, 12});
    chase.blendSeconds = 1.2f;
    VirtualCamera& television = AddFollowingCamera("camAi", horse.object(), {}, {});
    television.follow = nullptr;
    television.turnDamping = 1;
    television.object().Add<TelevisionCamera>(horse);
    television.object().SetActive(false);
    VirtualCamera& portrait = AddFollowingCamera("camStandings", horse.object(), {22, 7, 17}, {1.5f, 5.2f, -1.5f});
    portrait.priority = 1;
    portrait.fieldOfView = 42;

    UIMgr_GamePlay& screen = AddJumpScreen(horse, portrait.object());
    screen.camPlayer = chase.object();
    screen.camAi = television.object();
    UITipManager& tips = AddTips("jumping");
    tips.worldScene = false;
    Kit::Top(45, Kit::kMargin, 720, 76).ApplyTo(*tips.pnlMsgTime);  // Clear of the fences ahead.
    tips.minTimeBetweenTps = 1;
}

}  // namespace

void RegisterJumpScenes() {
    Scene::Register("R7 Scene_SelectEvent", BuildSelectEventScene);
    for (const Venue& venue : Venues()) Scene::Register(venue.sceneName, [&venue] { BuildJumpScene(venue); });
}

}  // namespace Kestrune
