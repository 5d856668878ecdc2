/*
 * Builds the scene where a horse works at each facility, with the screen for choosing, buying and
 * using them. A HorseInteracMgr on the screen's canvas ties it together: the helpers store each
 * site's root, horse and widgets in it. Which site is shown is read from whether its root is
 * active, and callbacks run on each frame bring tiles, bonuses and panels into line with that. The
 * sites must therefore be added before the choices and panels, which look up their roots.
 */
#include "scenes/facilities/facilities_scene.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/collider.h"
#include "player_data/horse/default_horses.h"
#include "player_data/levels/world_level_config.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/facilities/facility_grounds.h"
#include "scenes/facilities/facility_shop.h"
#include "scenes/farm/farm_hud.h"
#include "scenes/farm/farm_scene.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/overlays/message_boxes.h"
#include "scenes/overlays/tips.h"
#include "scenes/riding/riding_effects.h"
#include "stable/facilities/horse_interac_mgr.h"
#include "stable/facilities/horse_interactive.h"
#include "world/motion/hoof_effects.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr float kTrotRadius = 24;  ///< On a circle of this size the gaits keep pace with the ground as they are made.

// Starts just above the pool's water, which lies at 2.7. Rising at 5.5 against a gravity of 18, a
// drop climbs about 0.84 and is still slightly above its start when its 0.55 runs out, leaving the
// scatter aside.
ParticleSystem& AddSpray(Object& model) {
    auto& spray = model.AddChild("Spray").SetLocalPosition({0, 2.8f, 1.5f}).Add<ParticleSystem>();
    spray.rate = 130;
    spray.lifetime = 0.55f;
    spray.area = {3.4f, 0.2f, 7};
    spray.velocity = {0, 5.5f, 1};
    spray.scatter = 2.5f;
    spray.gravity = 18;
    spray.startSize = 0.35f;
    spray.endSize = 0.9f;
    spray.color = Color::Hex(0xeefaff, 0.75f);
    return spray;
}

// Foam that stays on the surface: it has no velocity and hardly any scatter, and spreads by
// growing from 1 to 2.6.
ParticleSystem& AddWake(Object& model) {
    auto& foam = model.AddChild("Wake").SetLocalPosition({0, 2.9f, 0.5f}).Add<ParticleSystem>();
    foam.rate = 40;
    foam.lifetime = 1.8f;
    foam.area = {3, 0, 7};
    foam.velocity = {};
    foam.scatter = 0.15f;
    foam.startSize = 1;
    foam.endSize = 2.6f;
    foam.color = Color::Hex(0xeefaff, 0.4f);
    return foam;
}

/// The horse starts on the near side of its circle, showing its flank.
HorseInteractive& AddWorkingHorse(Object& root, EFacilityID id, float radius) {
    // Circle stands at the centre and the model hangs from it at the radius, turned to face along
    // the ring. Turning Circle is then enough to carry the horse, its rider and its effects round.
    auto& horse = root.AddChild("Circle").Add<HorseInteractive>();
    Object& model = horse.object().AddChild("Mk8").SetLocalPosition({0, 0, -radius}).SetLocalRotation(Euler(0, 90, 0));
    horse.horseRoot = model;
    horse.animators.horseAnimator = Cast::AddWorldHorse(model, Cast::HorseUse::exercise);
    WUI_Util::SetupHorseDetail(&model, DefaultHorses::instance().horsesG2.front().get());
    // The model has to contain this child, as the result of Find is used unchecked.
    model.Find("items_Mk8")->SetActive(true);
    Object& riders = model.AddChild("Rider");
    Cast::AddMountedRider(riders, "RiderMk8", EGender::male, Cast::HorseUse::exercise);
    Cast::AddMountedRider(riders, "F_RiderMk8", EGender::female, Cast::HorseUse::exercise).SetActive(false);
    // The woman's figure has just been switched off, so inactive animators must be included for
    // her to keep pace too. The pool's radius of 17 gives a speed of 17 / 24, about 0.71, while
    // both arenas give 1.
    for (Animator* animator : model.GetAllInChildren<Animator>(Inactive::include)) {
        animator->speed = radius / kTrotRadius;
    }

    // Much larger than the horse, which is a moving target.
    auto& target = model.Add<BoxCollider>();
    // The box reaches from 1 below the ground to 13 above it.
    target.center = {0, 6, 0};
    target.size = {10, 14, 18};
    target.moves = true;

    // The pool ends here with spray and wake. The hoof dust, the hoof sound and the walker's arms
    // below are for dry ground.
    if (id == EFacilityID::pool) {
        horse.fx1 = AddSpray(model);
        horse.fx2 = AddWake(model);
        horse.speedFX1 = 8;
        horse.speedFX2 = 2;
        return horse;
    }
    horse.fx1 = AddHoofDust(model);
    horse.fx1->velocity.z = 0;
    horse.fx1->rate = 20;
    // Full speed gives 0.45 and half speed 0.225. The division needs a maxSpeedRotation other than
    // 0.
    EachFrame(model, [&horse, &hooves = AddHoofSound(model)] {
        UpdateHoofSound(&hooves, 0.45f * horse.currentSpeed() / horse.maxSpeedRotation);
    });
    // The arms hang from Circle like the horse, so both turn together.
    if (id == EFacilityID::mill) CreateProp("horse_walker_arms", &horse.object()).SetLocalRotation(Euler(0, 45, 0));
    return horse;
}

