/*
 * Builds a playground in which a horse canters round a circular track past a set of small effects.
 * The ground and the props come first, then the horse, because the cameras hang on it or follow it
 * and the recall dialog moves it. Four buttons choose between the cameras, one on a fixed stand
 * and three that go with the horse. A text field feeds the poster in the middle of the ring, and a
 * further button opens the recall question.
 */
#include "scenes/dev/effects_ring.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/stock.h"
#include "engine/graphics/virtual_camera.h"
#include "player_data/extras/more_apps_loader.h"
#include "player_data/operator_settings.h"
#include "scenes/gallery/exhibits.h"
#include "scenes/kit/kit.h"
#include "scenes/scenery/landscape.h"
#include "world/cameras/follow_cameras.h"
#include "world/effects/bezier_curve.h"
#include "world/effects/gizmos.h"
#include "world/effects/small_effects.h"
#include "world_ui/hud/ui_panel_jump_to_action.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr float kRingRadius = 44, kCanter = 30;
// Lies exactly on the ring, at its lowest z. The exhibit starts here with a yaw of 90, which is
// along the track at this point, and the recall brings it back here.
const Vec3 kStart{0, 0, -kRingRadius};

void BuildRing() {
    // The ground is flat to 130 from the centre and climbs to 40 at a distance of 400; halfway, at
    // 265, it is 20 high. The ring lies well inside the flat part, so props and waypoints can
    // simply use a y of 0.
    Landscape land(Terrain(
        {{-400, -400}, {800, 800}}, [](Vec2 point) { return 40 * SmoothStep(130, 400, Length(point)); }, 12));
    land.paint().Lane(Oval({}, Vec2(kRingRadius)), 12);
    // Stands 14 outside the middle of the track, at a radius of 58.
    land.Run("white_fence", Oval({}, Vec2(kRingRadius + 14)));
    // The oval covers the ring as well, so the condition keeps trees more than 110 from the
    // centre, beyond the fence.
    land.Scatter(Oval({}, {300, 300}), {.props = {"oak", "birch", "pine"}, .spacing = 46, .where = [](Vec2 point) {
                                            return Length(point) > 110;
                                        }});
    land.Finish();

    Object& course = Object::Create("Course");
    course.Add<WayPointGizmo>();
    for (Vec2 point : Oval({}, Vec2(kRingRadius), 12)) course.AddChild("Waypoint").SetPosition({point.x, 0, point.y});
}

Object& AddPicture(std::string name, std::string_view texture, Vec3 position, float size) {
    Object& card = Object::Create(std::move(name)).SetPosition(position).SetLocalScale(Vec3(size));
    // Unlit and double-sided, so the picture keeps its own colours and can be seen from behind.
    // Cutout drops the transparent parts.
    card.Add<Renderer>(Stock::Card(), Material{.mainTexture = Texture::Load(texture),
                                               .shading = Shading::unlit,
                                               .alpha = Alpha::cutout,
                                               .doubleSided = true})
        .castsShadow = false;
    return card;
}

/// A string of beads that sags between two posts.
void AddGarland(Vec3 from, Vec3 to) {
    // The string is tied at a height of 9 and its two inner control points lie at 3. The curve
    // doesn't reach those: its lowest point, in the middle, is (9 + 3 * 3 + 3 * 3 + 9) / 8 = 4.5.
    const Vec3 top = kUp * 9.f, sag = kUp * 3.f;
    std::vector<Vec3> points;
    BezierCurve::GetBezierCurve(from + top, from + sag, to + sag, to + top, points);
    MeshBuilder mesh;
    for (Vec3 point : points) mesh.Sphere(point, 0.6f, kGold);
    // A box is placed by its centre, so half the height is added to stand the post on the ground.
    for (Vec3 post : {from, to}) mesh.Box(post + top / 2.f, {0.5f, top.y, 0.5f});
    Object::Create("Garland").Add<Renderer>(mesh.Finish());
}

void AddEffects() {
    AddGarland({-9, 0, -14}, {9, 0, -14});
    CreateProp("signpost_cup").SetPosition({-26, 0, -8}).Add<SRotate>();
    CreateProp("bucket").SetPosition({0, 0, -22}).Add<lod1>().lodsize = 40;
    // The two cards stand at mirrored places, which lets the two billboard components be compared
    // from one view.
    AddPicture("Billboard", "ui/icons/rosette", {-17, 5, -16}, 7).Add<Billboard>();
    AddPicture("BillboardSprite", "ui/icons/cup_gold", {17, 5, -16}, 7).Add<BillboardSprite>();

    Object& pulse = Object::Create("FX").SetPosition({26, 4, -8});
    pulse.Add<FX>();
    pulse.AddChild("Ball").SetLocalScale(Vec3(4)).Add<Renderer>(Stock::Ball(), Material{.color = kRed});
}

