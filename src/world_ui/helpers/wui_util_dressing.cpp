/*
 * Dresses a horse model from its record by finding parts at fixed paths and changing their
 * materials, or showing and hiding them. SetupHorseDetail does the coat and then the head, legs
 * and mane, and stops early if the body has no material; SetItems does the tack. The forelock
 * belongs to both: the first colours it, while the tack functions hide it under an ear net and
 * show it again.
 */
#include "engine/graphics/lod_group.h"
#include "engine/scene/object.h"
#include "player_data/fields.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"
#include "player_data/horse/horse.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune::WUI_Util {
namespace {

/// Where a piece lies below a model, and where it lies when the model given is the horse itself.
struct Piece {
    std::string_view path;
    std::string_view fallback;

    Object* In(const Object& model) const {
        // Serves both kinds of caller: below a whole model "horse_Mk8/mk8Body" is found at once,
        // below the horse itself only "mk8Body" is. The result is null when neither is there.
        Object* found = model.Find(path);
        return found ? found : model.Find(fallback);
    }
};

constexpr std::string_view kModel = "Mk8";
constexpr std::string_view kTack = "items_Mk8";
constexpr std::string_view kHeadMarking = "horse_Mk8/DetailHead";
constexpr Piece kBody{"horse_Mk8/mk8Body", "mk8Body"};
constexpr Piece kLegMarkings{"horse_Mk8/Details", "Details"};
/// The piece of the mane that an ear net covers.
constexpr Piece kForelock{"horse_Mk8/Horse Mane2", "Horse Mane2"};
constexpr Piece kMane[] = {
    {"horse_Mk8/Crina01.002", "Crina"},
    {"horse_Mk8/Armature.001/reference/hips/spine1/spine2/spine3/neck/horse_Mk8_CRINA/Horse Mane1",
     "Armature.001/reference/hips/spine1/spine2/spine3/neck/horse_Mk8_CRINA/Horse Mane1"},
    kForelock,
};

Material* MaterialOf(Renderer* renderer, int index = 0) {
    // The pointer leads into the renderer's own list, so it must not be kept past a change of that
    // list.
    return renderer && index >= 0 && index < std::ssize(renderer->materials) ? &renderer->materials[index] : nullptr;
}

Material* MaterialOf(const Object* object, int index = 0) {
    return object ? MaterialOf(object->Get<Renderer>(), index) : nullptr;
}

void ShowWorn(const Object& tack, std::string_view pieceName, const HorseItem* item) {
    Object* piece = tack.Find(pieceName);
    Kestrune::SetActive(piece, item != nullptr);
    if (item) SetMainOffSet(piece, GetItemTextureOffSet(item->id));
}

}  // namespace

void SetupHorseDetail(Object* model, Horse* horse) {
    if (!model || !horse) return;
    if (const HorsePtr listed = DefaultHorses::instance().GetHorseById(horse->id)) {
        // Must come before SetCrina, which reads the colour from the record. It is done even when
        // the body has no material.
        horse->color_Crina = listed->color_Crina;
    }
    const Object* body = kBody.In(*model);
    Material* coat = MaterialOf(body);
    if (!coat) return;
    coat->mainTexture = Texture::Load("MK8/base/base" + horse->idDet_Main);
    // The body was found below the model, so it has a parent. The first renderer of each level
    // gets the same coat, or the horse would change its look with distance.
    if (const auto* group = body->parent()->Get<LodGroup>()) {
        for (const LodGroup::Level& level : group->levels()) {
            Material* coarser = level.renderers.empty() ? nullptr : MaterialOf(level.renderers.front().get());
            if (coarser) coarser->mainTexture = coat->mainTexture;
        }
    }
    SetDetailHead(model, horse);
    SetDetailLegs(model, horse);
    SetCrina(model, horse);
}

void SetupHorseDetailRoot(Object* parent, Horse* horse) {
    if (parent) SetupHorseDetail(parent->Find(kModel), horse);
}

void SetDetailHead(Object* model, const Horse* horse) {
    if (model && horse) SetChildActive(model, kHeadMarking, ParseInt(horse->idDet_Head) > 0);
}

