/*
 * Dresses horses and riders by looking up children by name, then switching them on or off and
 * changing their textures and colours. Horse and calf share one routine for the coat and differ
 * only in the names handed to it; riders share one for the jacket. Lookups give null for a missing
 * child and the helpers accept that null, so one call serves models that are built differently.
 * The rest switches a canvas's buttons and writes debug figures. Nothing is remembered between
 * calls: the look lives in the scene objects and the horse's record.
 */
#include "world/look/ui_util.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune::UIUtil {
namespace {

// Unlike the other mane pieces, this one hangs deep in the skeleton. Renaming a bone on the way
// makes the lookup fail, and DressCoat then leaves the head and leg markings as they were.
constexpr std::string_view kForelockPath = "Armature.002/reference/hips/spine1/spine2/spine3/neck/crinaRig/CrinaKing";

Object* Child(Object* parent, std::string_view path) {
    return parent ? parent->Find(path) : nullptr;
}

Renderer* RendererAt(Object* model, std::string_view path) {
    Object* part = Child(model, path);
    return part ? part->Get<Renderer>() : nullptr;
}

// Ids are text: "3" counts as a marking, while "0", a negative number or text that is no number
// means none.
bool IsMarked(std::string_view id) {
    return Strings::ToInt(id).value_or(0) > 0;
}

/// Stops at the body or the first piece of mane that is missing.
void DressCoat(Object* model, const Horse& horse, std::string_view bodyPath,
               std::initializer_list<std::string_view> manePaths, std::string_view headPath,
               std::string_view legsPath) {
    Renderer* body = RendererAt(model, bodyPath);
    if (!body) return;
    body->material().mainTexture = Texture::Load("Textures/Cavalos/base" + horse.idDet_Main);
    for (std::string_view path : manePaths) {
        Renderer* mane = RendererAt(model, path);
        // The coat and the mane pieces before this one keep their new look; only what follows is
        // left out.
        if (!mane) return;
        mane->material().color = horse.color_Crina;
    }
    SetActive(Child(model, headPath), IsMarked(horse.idDet_Head));
    Object* legs = Child(model, legsPath);
    SetActive(legs, IsMarked(horse.idDet_Leg));
    if (IsMarked(horse.idDet_Leg)) WUI_Util::SetMainTexture(legs, "Textures/Cavalos/Details" + horse.idDet_Leg);
}

/// The number of its texture; the default saddle has the plain look.
int SaddleLook(const HorseItem* saddle) {
    // A horse without a saddle is treated like one with the default saddle, so the result is a
    // valid number in either case.
    switch (saddle ? saddle->id : DefaultItems::SADDLE_PADRAO_ID) {
        case DefaultItems::SADDLE1_ID: return 1;
        case DefaultItems::SADDLE2_ID: return 2;
        case DefaultItems::SADDLE3_ID: return 3;
        case DefaultItems::SADDLE4_ID: return 4;
        case DefaultItems::SADDLE5_ID: return 5;
        case DefaultItems::SADDLE6_ID: return 6;
        case DefaultItems::SADDLE7_ID: return 7;
        default: return 0;
    }
}

/// The outfit is the first thing a rider draws.
void PutOnJacket(Object* rider, EGender gender, int color) {
    constexpr const char* kCodes[] = {"p", "vd", "az", "vm", "mr"};
    Renderer* outfit = rider ? rider->GetInChildren<Renderer>() : nullptr;
    if (!outfit) return;
    // Colour 2 for a female rider gives "RiderJ_w_az". A colour outside 1..4 falls back to the
    // first code, so the index stays within the table.
    outfit->material().mainTexture =
        Texture::Load(fmt::format("Textures/Jokeys/RiderJ_{}_{}", gender == EGender::female ? "w" : "m",
                                  kCodes[color > 0 && color < std::ssize(kCodes) ? color : 0]));
}

Canvas* SetButtons(Canvas* canvas, bool interactable) {
    if (!canvas) canvas = Scene::FindFirst<Canvas>();
    if (!canvas) return nullptr;
    for (Button* button : canvas->object().GetAllInChildren<Button>()) {
        // The earlier state of a button is not kept, so enabling also switches on buttons that
        // were off before DisableButtons was called.
        if (interactable || button->object().tag != "ND") button->interactable = interactable;
    }
    return canvas;
}

// The canvas is looked up afresh for each figure, eleven times in one SetDevInfo. An object of
// that name without a Canvas is ignored.
void WriteDevFigure(std::string_view child, std::string_view label, float value) {
    Object* canvas = Scene::Find("CanvasInfo");
    if (canvas && canvas->Get<Canvas>()) SetTextComp(canvas, child, fmt::format("{}{}", label, value));
}

}  // namespace

void SetupHorseDetail(Object* aModel, Horse* aHorse) {
    if (!aHorse) return;
    // This has to come before DressCoat, which paints the mane from the record. The change stays
    // in the caller's horse.
    if (HorsePtr listed = DefaultHorses::instance().GetHorseById(aHorse->id)) aHorse->color_Crina = listed->color_Crina;
    // A model without "HorseModel" is taken for a calf. A null model ends up there too, and
    // DressCoat then finds no body and does nothing.
    if (!Child(aModel, "HorseModel")) return SetupCalfDetail(aModel, aHorse);
    DressCoat(aModel, *aHorse, "HorseModel", {"Crina01", "Crina02", kForelockPath}, "HorseDetailHead",
              "HorseDetailLegs");
}