void AddSite(HorseInteracMgr& manager, EFacilityID id) {
    const FacilitySite site = FacilitySite::Of(id);
    Object& root = Object::Create(WordOf(id)).SetPosition({site.centre.x, 0, site.centre.y});
    HorseInteractive& horse = AddWorkingHorse(root, id, site.radius);
    manager.siteOf(id).root = root;
    manager.siteOf(id).horse = horse;

    // It turns part of the way after the horse.
    auto& camera = root.AddChild("vCam").SetLocalPosition(site.view).Add<VirtualCamera>();
    // The gaze lies on the horse's side of the centre but only 0.55 of the way out: 13.2 for a
    // radius of 24. As Circle turns, the camera swings less than it would if it looked at the
    // horse itself.
    camera.lookAt = horse.object().AddChild("Gaze").SetLocalPosition({0, 5.5f, -0.55f * site.radius});
    camera.fieldOfView = 42;
    // Without a blend the view cuts from one facility to the next and does not fly across the land
    // between.
    camera.blendSeconds = 0;
}

void AddChoices(HorseInteracMgr& manager, Parent canvas) {
    constexpr std::array kNames{"btnArean1", "btnArean2", "btnPool", "btnMill"};
    // The tile's name goes by the id, its position by the order of the list. The ids must run from
    // 1 to 4, or at() throws.
    for (int index = 0; const WorldFacility& facility : manager.facilitiesConfig->facilitiesList) {
        const HorseInteracMgr::Site site = manager.siteOf(facility.id);
        Button& tile = AddTileButton(canvas, kNames.at(int(facility.id) - 1), "facilities." + WordOf(facility.id),
                                     "hammer", Left(kMargin, 170, 130, 124).Below(index++, 10));
        site.button = tile;
        // The facility is held by reference, so the config's list must stay in place as long as
        // the tile does. Asking on each frame lets the picture change as soon as the facility is
        // built.
        EachFrame(tile, [&tile, &facility, root = site.root] {
            WUI_Util::SetSPrite(&tile, ButtonSprite(root->activeSelf() ? Tone::gold : Tone::cream));
            tile.object().Find("Icon")->Get<Image>()->sprite = PictureOf(facility.id, facility.GetBuilded());
        });
    }
}

/// The points of whichever facility is shown.
void AddShownBonus(HorseInteracMgr& manager, Parent parent, Place place) {
    // The groups lie on top of one another, and the one whose root is active is shown. The
    // callback belongs to the holder and not to the group that it switches on and off.
    RectTransform& holder = AddGroup(parent, "Bonuses", place);
    for (const WorldFacility& facility : manager.facilitiesConfig->facilitiesList) {
        RectTransform& one = AddGroup(holder, WordOf(facility.id));
        AddFacilityBonus(one, facility, Fill());
        EachFrame(holder, [&one, root = manager.siteOf(facility.id).root] { SetActive(&one, root->activeSelf()); });
    }
}

