/*
 * Builds people from the man's or the woman's model, on foot or with a horse's animation. Every
 * path runs through `AddRider`, which adds the model, shows the parts that the look asks for and
 * then attaches an animator. The caller picks the controller, and makes it from the same model as
 * the body, so that clips and skeleton belong together. The group builders add riders under fixed
 * object names, mostly hidden. `AddRiderLook` also hands a pair of templates and the man's parts
 * to a `WorldCustomChar`.
 */
#include "scenes/cast/rider_templates.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "scenes/cast/rider_controllers.h"
#include "world/look/world_custom_char.h"

namespace Kestrune::Cast {
namespace {

constexpr int kStyles = 3;  ///< Of hair, of hat and of beard.
constexpr float kBeardCullDistance = 60;

const Model& RiderModel(EGender gender) {
    return Model::Load(gender == EGender::female ? "people/woman" : "people/man");
}

/// Shows the parts that `look` names, and hides the others.
void Wear(Object& rider, EGender gender, const RiderLook& look) {
    // The woman's parts have the man's names with "f_" in front. A look is applied by switching
    // parts that are already in the model, so each name asked for below must exist there and have
    // a `Renderer`.
    const bool female = gender == EGender::female;
    // Returns the renderer even of a part it hides, so colours are set on hidden parts too and are
    // right if one is shown later.
    const auto show = [&](const std::string& name, bool shown) -> Renderer& {
        Object& part = *rider.Find(female ? "f_" + name : name);
        part.SetActive(shown);
        return *part.Get<Renderer>();
    };
    const Vec2 skin = WorldCustomChar::GetSkinColorOffSet(look.skinColor);
    const Vec2 hair = WorldCustomChar::GetHairColorOffSet(look.hairColor);
    // A helmet or any hat swaps the chosen hairstyle for "hair_hat", the hair that goes under
    // headgear.
    const bool covered = look.competition || look.hat > 0;

    show("skin", true).material().mainTextureOffset = skin;
    Renderer& everyday = show(female ? "ed_mat" : "ed_body", !look.competition);
    // The two everyday models list their materials in opposite order: skin is 1 and clothes 0 for
    // the woman, the reverse for the man. Clothes pick their offset through the skin colour
    // function.
    everyday.materials[female ? 1 : 0].mainTextureOffset = skin;
    everyday.materials[female ? 0 : 1].mainTextureOffset = WorldCustomChar::GetSkinColorOffSet(look.clothes);
    // Textures count from 1 and `clothes` from 0, so clothes 6 loads "Rider07". Out of competition
    // the hidden suit gets "Rider01", whatever the everyday clothes are.
    show("competition", look.competition).material().mainTexture =
        Texture::Load(fmt::format("mk8/texture/Rider{:02}", look.competition ? look.clothes + 1 : 1));
    show("helmet", look.competition);

    Renderer& underHat = show("hair_hat", covered);
    underHat.material().mainTextureOffset = hair;
    underHat.castsShadow = false;
    for (int style = 1; style <= kStyles; ++style) {
        show(fmt::format("hat{}", style), !look.competition && look.hat == style);
        // Hats count from 1, with 0 for none, but hair counts from 0: hair 0 shows "hair1". Hence
        // the + 1 here and not in the line above.
        show(fmt::format("hair{}", style), !covered && look.hair + 1 == style).material().mainTextureOffset = hair;
        // The woman's model is never asked for beards, so `look.beard` has no effect on her.
        if (female) continue;
        Renderer& beard = show(fmt::format("beard{}", style), look.beard == style);
        beard.material().mainTextureOffset = hair;
        beard.castsShadow = false;
        beard.cullDistance = kBeardCullDistance;
    }
}

Object& AddRider(Object& parent, std::string name, EGender gender, const RiderLook& look,
                 AnimatorControllerPtr controller) {
    Object& rider = parent.AddChild(std::move(name));
    RiderModel(gender).AddTo(rider);
    Wear(rider, gender, look);
    rider.Add<Animator>(std::move(controller));
    return rider;
}

// Style 1 lands at index 0, style 3 at index 2. The names have no "f_", so this suits the man's
// model.
WorldCustomChar::Objects Styles(const Object& rider, std::string_view kind) {
    WorldCustomChar::Objects parts;
    for (int style = 1; style <= kStyles; ++style) parts.push_back(rider.Find(fmt::format("{}{}", kind, style)));
    return parts;
}

}  // namespace

Object& AddRiderOnFoot(Object& parent, std::string name, EGender gender, const RiderLook& look) {
    return AddRider(parent, std::move(name), gender, look, OnFootController(RiderModel(gender)));
}

void AddRidersOnFoot(Object& parent) {
    AddRiderOnFoot(parent, "RiderMk8", EGender::male);
    AddRiderOnFoot(parent, "F_RiderMk8", EGender::female).SetActive(false);
    parent.AddChild("CuddlingSpot").SetLocalPosition({0.4f, 0, 2.15f}).SetLocalRotation(Euler(0, 90, 0));
}

Object& AddMountedRider(Object& parent, std::string name, EGender gender, HorseUse use, const RiderLook& look) {
    return AddRider(parent, std::move(name), gender, look, HorseController(RiderModel(gender), use));
}

void AddMountedRiders(Object& parent, HorseUse use) {
    // `hat` stays 0 in both looks, and the helmet comes with `competition`. For any other use the
    // riders wear their everyday clothes.
    const bool competition = use == HorseUse::arena || use == HorseUse::crossCountry;
    AddMountedRider(parent, "Rider_Mounted", EGender::male, use, {.competition = competition}).SetActive(false);
    AddMountedRider(parent, "F_Rider_Mounted", EGender::female, use, {.competition = competition}).SetActive(false);
}

void AddMenuRiders(Object& parent, HorseUse use) {
    AddMountedRider(parent, "Boy", EGender::male, use, {.competition = true}).SetActive(false);
    AddMountedRider(parent, "Girl", EGender::female, use, {.competition = true, .hairColor = 2}).SetActive(false);
    AddMountedRider(parent, "BoyFarm", EGender::male, use, {.hat = 2}).SetActive(false);
    AddMountedRider(parent, "GirlFarm", EGender::female, use, {.hairColor = 2}).SetActive(false);
}

WorldCustomChar& AddRiderLook() {
    Object& holder = Object::Create("CustomChar");
    Object& man = AddRiderOnFoot(holder, "RiderMk8", EGender::male);
    Object& woman = AddRiderOnFoot(holder, "F_RiderMk8", EGender::female);

    WorldCustomChar& binder = holder.Add<WorldCustomChar>();
    binder.model = man;
    binder.femaleModel = woman;
    binder.everyDayObject = man.Find("ed_body");
    binder.competitionObject = man.Find("competition");
    // The single parts come from the man alone; the woman is bound as a whole through
    // `femaleModel`.
    binder.hairObjects = Styles(man, "hair");
    binder.hatObjects = Styles(man, "hat");
    binder.beardObjects = Styles(man, "beard");
    binder.skinColorRenderer = man.Find("skin")->Get<Renderer>();
    binder.everyDayClothesRender = binder.everyDayObject->Get<Renderer>();
    binder.helmet = man.Find("helmet");

    // The templates outlive the scene with their binder, and must not be left standing in the next one.
    const auto hideTemplates = [&binder](const std::string& /*scene*/) {
        SetActive(binder.model, false);
        SetActive(binder.femaleModel, false);
    };
    // Called once by hand for the current scene, and from then on by each scene load. The argument
    // is ignored, so an empty one will do.
    hideTemplates({});
    Scene::onLoaded.Add(&binder, hideTemplates);
    return binder;
}

}  // namespace Kestrune::Cast
