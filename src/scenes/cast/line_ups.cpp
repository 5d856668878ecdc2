/*
 * Stands people and dogs in posed rows, and wraps either row in a small scene of its own. An adder
 * fills a parent object with models; `Pose` places each one and starts its animation at a chosen
 * phase, so that neighbours do not all move in step. The gallery builders share one routine, which
 * takes the adder as a function pointer along with the camera's position and target.
 */
#include "scenes/cast/line_ups.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "scenes/cast/dog_templates.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/scenery/backdrop.h"

namespace Kestrune::Cast {
namespace {

// `model` must already carry an `Animator`. It is returned so that a caller can set the parameters
// its state needs, as the walking collie does with "speed".
Animator& Pose(Object& model, Vec3 position, float yaw, std::string_view state, float phase) {
    model.SetLocalPosition(position).SetLocalRotation(Euler(0, yaw, 0));
    Animator& animator = *model.Get<Animator>();
    animator.Play(state, phase);
    return animator;
}

void BuildGallery(void (*addLineUp)(Object&), Vec3 eye, Vec3 target) {
    Camera& camera = Camera::CreateMain();
    camera.fieldOfView = 30;
    camera.object().SetPosition(eye).LookAt(target);
    BuildMeadowBackdrop();
    Object& row = Object::Create("LineUp");
    addLineUp(row);
    // Runs after `addLineUp`, since it reaches just the renderers that exist by then. Infinite
    // distances keep a part from ever being far enough away for a coarser level of detail.
    for (Renderer* part : row.GetAllInChildren<Renderer>()) part->lodDistances = {kInfinity, kInfinity};
}

}  // namespace

void AddRiderLineUp(Object& parent) {
    constexpr RiderLook kLooks[] = {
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
        // Centres the row on the parent. Eight looks give -3.5 to 3.5, so x runs from -8.75 to
        // 8.75 and the yaw from 159 to 201 degrees. Odd places hold women, 1.6 units further back.
        const float across = i - (std::ssize(kLooks) - 1) / 2.f;
        Pose(AddRiderOnFoot(parent, "rider", i % 2 ? EGender::female : EGender::male, kLooks[i]),
             {2.5f * across, 0, 1.6f * (i % 2)}, 180 + 6 * across, "idle", 0.37f * i);
    }
}

void AddDogLineUp(Object& parent) {
    Object& carer = parent.AddChild("carer");
    carer.SetLocalPosition({0.6f, 0, 3.6f}).SetLocalRotation(Euler(0, 205, 0));
    AddRidersOnFoot(carer);
    carer.GetInChildren<Animator>()->Play("cuddling");
    // The dog hangs from the carer's spot with no offset, so it follows wherever the carer is
    // moved or turned.
    Pose(AddDog(*carer.Find("CuddlingSpot"), "retriever"), {}, 0, "dwn", 0);

    Pose(AddDog(parent, "collie"), {-5.2f, 0, 0}, 135, "idle", 0.5f);
    Pose(AddDog(parent, "beagle").SetLocalScale(Vec3(0.75f)), {-2.9f, 0, -2}, 165, "dwn", 0.3f)
        .SetBool("isSelected", true);
    Pose(AddDog(parent, "beagle").SetLocalScale(Vec3(0.75f)), {2.6f, 0, -2.4f}, 245, "eating", 0);
    Pose(AddDog(parent, "collie"), {5.2f, 0, 2}, 250, "moving", 0).SetFloat("speed", 0.5f);
}

void BuildRiderGallery() {
    BuildGallery(AddRiderLineUp, {0, 5.2f, -22}, {0, 3.9f, 0});
}

void BuildDogGallery() {
    BuildGallery(AddDogLineUp, {0, 4.4f, -15.5f}, {0, 1.9f, 0});
}

}  // namespace Kestrune::Cast
