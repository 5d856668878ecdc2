/*
 * Assembles horses and foals from the pieces of a model, for the world and for the menus. A
 * `Figure` puts one skeleton under the new object and then adds pieces that follow its joints:
 * plain, hidden until wanted, or as hair. The functions at the end choose the pieces and their
 * names, and finish with the animator, which they return.
 */
#include "scenes/cast/horse_models.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"

namespace Kestrune::Cast {
namespace {

constexpr std::string_view kAdult = "horse/adult", kFoal = "horse/foal";
// The path from the armature down to the neck. It has to match the node names of both the adult
// and the foal.
constexpr std::string_view kNeck = "reference/hips/spine1/spine2/spine3/neck";
constexpr Color kUndressedMane{0.16f, 0.15f, 0.15f, 1};

/// How far off a piece is still worth a draw call, and whether it is worth another for its shadow.
struct Reach {
    float cullDistance;
    bool castsShadow;
};
// Smaller pieces vanish sooner: at 200 units the patches and details are gone, while body and
// outline are still drawn.
constexpr Reach kBody{700, true}, kOutline{260, true}, kPatch{170, false}, kDetail{80, false};

/// The palest mane colour is a mid grey, so hair gives back more light than it takes.
MeshPtr Brightened(const MeshPtr& hair) {
    // Keyed by the source mesh, so horses that share a mesh also share its brightened copy.
    static std::map<const Mesh*, MeshPtr> made;
    constexpr Color kGain{1.54f, 1.5f, 1.52f, 1};

    MeshPtr& bright = made[hair.get()];
    if (!bright) {
        Mesh copy = *hair;
        // The gain works on a copy, as other renderers may use the source mesh. Results are not
        // held to 1: a red of 0.8 becomes 1.232.
        for (Vertex& vertex : copy.vertices) vertex.color = vertex.color * kGain;
        bright = std::make_shared<const Mesh>(std::move(copy));
    }
    return bright;
}

/// Sets horses that wake together apart in their idling, or a whole stable would swish its tails as one.
class OwnRhythm : public Component {
public:
    void OnEnable() override {
        static float phase = 0;
        constexpr float kGoldenShare = 0.618f;

        auto& animator = *object().Get<Animator>();
        // Each step adds 0.618 and wraps at 1, giving 0.618, 0.236, 0.854 and so on, so that
        // horses that wake one after another land well apart.
        phase = Repeat(phase + kGoldenShare, 1);
        if (animator.currentState().IsName("idle")) animator.Play("idle", phase);
    }
};

/// One skeleton, and the pieces of a model that hang on it.
class Figure {
public:
    Figure(std::string_view path, Object& armature) : _model(Model::Load(path)), _armature(armature) {
        _model.AddNodeTo(armature, "reference");
        for (int joint : _model.node("body").skin.joints)
            _joints.emplace_back(armature.FindDeep(_model.nodes[joint].name));
    }

    Object& neck() const { return *_armature.Find(kNeck); }

    Object& Add(Object& parent, std::string name, std::string_view piece, Reach reach) const {
        const Model::Node& node = _model.node(piece);
        Object& object = parent.AddChild(std::move(name));
        auto& renderer = object.Add<SkinnedRenderer>();
        renderer.meshes = node.meshes;
        renderer.materials = node.materials;
        renderer.inverseBindPoses = node.skin.inverseBindPoses;
        // Every piece takes the body's joint list but its own bind poses, so it must be skinned to
        // the same joints in the same order as "body".
        renderer.joints = _joints;
        // A piece with the reach `kDetail` is culled at 80 units and so never gets to the second
        // switch at 100.
        renderer.lodDistances = {42, 100};
        renderer.cullDistance = reach.cullDistance;
        renderer.castsShadow = reach.castsShadow;
        return object;
    }

    void AddHidden(Object& parent, std::string name, std::string_view piece, Reach reach) const {
        Add(parent, std::move(name), piece, reach).SetActive(false);
    }