void AddBuyPanel(HorseInteracMgr& manager, Parent canvas) {
    Image& panel = AddPanel(canvas, "panelBuy", Right(kMargin, -30, 330, 456));
    PopIn(panel);
    manager.panelBuy = panel.object();
    // The texts given to the manager start empty; the fixed labels beside them take their words
    // from keys.
    manager.textFacilityToBy = AddLabel(panel, "textFacilityToBy", "", TopBand(18, 48, 16), kHeading);
    AddDivider(panel, TopBand(68, 8));
    AddLabel(panel, "Label", "facilities.bonus", TopBand(80, 32), kSmall);
    AddShownBonus(manager, panel, TopBand(114, 36));
    AddLabel(panel, "Label", "facilities.needsLevel", TopLeft(28, 170, 146, 40), kBody.Left());
    manager.textFacilityRequiredXP = AddAmount(panel, "textFacilityRequiredXP", "xp", TopRight(14, 170, 138, 40));
    AddLabel(panel, "Label", "common.price", TopLeft(28, 216, 146, 40), kBody.Left());
    manager.textFacilityPrice = AddAmount(panel, "textFacilityPrice", "coin", TopRight(14, 216, 138, 40));
    manager.btnBuy = AddButton(panel, "btnBuy", "common.buy", BottomBand(96, 84), Tone::green, "hammer");
    manager.btnQuitPanel = AddButton(panel, "btnQuitPanel", "facilities.notNow", BottomBand(22, 64));
}

void AddWorkPanel(HorseInteracMgr& manager, Parent canvas) {
    Image& panel = AddPanel(canvas, "panelWork", Bottom(0, 14, 700, 124));
    // The inset of 100 keeps the name clear of the round buttons, which end 90 from either side.
    manager.textHorseName = AddLabel(panel, "textHorseName", "", TopBand(8, 40, 100), kHeading);
    // Set 20 left of the middle, the bar ends at 190 and leaves room for the reward icon, which
    // starts at 195.
    manager.imgBar = AddBar(panel, "imgBar", Top(-20, 54, 420, 22), kPurple);
    AddIcon(panel, "Reward", "xp", Top(216, 42, 42, 42));
    Text& hint = AddLabel(panel, "txtHint", "", BottomBand(10, 32, 96), kSmall);
    manager.btnPriorHorse = AddRoundButton(panel, "btnPriorHorse", "left", Left(14, 0, 76, 76));
    manager.btnNextHorse = AddRoundButton(panel, "btnNextHorse", "right", Right(14, 0, 76, 76));

    Image& bonus = AddPanel(canvas, "panelBonus", TopRight(kMargin, 92, 270, 90));
    AddLabel(bonus, "Label", "facilities.bonus", TopBand(8, 32, 8), kSmall);
    AddShownBonus(manager, bonus, BottomBand(12, 36, 8));
    // What this captures by reference are themselves references to lasting objects, so it still
    // works after the function returns. A plain local used in it would not. It hangs on the canvas
    // because it hides both panels.
    EachFrame(canvas, [&] {
        SetActive(&panel, manager.canInteract());
        SetActive(&bonus, manager.canInteract());
        hint.text = SceneTexts::Get(manager.imgBar->fillAmount < 1 ? "facilities.tapHorse" : "facilities.barFull");
    });
}

}  // namespace

void BuildFacilitiesScene() {
    Camera::CreateMain();
    AddDetailControl(BuildFacilityGrounds());
    AddFarmMusic();
    SupplyRiderLook();

    const ScreenFrame screen = AddScreen("", "btnQuit");
    auto& manager = screen.canvas.object().Add<HorseInteracMgr>();
    // AddChoices and AddShownBonus walk this config's list, so it must be set before they are
    // called.
    manager.facilitiesConfig = &WorldFacilitiesConfig::Default();
    manager.worldLevelConfig = &WorldLevelConfig::Default();
    manager.btnQuit = screen.back;
    // The screen is made with an empty title because the manager takes the title over as its own
    // text.
    manager.textFacility = screen.title;
    screen.title.object().name = "textFacility";
    manager.overlayCanvas = AddCanvas("Overlay", kSignalOrder).object();
    manager.wellDonePrefab = Signal("common.wellDone", "xp");
    for (EFacilityID id : kFacilityIds) AddSite(manager, id);

    AddPlayerCounters(screen.canvas);
    AddChoices(manager, screen.canvas);
    AddBuyPanel(manager, screen.canvas);
    AddWorkPanel(manager, screen.canvas);
    AddTips("").worldScene = false;
    AddWorldMessageBox();
}

}  // namespace Kestrune
