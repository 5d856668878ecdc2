/*
 * Shows a newborn foal and its mother on the farm's lawn, with a camera and an announcement of
 * their own, when a birth is waiting. Everything hangs under one lawn object, which also carries
 * the component that hides the other canvases. Destroying that object, as the button does,
 * therefore takes away the models, the camera and the panel together and brings the canvases back.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "player_data/messages/scene_texts.h"
#include "player_data/sound/fsounds.h"
#include "scenes/cast/horse_models.h"
#include "scenes/farm/farm_layout.h"
#include "scenes/menus/breeding_scene.h"
#include "scenes/menus/camera_drift.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/scenery/props.h"
#include "stable/breeding/ui_mgr_breed.h"
#include "world/look/ui_util.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr int kAboveEveryCamera = 1000;
constexpr float kNewbornScale = 0.86f;

/// Keeps the farm's own canvases out of sight for as long as it lasts.
class Welcome : public Component {
public:
    void Start() override {
        FSounds::instance().PlaySound(ESoundType::victory);
        for (Canvas* canvas : Scene::FindAll<Canvas>(Inactive::include)) {
            // The root test spares the announcement's own canvas, which hangs under the same
            // object. Canvases that are already off are passed over, so that OnDisable doesn't
            // switch them on.
            if (&canvas->object().root() == &object() || !canvas->enabled()) continue;
            canvas->SetEnabled(false);
            _hidden.push_back(canvas);
        }
    }

    void OnDisable() override {
        for (Canvas* canvas : _hidden) {
            // A canvas may have been destroyed in the meantime, so the reference is tested first.
            if (canvas) canvas->SetEnabled(true);
        }
    }

private:
    std::vector<Ref<Canvas>> _hidden;
};

// The script is moved into a shared constant controller, so each animator directed here gets one
// of its own.
void Direct(Animator& animator, AnimatorController script) {
    animator.SetController(std::make_shared<const AnimatorController>(std::move(script)));
}

void AddMareAndFoal(Object& lawn, const Birth& birth) {
    CreateProp("straw_bed", &lawn).SetLocalPosition({-0.6f, 0, 0});
    Direct(AddLooseHorse(AddSpot("Mare", {-4.6f, 1.6f}, 104, &lawn), *birth.mare),
           {.states = {{"nuzzling", Model::Load("horse/adult").Clip("nuzzling")}}});

    Object& foal = AddSpot("Foal", {4, -0.4f}, 248, &lawn).SetLocalScale(Vec3(kNewbornScale));
    const Model& model = Model::Load("horse/foal");
    // The foal gets up once; at exitTime 1, the end of the rising clip, it passes to the newborn
    // state, which has no transition out.
    Direct(Cast::AddMenuFoal(foal),
           {.states = {{"rising", model.Clip("rising"), false}, {"newborn", model.Clip("newborn")}},
            .transitions = {{.from = "rising", .to = "newborn", .exitTime = 1}}});
    UIUtil::SetupHorseDetail(&foal, birth.foal.get());
    AddFloatingIcons(lawn, "heart", {3, 6, -0.5f}).rate = 1.2f;
}

void AddCamera(Object& lawn) {
    Object& eye = lawn.AddChild("WelcomeCamera");
    auto& camera = eye.Add<VirtualCamera>();
    camera.priority = kAboveEveryCamera;
    camera.fieldOfView = 36;
    // Without a blend the view cuts straight to the lawn instead of gliding there from the farm's
    // camera.
    camera.blendSeconds = 0;
    // CameraDrift works in world space. The target is a point and takes the lawn's position and
    // rotation; the offset is a direction and takes the rotation alone.
    eye.Add<CameraDrift>(lawn.TransformPoint({3.6f, 4.8f, 0}), lawn.rotation() * Vec3(0, -0.2f, -23.5f));
}

void AddAnnouncement(Object& lawn, const Birth& birth) {
    Canvas& canvas = AddCanvas("Canvas", kMessageOrder, &lawn);
    const bool filly = birth.foal->gender == int(EGender::female);
    AddRibbon(canvas, "txtTitle", filly ? "menus.fillyBorn" : "menus.coltBorn", Top(0, kMargin, 460, 72));

    Image& panel = AddPanel(canvas, "panelFoal", Right(kMargin, -36, 440, 540));
    PopIn(panel);
    HorseCard card;
    AddHorseCard(panel, card);
    card.Measure();
    card.Show(*birth.foal);
    // The pattern comes from the scene texts at run time, hence fmt::runtime; its arguments are
    // the mare's name and then the stallion's.
    AddLabel(panel, "txtParents", "", TopBand(302, 118, 28), kSmall.In(kInk)).text =
        fmt::format(fmt::runtime(SceneTexts::Get("menus.foalOf")), Text::Escape(birth.mare->name),
                    Text::Escape(birth.stallion->name));
    AddButton(panel, "btnWelcomeDone", "common.continue", BottomBand(26, 84, 28), Tone::green)
        .onClick.Add(&lawn, &Object::Destroy);
}

}  // namespace

void AddFoalWelcome() {
    // The exchange empties lastBirth as it reads it, so a later call doesn't welcome the same foal
    // again.
    const std::optional<Birth> birth = std::exchange(UIMgr_Breed::lastBirth, std::nullopt);
    if (!birth) return;

    const Spot& lawnSpot = FarmLayout::Get().foalLawn;
    Object& lawn = Object::Create("FoalWelcome").SetPosition(lawnSpot.position).SetRotation(lawnSpot.rotation());
    lawn.Add<Welcome>();
    AddMareAndFoal(lawn, *birth);
    AddCamera(lawn);
    AddAnnouncement(lawn, *birth);
}

}  // namespace Kestrune
