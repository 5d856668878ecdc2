/*
 * Composes showcase scenes from the exhibits and registers each under a name. A builder sets up
 * the camera, makes a field or meadow, then places its exhibits and sets them moving, posing or
 * frozen. Camera and figures are placed by fixed numbers that depend on each other, so moving one
 * may put another out of view. What comes from Field must be finished by its caller.
 */
#include "scenes/gallery/gallery.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene.h"
#include "scenes/gallery/exhibits.h"
#include "scenes/scenery/backdrop.h"

namespace Kestrune {
namespace {

using namespace Gallery;
using Cast::HorseUse;

// The quality settings are static, so they stay as set here after the scene is left.
void AddCamera(Vec3 eye, Vec3 target, float fieldOfView) {
    Camera& camera = Camera::CreateMain();
    camera.fieldOfView = fieldOfView;
    camera.nearClip = 4;
    camera.object().SetPosition(eye).LookAt(target);
    Quality::level = 3;
    Quality::lodBias = 2;
    // Shadows must reach past the target to those behind it: the whole cast is seen from 76.4
    // away, which gives about 122.
    Quality::shadowDistance = 1.6f * Distance(eye, target);
    Quality::shadowResolution = ShadowResolution::veryHigh;
}

// Returned unfinished, so that a caller can still place props on it before calling Finish.
Landscape Field() {
    Landscape land(Terrain({{-500, -400}, {1000, 900}}));
    land.Run("white_fence", Box({0, -60}, {300, 300}));
    land.Scatter(Box({0, 220}, {700, 200}), {.props = {"oak", "birch"}, .spacing = 48, .patchiness = 0.4f});
    return land;
}

void BuildWholeCast() {
    AddCamera({0, 21, -82}, {0, 2, -8}, 36);
    // At 42 from the origin the fence lies on the circle of the third rider, who starts at x =
    // -42.
    const Vec3 fence{0, 0, -42};
    Landscape land = Field();
    land.Place("jump_rails", {fence.x, fence.z}, 90, {.scale = 0.55f});
    land.Finish();

    // The four riders start 27, 33, 42 and 52 from the origin and keep those radii, so they can
    // pass without meeting. Each starting yaw already points along the circle. All who stand still
    // are placed inside the innermost one.
    RideRound(AddExhibit({.coat = 6, .saddle = 6, .rider = 1}, {0, 0, -27}, 90), 6);
    RideRound(AddExhibit({.coat = 3, .saddle = 3, .boots = 1, .rider = 2}, {-33, 0, 0}, 180), 16);
    RideRound(AddExhibit({.coat = 8, .saddle = 4, .earNet = 10, .boots = 7, .rider = 3}, {-42, 0, 0}, 180), 30, &fence);
    RideRound(AddExhibit({.coat = 7, .saddle = 5, .earNet = 11, .boots = 8, .rider = 4}, {52, 0, 0}, 0), 56);

    SetParameter(AddExhibit({.coat = 2}, {-17, 0, 14}, 120), "idleAlt", true);
    AddExhibit({.coat = 9}, {2, 0, 17}, 235);
    AddExhibit({.coat = 1}, {14, 0, 7}, 240);
    AddExhibit({.coat = 1, .foal = true}, {17, 0, 0}, 230);
    AddRiders({-9, 0, -4});
    AddDogs({11, 0, -12});
}

/// Two staggered rows, seen from a little above.
void AddRows(const std::vector<Exhibit>& exhibits, float yaw) {
    // A narrow lens from far off keeps the two rows nearly equal in size.
    AddCamera({1, 40, -90}, {1, 3.8f, 1}, 13);
    Field().Finish();
    // Nine exhibits have their middle at 4 and run from x = -25.6 to 25.6. Eight have it at 3.5
    // and, with the shift of 1, run from -23.4 to 21.4.
    const float middle = (std::ssize(exhibits) - 1) / 2.f;
    for (int i = 0; i < std::ssize(exhibits); ++i) {
        const bool behind = i % 2 == 0;
        AddExhibit(exhibits[i], {(i - middle) * 6.4f - (exhibits.size() % 2 ? 0 : 1), 0, behind ? 14.f : -9.f}, yaw);
    }
}

void BuildCoats() {
    std::vector<Exhibit> coats;
    for (int coat = 1; coat <= 9; ++coat) coats.push_back({.coat = coat, .use = HorseUse::display});
    AddRows(coats, 112);
}

void BuildTack() {
    // The values fill Exhibit's fields in order, so {8, 4, 10, 7} is coat 8, saddle 4, ear net 10
    // and boots 7. Reordering those fields would silently change these sets.
    std::vector<Exhibit> sets = {{2, 6},  {1, 3, 2, 1}, {8, 4, 10, 7},  {5, 5, 11, 8},
                                 {9, 13}, {7, 14},      {3, 15, 12, 9}, {8, 16}};
    for (Exhibit& set : sets) set.use = HorseUse::display;
    AddRows(sets, 104);
}

void BuildFoal() {
    AddCamera({0, 5.6f, -21}, {0, 4.5f, 0}, 29);
    BuildMeadowBackdrop();
    AddExhibit({.coat = 1, .use = HorseUse::display}, {-3, 0, 2}, 112);
    // No use is given, since AddExhibit builds a foal without reading it.
    AddExhibit({.coat = 2, .foal = true}, {5.6f, 0, -1.5f}, 240);
}

void BuildRiders() {
    AddCamera({0, 5.2f, -23}, {0, 3.9f, 0}, 30);
    BuildMeadowBackdrop();
    // An empty position is the origin, which this camera faces.
    AddRiders({});
}

void BuildDogs() {
    AddCamera({0, 4.4f, -15.5f}, {0, 1.9f, 0}, 30);
    BuildMeadowBackdrop();
    AddDogs({});
}

void BuildCrowd() {
    AddCamera({0, 9, -34}, {0, 3.4f, 0}, 29);
    Landscape land = Field();
    AddCrowd(land);
    land.Finish();
}

// Each parameter goes to horse and rider alike, so one call starts both sides of the action.
void BuildCare() {
    AddCamera({-1, 16, -80}, {-1, 4, 0}, 10);
    Field().Finish();
    SetParameter(AddExhibit({.coat = 2}, {-26, 0, 0}, 265), "idleAlt", true);
    SetParameter(AddExhibit({.coat = 6, .saddle = 6}, {-13, 0, 0}, 265), "Feed", true);
    SetParameter(AddExhibit({.coat = 3, .saddle = 4, .rider = 1}, {0, 0, 0}, 255), "Groom", true);
    SetParameter(AddExhibit({.coat = 8, .rider = 2}, {13, 0, 0}, 255), "Clean", true);
    // Named because it needs two parameters. Its speed is set directly as 1, not as a share worked
    // out from a pace.
    Object& led = AddExhibit({.coat = 9, .saddle = 3, .rider = 1}, {26, 0, 0}, 255);
    SetParameter(led, "Pull", true);
    SetParameter(led, "Speed", 1);
}

/// Eight moments of a clip, from the side.
void BuildStrip(const Exhibit& exhibit, std::string_view state, float speed) {
    constexpr int kMoments = 8;
    // From so far away, through so narrow a lens, even the outermost moments at x = -53.2 and 53.2
    // are seen almost exactly from the side.
    AddCamera({0, 14, -230}, {0, 7, 0}, 4.7f);
    Landscape(Terrain({{-500, -400}, {1000, 900}})).Finish();
    for (int i = 0; i < kMoments; ++i) {
        Object& moment = AddExhibit(exhibit, {15.2f * (i - (kMoments - 1) / 2.f), 0, 0}, 90);
        // Set before freezing, while the animators still run.
        SetParameter(moment, "Speed", speed / Cast::kHorseTopSpeed);
        // The phases go from 0.0375 to 0.9125 in steps of an eighth, so none falls on the end of
        // the clip, where a loop would repeat its start.
        Freeze(moment, state, (i + 0.3f) / kMoments);
    }
}

}  // namespace

// The builders are handed over uncalled, so registering builds nothing. The strips need lambdas
// because BuildStrip takes arguments.
void RegisterGalleries() {
    Scene::Register("gallery", BuildWholeCast);
    Scene::Register("gallery_coats", BuildCoats);
    Scene::Register("gallery_tack", BuildTack);
    Scene::Register("gallery_foal", BuildFoal);
    Scene::Register("gallery_care", BuildCare);
    Scene::Register("gallery_riders", BuildRiders);
    Scene::Register("gallery_dogs", BuildDogs);
    Scene::Register("gallery_crowd", BuildCrowd);
    Scene::Register("gallery_walk", [] { BuildStrip({.coat = 6, .saddle = 6, .rider = 1}, "moving", 6); });
    Scene::Register("gallery_trot", [] { BuildStrip({.coat = 3, .saddle = 3, .rider = 2}, "moving", 16); });
    Scene::Register("gallery_canter", [] { BuildStrip({.coat = 8, .saddle = 4, .rider = 3}, "moving", 30); });
    Scene::Register("gallery_gallop", [] { BuildStrip({.coat = 1, .saddle = 5, .rider = 4}, "moving", 57); });
    // Also in field order: coat 2, saddle 13, ear net 10, boots 1 and rider 5, a woman in
    // competition dress.
    Scene::Register("gallery_jump", [] { BuildStrip({2, 13, 10, 1, 5}, "jumping", 30); });
}

}  // namespace Kestrune
