/*
 * Builds the living layer of the farm and supplies the small builders that its panels, prompts and
 * pets share. One entry function calls the parts in turn; the action points come first because the
 * menus over horses and buildings, and the stables panel, are handed references to them. The
 * shared builders write into what they are given, such as the farm's canvas options or an owner's
 * fields, and return the piece that the caller goes on to fill. Two small components serve them:
 * one passes on enabling and disabling to a callback, the other moves a beacon's picture up and
 * down.
 */
#include "scenes/farm/farm_life.h"

#include "engine/core/time.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "scenes/overlays/horse_picker.h"
#include "world/effects/small_effects.h"
#include "world_ui/helpers/timed_action_panel.h"
#include "world_ui/hud/ui_canvas_option.h"

namespace Kestrune {

using namespace Kit;

namespace {

class ShowingWatcher : public Component {
public:
    explicit ShowingWatcher(std::function<void(bool)> changed) : _changed(std::move(changed)) {}

    void OnEnable() override { _changed(true); }
    void OnDisable() override { _changed(false); }

private:
    std::function<void(bool)> _changed;
};

class Bobbing : public Component {
public:
    explicit Bobbing(float height) : _height(height) {}

    // Sets the whole local position each time, so an offset given to the object elsewhere is lost;
    // to shift it, move its parent. The sine swings 0.35 to either side of the height: a sign at
    // 9.5 moves between 9.15 and 9.85, one cycle taking about 2.6 on the clock (2 pi / 2.4).
    void Update() override { object().SetLocalPosition(kUp * (_height + 0.35f * std::sin(2.4f * Time::time()))); }

private:
    float _height;
};

/// A band on the ground, and a low wall of light that rises from it and fades.
MeshPtr MakeRing(float radius) {
    constexpr int kSides = 32;
    struct Edge {
        float inset, height, alpha;
    };
    // The cross-section, from the inner rim outward and then up. For a radius of 4 the flat band
    // runs from 3.1 to 4 and fades in over its first 0.55; the wall then climbs from 0.2 to 1.8
    // while its alpha drops to 0.
    constexpr Edge kProfile[] = {
        {0.9f, 0.2f, 0}, {0.35f, 0.2f, 0.95f}, {0, 0.2f, 0.95f}, {0, 0.25f, 0.5f}, {0, 1.8f, 0}};
    constexpr int kEdges = int(std::size(kProfile));

    MeshBuilder mesh;
    // Runs one step past the last side, so a second column of vertices lies on the first and
    // closes the ring: 33 columns of 5 vertices, 32 * 4 quads.
    for (int side = 0; side <= kSides; ++side) {
        const Vec3 outward = AngleAxis(360.f * float(side) / kSides, kUp) * kForward;
        for (const Edge& edge : kProfile) {
            const int at = mesh.Add(
                {.position = outward * (radius - edge.inset) + kUp * edge.height, .color = {1, 1, 1, edge.alpha}});
            // Vertices count up column by column, so `at - 1` is the previous profile point and
            // `at - kEdges` the same point one side back. The second point of side 1 is vertex 6
            // and joins 6, 5, 0 and 1. The first column and the first profile point lack such
            // neighbours and add no quad.
            if (side > 0 && &edge != kProfile) mesh.Quad(at, at - 1, at - 1 - kEdges, at - kEdges);
        }
    }
    return mesh.Finish();
}

MeshPtr MakeCard(float size) {
    MeshBuilder mesh;
    // Takes texture coordinates and derives the position from them: v grows downward while y grows
    // upward, hence the flipped sign. At size 3.6, uv (0, 0) lies at (-1.8, 1.8, 0).
    const auto corner = [&](float u, float v) {
        return mesh.Add({.position = Vec3(u - 0.5f, 0.5f - v, 0) * size, .uv = {u, v}});
    };
    const int first = corner(0, 0), second = corner(1, 0), third = corner(1, 1), fourth = corner(0, 1);
    mesh.Quad(first, second, third, fourth);
    return mesh.Finish();
}

// Double-sided, so that the far half of a ring's wall shows its inner face while the near half
// shows its outer one.
void AddGlowing(Object& object, MeshPtr mesh, Color color, TexturePtr texture = {}) {
    auto& renderer = object.Add<Renderer>(std::move(mesh), Material{.mainTexture = std::move(texture),
                                                                    .color = color,
                                                                    .shading = Shading::unlit,
                                                                    .alpha = Alpha::blend,
                                                                    .doubleSided = true});
    renderer.castsShadow = false;
    renderer.cullDistance = 260;
}

}  // namespace

void AddFarmLife(FarmScene& farm) {
    const FarmActions actions = AddActionPoints(farm);
    AddMenuPoints(farm, actions, AddHorsePicker());
    AddBuyPanel(farm);
    AddStablesPanel(farm, actions);
    AddEquipPanel(farm);
    AddLookPanel(farm);
    AddFarmPets(farm);
    AddFarmTips(farm);
}

Object& AddPlace(Object& parent, std::string name, const Spot& spot) {
    return parent.AddChild(std::move(name)).SetPosition(spot.position).SetRotation(spot.rotation());
}

Viewpoint ViewBeside(Vec3 subject, float bearing, float distance, float height, float aside) {
    constexpr float kEyeAboveTarget = 1.2f;
    const Spot line{subject, bearing};
    // Both points are measured from a spot that faces along the bearing. With bearing 0, distance
    // 15, height 2.4 and aside 1.9 the camera stands at the subject + (0, 3.6, -15) and looks at
    // the subject + (1.9, 2.4, 0). Aiming to the right is what pushes the subject to the left of
    // the picture.
    return {line.Offset({0, height + kEyeAboveTarget, -distance}), line.Offset({aside, height, 0})};
}

ScreenFrame AddOptionScreen(FarmScene& farm, EUIOptionId id, std::string_view titleKey, const Viewpoint& view,
                            std::string backName) {
    const ScreenFrame screen = AddScreen(titleKey, std::move(backName));
    screen.canvas.sortOrder = kPanelOrder;
    // May be an entry that the menu has already made and given its activator; the lines below then
    // only complete it.
    UICanvasOption& option = farm.Option(id);
    option.canvas = screen.canvas.rectTransform();
    option.btnReturn = screen.back;
    option.vCam = AddFixedCamera("vCamOption", view);
    option.vCam->fieldOfView = 38;
    return screen;
}

RectTransform& AddActionPanel(TimedActionPanel& owner, Parent parent, std::string_view key, std::string_view icon) {
    constexpr float kBarWidth = 400, kBarHeight = 24;
    Image& panel = AddPanel(parent, "panelAction", Bottom(0, 14, 560, 108));
    AddIcon(panel, "Icon", icon, Left(20, 0, 76, 76));
    AddLabel(panel, "Caption", key, TopLeft(112, 14, kBarWidth, 38), kStrong.Left());

    Object& bar = AddBar(panel, "imgTime", BottomLeft(112, 24, kBarWidth, kBarHeight)).object();
    // The mask is slipped in between the bar and the bar's parent. It has to be made under that
    // parent before the bar is moved beneath it, since the parent is read from the bar.
    Object& mask = AddGroup(*bar.parent(), "barramask", Left(0, 0, kBarWidth, kBarHeight)).object();
    mask.Add<Mask>();
    bar.SetParent(&mask, false);

    PopIn(panel);
    panel.object().SetActive(false);
    owner.donePrefab = Signal("common.wellDone", "done");
    return *(owner.panelAction = panel.rectTransform());
}

// The callback is kept by a component on the widget and runs long after this call, so it must
// capture by value, with objects held through `Ref`; a reference to a caller's local would dangle.
void WatchShowing(Parent widget, std::function<void(bool)> changed) {
    widget.object.Add<ShowingWatcher>(std::move(changed));
}

void BuildBeacon(Object& root, std::string_view icon, float radius, float height) {
    AddGlowing(root.AddChild("Ring"), MakeRing(radius), kGold);
    // The sign is a child of its own because bobbing and facing the camera change its transform,
    // while the ring has to stay flat on the ground.
    Object& sign = root.AddChild("Sign");
    AddGlowing(sign, MakeCard(3.6f), kWhite, Texture::Load(Icon(icon).path));
    sign.Add<Billboard>();
    sign.Add<Bobbing>(height);
}

}  // namespace Kestrune