void SetDetailLegs(Object* model, const Horse* horse) {
    if (!model || !horse) return;
    const int marking = ParseInt(horse->idDet_Leg);
    Object* legs = kLegMarkings.In(*model);
    Kestrune::SetActive(legs, marking > 0);
    // 1 takes the dark texture and 2 or more the light one; at 0 the markings are hidden and keep
    // their old texture.
    if (marking > 0) SetMainTexture(legs, marking == 1 ? "MK8/base/Details_Dark" : "MK8/base/Details_Light");
}

void SetCrina(Object* model, const Horse* horse) {
    if (!model || !horse) return;
    for (const Piece& piece : kMane) {
        Material* hair = MaterialOf(piece.In(*model));
        if (!hair) return;
        hair->SetColor("_MainColor", horse->color_Crina);
    }
}

Vec2 GetItemTextureOffSet(int aId) {
    // Items of different kinds can share an offset, because each kind is shown on a piece of its
    // own.
    switch (aId) {
        case DefaultItems::SADDLE1_ID:
        case DefaultItems::LEGWRAP3_ID:
        case DefaultItems::EARPLUG3_ID: return {0.25f, 0};
        case DefaultItems::SADDLE2_ID:
        case DefaultItems::LEGWRAP4_ID:
        case DefaultItems::EARPLUG4_ID: return {0.5f, 0};
        case DefaultItems::SADDLE3_ID: return {0.75f, 0};
        case DefaultItems::LEGWRAP2_ID:
        case DefaultItems::EARPLUG2_ID: return {-0.25f, -0.25f};
        case DefaultItems::SADDLE4_ID: return {0, 0.5f};
        case DefaultItems::SADDLE5_ID: return {0.75f, -0.25f};
        case DefaultItems::SADDLE6_ID: return {0.5f, -0.25f};
        case DefaultItems::SADDLE7_ID: return {0.25f, -0.25f};
        default: return {};
    }
}

void SetItems(Object* model, Horse* horse, bool load) {
    if (!model || !horse) return;
    // Has to come first, since the lines below read the worn items.
    if (load) horse->LoadWornItems();
    // Done before the tack is looked up, so the forelock is right even on a model without tack.
    SetChildActive(model, kForelock.path, !horse->wornEarPlug);
    Object* tack = model->Find(kTack);
    if (!tack) return;
    // Undoes SetItemsOff but not SetItemsOffByLayer, since the layer changes only through
    // SetIemsLayer.
    tack->SetActive(true);
    SetChildActive(tack, "Array", true);
    ShowWorn(*tack, "CoverEars_J", horse->wornEarPlug);
    ShowWorn(*tack, "CoverLegs", horse->wornLeg);
    ShowWorn(*tack, "Sadle.001", horse->wornSaddle);
}

void SetItemsRoot(Object* parent, Horse* horse, bool load) {
    if (parent) SetItems(parent->Find(kModel), horse, load);
}

void SetItemsOff(Object* model) {
    // Only the group is switched off; the pieces below keep their own state until SetItems sets it
    // anew.
    SetChildActive(model, kTack, false);
    SetChildActive(model, kForelock.path, true);
}

void SetItemsOff(Object* model, const Horse* horse) {
    if (horse) SetItemsOff(model);
}

void SetItemsOffByLayer(Object* model, const Horse* horse, int layer) {
    // The tack stays active and only changes its layer. Moving it back with SetIemsLayer does not
    // hide the forelock again; SetItems does that.
    SetIemsLayer(model, horse, layer);
    if (horse) SetChildActive(model, kForelock.path, true);
}

void SetIemsLayer(Object* model, const Horse* horse, int layer) {
    if (model && horse) SetLayer(model->Find(kTack), layer);
}

void SetMainOffSet(Object* object, Vec2 offset, int materialIndex) {
    // An index outside the object's materials changes nothing.
    if (Material* material = MaterialOf(object, materialIndex)) material->SetTextureOffset("_MainTex", offset);
}

void SetMainTexture(Object* object, std::string_view resourcePath) {
    if (Material* material = MaterialOf(object)) material->mainTexture = Texture::Load(resourcePath);
}

}  // namespace Kestrune::WUI_Util