void SetupCalfDetail(Object* aModel, const Horse* aHorse) {
    if (aHorse) DressCoat(aModel, *aHorse, "calfModel", {"Crina"}, "detailHead", "detailLegs");
}

void SetupHorseDetailRoot(Object* aT, Horse* aHorse) {
    if (Object* model = Child(aT, "Model")) SetupHorseDetail(model, aHorse);
}

void SetupHorseItems(Object* aModel, Horse* aHorse, bool aLoad, bool aShow) {
    if (!aHorse) return;
    // The record is refreshed even when the model lacks a part and nothing is shown. All four
    // parts must exist before any of them is touched.
    if (aLoad) aHorse->LoadWornItems();
    Object* saddle = Child(aModel, "Sadle");
    Object* harness = Child(aModel, "Array");
    Object* earCover = Child(aModel, "CoverEars");
    Object* legCover = Child(aModel, "CoverLegs");
    if (!saddle || !harness || !earCover || !legCover) return;

    saddle->SetActive(aShow);
    harness->SetActive(aShow);
    earCover->SetActive(aShow && aHorse->wornEarPlug);
    legCover->SetActive(aShow && aHorse->wornLeg);
    // This mane piece and the ear cover exclude each other. Hiding the tack switches the cover off
    // above, which brings the mane back.
    SetActive(Child(aModel, "Crina02"), !earCover->activeSelf());
    if (aShow)
        WUI_Util::SetMainTexture(saddle, fmt::format("Textures/Props/Saddle{:02}", SaddleLook(aHorse->wornSaddle)));
}

void SetupHorseItemsRoot(Object* aT, Horse* aHorse) {
    if (Object* model = Child(aT, "Model")) SetupHorseItems(model, aHorse, true, true);
}

// Any gender other than female shows "Boy", unlike SetJokeyDetFarm, which can show neither.
void SetJokeyDetailGP(Object* aT, EGender aGender, int aColor) {
    const bool female = aGender == EGender::female;
    SetActive(Child(aT, "Boy"), !female);
    SetActive(Child(aT, "Girl"), female);
    PutOnJacket(Child(aT, female ? "Girl" : "Boy"), aGender, aColor);
}

void SetJokeyDetailGPRoot(Object* aTRoot, EGender aGender, int aColor) {
    SetJokeyDetailGP(Child(aTRoot, "Model"), aGender, aColor);
}

void SetJokeyDetail(Object* aT, EGender aGender, int aColor) {
    PutOnJacket(Child(aT, aGender == EGender::female ? "model_F" : "model_M"), aGender, aColor);
}

void SetJokeyDetFarm(Object* aT, EGender aGender) {
    SetActive(Child(aT, "Boy"), false);
    SetActive(Child(aT, "Girl"), false);
    SetActive(Child(aT, "BoyFarm"), aGender == EGender::male);
    SetActive(Child(aT, "GirlFarm"), aGender == EGender::female);
}

void SetJokeyDetFarmRoot(Object* aTRoot, EGender aGender) {
    for (const char* holder : {"Model", "horse_Mk6D2"}) SetJokeyDetFarm(Child(aTRoot, holder), aGender);
}

void deactiveJokeyDetFarm(Object* aT) {
    for (const char* rider : {"BoyFarm", "GirlFarm"}) SetActive(Child(aT, rider), false);
}

void setActive(Object* aT, bool aActive) {
    SetActive(aT, aActive);
}

Canvas* DisableButtons(Canvas* aCanvas) {
    return SetButtons(aCanvas, false);
}

Canvas* EnableButtons(Canvas* aCanvas) {
    return SetButtons(aCanvas, true);
}

void SetTextComp(Object* aRoot, std::string_view aName, std::string aStr) {
    if (Object* child = Child(aRoot, aName)) WUI_Util::SetText(child->Get<Text>(), std::move(aStr));
}

void SetDevInfo(float Confidence, float Condition, float impulso, float Salto, float /*Stamina*/, float StaminaCurrent,
                float Focus, float SaltoBase, float FatorConfidence, float FatorMind) {
    WriteDevFigure("Confidence", "Confidence: ", Confidence);
    WriteDevFigure("Condition", "Condition : ", Condition);
    WriteDevFigure("impulso", "impulso: ", impulso);
    WriteDevFigure("Salto", "Salto: ", Salto);
    // Written under both spellings of the child's name, as the mind factor is below. SetTextComp
    // passes over a name that the canvas does not have.
    WriteDevFigure("Stamina Current", "Stamina Current: ", StaminaCurrent);
    WriteDevFigure("StaminaCurrent", "StaminaCurrent: ", StaminaCurrent);
    WriteDevFigure("Focus", "Focus: ", Focus);
    WriteDevFigure("SaltoBase", "SaltoBase: ", SaltoBase);
    WriteDevFigure("FatorConfidence", "FatorConfidence :", FatorConfidence);
    WriteDevFigure("Fator Mind", "Fator Mind: ", FatorMind);
    WriteDevFigure("FatorMind", "FatorMind: ", FatorMind);
}

void SetDevObstaculo(float Obstaculo) {
    WriteDevFigure("Obstaculo", "Obstaculo: ", Obstaculo);
}

}  // namespace Kestrune::UIUtil