/// The camera goes wherever a script moves `mount`.
void AddCameraButton(Canvas& canvas, int row, Object& mount) {
    auto& camera = mount.Add<VirtualCamera>();
    // The button's name and its text key both come from the mount's name: Saddle gives btnSaddle
    // and playground.cameraSaddle. Renaming a mount therefore needs a matching text.
    AddButton(canvas, "btn" + mount.name, "playground.camera" + mount.name,
              TopLeft(kMargin, kMargin, 250, 64).Below(row))
        .onClick.Add(&camera, &VirtualCamera::MoveToTop);
}

void AddCameras(Canvas& canvas, Object& horse) {
    Camera::CreateMain();

    horse.AddChild("ViewTarget").SetLocalPosition({0, 7, 30});
    Object& saddle = horse.AddChild("Saddle").SetLocalPosition({0, 10, -3});
    saddle.Add<CameraControl>();
    AddCameraButton(canvas, 1, saddle);

    auto& smooth = Object::Create("Smooth").Add<SmoothFollow2>();
    // The pivot rides 6 above the horse's origin as its child, and the tracker below shares it as
    // its target.
    smooth.target = horse.AddChild("Pivot").SetLocalPosition({0, 6, 0});
    smooth.distance = 22;
    smooth.rotationDamping = smooth.heightDamping = 2;
    AddCameraButton(canvas, 2, smooth.object());

    auto& tracker = Object::Create("Tracker").Add<FollowFollow>();
    // A chain of two followers: the tracker goes after the horse's pivot, and the tracking camera
    // goes after the tracker.
    tracker.target = tracker.bosta = smooth.target;
    auto& tracking = Object::Create("Tracking").Add<CameraFollow>();
    tracking.target = tracker;
    AddCameraButton(canvas, 3, tracking.object());

    // The fixed view from outside the ring. Row 0 puts its button above the other three, although
    // it is made last.
    AddCameraButton(canvas, 0, Object::Create("Stand").SetPosition({0, 24, -88}).LookAt({0, 4, -14}));
}

/// Asks whether the horse is to come round to its start, or be put there at once.
void AddRecall(Canvas& canvas, Object& horse) {
    Button& recall = AddButton(canvas, "btnRecall", "playground.recall", TopRight(kMargin, kMargin, 280, 64));
    const Dialog dialog = AddDialog(canvas, "Recall", "playground.recall", {620, 200});
    auto& question = dialog.root.Add<UIPanelJumpToAction>();
    question.btnLead = AddButton(dialog.buttons, "btnLead", "playground.rideOn", Sized(250, 84));
    question.btnJumpToAction =
        AddButton(dialog.buttons, "btnJumpToAction", "farm.skipToAction", Sized(250, 84), Tone::green);
    // Closing with true leaves the horse to ride on to its start. False puts it there at once. The
    // horse is captured by reference, so it must live as long as the dialog can be answered.
    question.onClose.Add(&horse, [&horse](bool lead) {
        if (!lead) horse.SetPosition(kStart);
    });
    // Hidden once it is wired up, and shown again by the recall button.
    dialog.root.SetActive(false);
    recall.onClick.Add(&question, &UIPanelJumpToAction::Show);
}

/// A poster that shows whatever picture is at the address typed.
void AddPoster(Canvas& canvas) {
    Object& poster = AddPicture("Poster", "ui/app_icon", {0, 14, 4}, 12);
    auto& loader = poster.Add<MoreAppJsonController>();
    // The address for the loader's own list comes from the operator settings, while the text field
    // below gives the address of a single picture.
    loader.jsonURL = OperatorSettings::current().crossPromotionUrl;
    AddInput(canvas, "inputPoster", "playground.poster", Bottom(0, kMargin, 640, 64))
        .onEndEdit.Add(&loader, [&loader](const std::string& address) {
            // Runs each time editing ends, even with nothing typed. An empty field only reloads
            // the list; otherwise the picture at the address is requested for the poster.
            loader.LoadMoreApp();
            if (!address.empty()) loader.GetTexture(address, loader.object());
        });
}

}  // namespace

void BuildEffectsRing() {
    BuildRing();
    AddEffects();
    // The horse must exist before the cameras and the recall are added, as both take a reference
    // to it.
    Object& horse = Gallery::AddExhibit({.coat = 8, .saddle = 4}, kStart, 90);
    Gallery::RideRound(horse, kCanter);

    Canvas& canvas = AddCanvas();
    AddCameras(canvas, horse);
    AddPoster(canvas);
    AddRecall(canvas, horse);
}

}  // namespace Kestrune