    void AddHair(Object& parent, std::string name, std::string_view piece, Reach reach) const {
        auto& hair = *Add(parent, std::move(name), piece, reach).Get<Renderer>();
        hair.material().color = kUndressedMane;
        for (MeshPtr& mesh : hair.meshes) mesh = Brightened(mesh);
    }

private:
    const Model& _model;
    Object& _armature;
    std::vector<Ref<Object>> _joints;
};

Figure AddWorldBody(Object& body, std::string_view path) {
    const Figure figure(path, body.AddChild("Armature.001"));
    figure.Add(body, "mk8Body", "body", kBody);
    figure.AddHidden(body, "DetailHead", "blaze", kDetail);
    figure.AddHidden(body, "Details", "socks", kPatch);
    figure.AddHair(body, "Crina01.002", "tail", kOutline);
    // The mane's object hangs under the neck, but its skin still follows the shared joints.
    figure.AddHair(figure.neck().AddChild("horse_Mk8_CRINA"), "Horse Mane1", "mane", kPatch);
    figure.AddHair(body, "Horse Mane2", "forelock", kDetail);
    return figure;
}

Animator& Animate(Object& object, AnimatorControllerPtr controller, bool inCompany) {
    auto& animator = object.Add<Animator>(std::move(controller));
    // `OwnRhythm` uses the animator without a check, so the animator has to be added first.
    if (inCompany) object.Add<OwnRhythm>();
    return animator;
}

Animator& AnimateAdult(Object& object, HorseUse use) {
    return Animate(object, HorseController(Model::Load(kAdult), use),
                   use == HorseUse::farm || use == HorseUse::display);
}

Animator& AnimateFoal(Object& object) {
    // With a single state and no transitions, parameters such as `Speed` have no effect on a foal.
    const AnimatorController standing{.states = {{"idle", Model::Load(kFoal).Clip("idle")}}};
    return Animate(object, std::make_shared<const AnimatorController>(standing), true);
}

}  // namespace

Animator& AddWorldHorse(Object& model, HorseUse use) {
    Object& body = model.AddChild("horse_Mk8");
    const Figure figure = AddWorldBody(body, kAdult);

    Object& items = model.AddChild("items_Mk8");
    figure.Add(items, "Array", "bridle", kDetail);
    figure.Add(items, "Sadle.001", "saddle", kPatch);
    figure.AddHidden(items, "CoverEars_J", "ear_net", kDetail);
    figure.AddHidden(items, "CoverLegs", "boots", kDetail);
    // Bridle and saddle are active within the hidden parent, so activating "items_Mk8" shows both
    // at once. The ear net and boots must be activated themselves as well.
    items.SetActive(false);

    // The layer is handed down last, since a piece added afterwards would miss it.
    body.SetLayerRecursively(model.layer);
    items.SetLayerRecursively(model.layer);
    return AnimateAdult(body, use);
}

Animator& AddWorldFoal(Object& model) {
    Object& body = model.AddChild("horse_Mk8");
    AddWorldBody(body, kFoal);
    body.SetLayerRecursively(model.layer);
    return AnimateFoal(body);
}

Animator& AddMenuHorse(Object& model, HorseUse use) {
    const Figure figure(kAdult, model.AddChild("Armature.002"));
    figure.Add(model, "HorseModel", "body", kBody);
    figure.AddHidden(model, "HorseDetailHead", "blaze", kDetail);
    figure.AddHidden(model, "HorseDetailLegs", "socks", kPatch);
    figure.AddHair(model, "Crina01", "tail", kOutline);
    figure.AddHair(model, "Crina02", "forelock", kDetail);
    figure.AddHair(figure.neck().AddChild("crinaRig"), "CrinaKing", "mane", kPatch);
    // The tack has no parent of its own here, so each item is shown by itself.
    figure.AddHidden(model, "Array", "bridle", kDetail);
    figure.AddHidden(model, "Sadle", "menu_saddle", kPatch);
    figure.AddHidden(model, "CoverEars", "ear_net", kDetail);
    figure.AddHidden(model, "CoverLegs", "boots", kDetail);
    model.SetLayerRecursively(model.layer);
    return AnimateAdult(model, use);
}

Animator& AddMenuFoal(Object& model) {
    const Figure figure(kFoal, model.AddChild("Armature"));
    figure.Add(model, "calfModel", "body", kBody);
    figure.AddHidden(model, "detailHead", "blaze", kDetail);
    figure.AddHidden(model, "detailLegs", "socks", kPatch);
    // One "hair" piece takes the place of the tail, mane and forelock that `AddWorldFoal` adds.
    figure.AddHair(model, "Crina", "hair", kOutline);
    model.SetLayerRecursively(model.layer);
    return AnimateFoal(model);
}

}  // namespace Kestrune::Cast
