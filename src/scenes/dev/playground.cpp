/*
 * Sets up a fenced meadow to walk in, where the engine's parts can be tried by hand. The ground
 * comes first, then a walker with the camera that follows it, and last the cart, the interface and
 * the arch's trigger. Those last three are nested calls that run from the inside out: the cart's
 * component goes to a button, and the panel that holds the button goes to the trigger. HeightAt
 * shapes the terrain and also sets the cart's height, so the two agree.
 */
#include "scenes/dev/playground.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/object.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/overlays/sliding_panel.h"
#include "scenes/scenery/landscape.h"
#include "world/dev/c_control.h"
#include "world/dev/layout_trials.h"
#include "world/dev/reset.h"

namespace Kestrune {
namespace {

// Points on the ground plane: x is the world's x, and y becomes the world's z.
const Vec2 kArch{0, 30};
const Vec2 kPond{-62, 70};
const Vec2 kKnoll{60, 75};
const Vec2 kCart{24, 48};

/// Shows a panel, and lets petals fall, while someone stands in its trigger.
class Greeter : public Component {
public:
    Ref<UIPanel> panel;
    Ref<ParticleSystem> petals;

    // Neither callback looks at the collider, so whatever sets off the trigger counts. Both
    // references must be set before the first entry, as they are used unchecked.
    void OnTriggerEnter(Collider&) override {
        panel->StartShow();
        petals->Play();
    }
    void OnTriggerExit(Collider&) override {
        panel->StartHide();
        petals->Stop();
    }
};

// The edges run backwards, so each SmoothStep is 1 near its centre and 0 far off. The cart is 45
// from the knoll: (75 - 45) / 75 = 0.4, which eases to 0.352, and 14 times that is about 4.9. The
// pond and the outer hills add nothing there.
float HeightAt(Vec2 point) {
    return 14 * SmoothStep(75, 0, Length(point - kKnoll)) - 5 * SmoothStep(48, 12, Length(point - kPond)) +
           40 * SmoothStep(170, 400, Length(point));
}

void BuildMeadow() {
    Landscape land(Terrain({{-400, -400}, {800, 800}}, HeightAt, 12));
    land.paint().Lane(Curved({{0, -120}, {0, 0}, kArch, {-8, 90}, {10, 150}}), 12);
    land.paint().Reserve(Oval(kPond, {38, 38}));
    // The sheet is wider than the pool that shows. The bed rises through -1.5 about 35 from the
    // centre, so the rim at 46 is hidden under the bank.
    land.Water(Oval(kPond, {46, 46}), -1.5f);
    land.Place("farm_arch", kArch, 180);
    land.Place("oak", kKnoll);
    land.Place("willow", kPond + Vec2(-30, 40));
    land.Run("rail_fence", Oval({0, 20}, {140, 140}));
    land.Barrier(Oval({0, 20}, {141, 141}));
    // Trees start 175 from the origin, while the barrier reaches 161 at most, so none grow inside
    // the fence.
    land.Scatter(Oval({0, 20}, {360, 360}), {.props = {"oak", "birch", "pine"}, .spacing = 46, .where = [](Vec2 point) {
                                                 return Length(point) > 175;
                                             }});
    land.Meadow(Oval({0, 20}, {135, 135}));
    land.Finish();
}

void AddWalker() {
    Object& walker = Object::Create("Walker");
    auto& body = walker.Add<CharacterController>();
    body.radius = 1.2f;
    body.height = 7;
    // Half the height, which puts the feet at the walker's own origin.
    body.center = {0, 3.5f, 0};

    auto& control = walker.Add<CControl>();
    control.characterController = body;
    control.animator = Cast::AddRiderOnFoot(walker, "Figure", EGender::female).Get<Animator>();
    control.cameraHolder = walker.AddChild("CameraHolder").SetLocalPosition({0, 6, 0});
    walker.Add<TesteCicloVida>();

    Camera::CreateMain();
    auto& view = Object::Create("View").Add<VirtualCamera>();
    view.follow = walker;
    view.followOffset = {0, 9, -18};
    view.heightDamping = 0.15f;
    // The gaze hangs from the camera holder, so turning the holder swings the view. The holder
    // must therefore exist by now.
    view.lookAt = control.cameraHolder->AddChild("Gaze").SetLocalPosition({0, 0, 10});
}

/// A cart that stands level on the knoll's side until it is told to follow the slope.
TesteAlign& AddCart() {
    constexpr float kProbeHeight = 10, kProbeReach = 4;
    Object& stand = Object::Create("Slope trial");
    // Facing the knoll puts cubeF uphill and cubeB downhill. The slope is at most 0.28 a unit, so
    // 10 up keeps both well clear of the ground.
    stand.SetPosition({kCart.x, HeightAt(kCart), kCart.y}).SetRotation(Euler(0, YawOf(kKnoll - kCart), 0));
    auto& align = stand.Add<TesteAlign>();
    align.cubeF = stand.AddChild("cubeF").SetLocalPosition({0, kProbeHeight, kProbeReach});
    align.cubeB = stand.AddChild("cubeB").SetLocalPosition({0, kProbeHeight, -kProbeReach});
    align.cubeCenter = CreateProp("cart", &stand);
    return align;
}

UIPanel& AddInterface(TesteAlign& align) {
    using namespace Kit;
    Canvas& canvas = AddCanvas();
    Image& hint = AddPanel(canvas, "panelHint", Bottom(0, 20, 900, 64));
    AddLabel(hint, "txtHint", "playground.hint", Fill(12));

    UIPanel& panel = AddSlidingPanel(canvas, "panelWelcome", Right(24, 30, 400, 470), Edge::right);
    panel.time = 0.4f;
    // Both at once, whatever the player's language, to show both fonts.
    AddLabel(panel, "txtEnglish", "", TopBand(24, 50), kHeading).text = "Welcome to the meadow";
    AddLabel(panel, "txtChinese", "", TopBand(76, 50), kHeading).text = "欢迎来到草地";

    const Place first = Top(0, 150, 330, 84);
    auto& chime = canvas.object().Add<AudioSource>();
    chime.clip = AudioClip::Load("world/level_up");
    AddButton(panel, "btnChime", "playground.chime", first, Tone::green).onClick.Add(&chime, &AudioSource::Play);
    AddButton(panel, "TesteAngles", "playground.align", first.Below(1)).onClick.Add(&align, &TesteAlign::TesteAngles);
    AddButton(panel, "onReset", "playground.reset", first.Below(2))
        .onClick.Add(&canvas.object().Add<reset>(), &reset::onReset);
    return panel;
}

void AddGreeter(UIPanel& panel) {
    // Height 0 is the true ground here: the arch is exactly 75 from the knoll, where the hill
    // ends, and outside the pond's dip.
    Object& arch = Object::Create("Trigger").SetPosition({kArch.x, 0, kArch.y});
    auto& volume = arch.Add<BoxCollider>();
    volume.size = {24, 20, 20};
    volume.isTrigger = true;

    auto& petals = arch.AddChild("Petals").SetLocalPosition({0, 14, 0}).Add<ParticleSystem>();
    petals.area = {18, 1, 6};
    // In a lifetime of 3 a petal falls 12 from its start at 14, so it vanishes just above the
    // ground.
    petals.velocity = {0, -4, 0};
    petals.lifetime = 3;
    petals.startSize = petals.endSize = 0.5f;
    petals.color = Color::Hex(0xffc9dc);

    auto& greeter = arch.Add<Greeter>();
    greeter.panel = panel;
    greeter.petals = petals;
}

}  // namespace

void BuildPlayground() {
    BuildMeadow();
    AddWalker();
    AddGreeter(AddInterface(AddCart()));
}

}  // namespace Kestrune
