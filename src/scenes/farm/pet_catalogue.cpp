/*
 * Turns the pet data file into a catalogue and builds the store that sells from it. The catalogue
 * carries functions as well as values: one dresses a bare object as a pet's root, and each entry
 * has one that builds its dog. The scene hands the catalogue to a WorldMyPetStore component and
 * then gives that component the labels and buttons through which it shows and sells the pets.
 */
#include "scenes/farm/pet_catalogue.h"

#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/physics/character_controller.h"
#include "player_data/messages/translator_manager.h"
#include "scenes/cast/dog_templates.h"
#include "scenes/farm/farm_hud.h"
#include "scenes/overlays/message_boxes.h"
#include "scenes/scenery/backdrop.h"
#include "scenes/scenery/props.h"
#include "world/pets/world_my_pet.h"
#include "world/pets/world_my_pet_store.h"

namespace Kestrune {

using namespace Kit;

namespace {

// Stored in the catalogue as a function, so it must work on whatever object it is given. The
// centre is half the height, which stands the body on the object's origin.
void BuildPetRoot(Object& root) {
    root.layer = Layer::ignoreRaycast;
    auto& body = root.Add<CharacterController>();
    body.radius = 0.9f;
    body.height = 2.6f;
    body.center = {0, 1.3f, 0};
    root.Add<WorldMyPet>();
}

void AddStoreCard(WorldMyPetStore& store, Parent canvas) {
    Image& card = AddPanel(canvas, "Card", Right(kMargin + 20, -30, 380, 420));
    AddIcon(card, "Icon", "paw", Top(0, 24, 76, 76));
    // With the empty race below it, this title is what shows until something else is written to
    // the labels.
    store.textName = AddLabel(card, "textName", "pets.noneLeft", TopBand(104, 54), kTitle);
    store.textRace = AddLabel(card, "textRace", "", TopBand(158, 38), kBody.In(kSoftInk));
    AddDivider(card, TopBand(204, 16));
    store.textPrice = AddAmount(card, "textPrice", "coin", Top(8, 234, 170, 48), kHeading);
    store.btnBuy = AddButton(card, "btnBuy", "common.buy", Bottom(0, 26, 320, 88), Tone::green, "cart");
}

}  // namespace

WorldMyPetConfig LoadPetCatalogue() {
    WorldMyPetConfig catalogue;
    catalogue.worldMyPetRootPrefab = BuildPetRoot;
    catalogue.controller = Cast::DogController();
    catalogue.percentLoad0 = Cast::kDogLevelHeights[0];
    catalogue.percentLoad1 = Cast::kDogLevelHeights[1];
    catalogue.percentLoad2 = Cast::kDogLevelHeights[2];

    const Json pets = Json::Load("data/pets.json");
    for (const Json& pet : pets.items()) {
        // The breed is copied into the function because the JSON is gone once the catalogue is
        // returned. The race is picked by a bool used as an index, 1 for Chinese and 0 otherwise,
        // so its language is fixed at loading. A pet without a scale gets 1 on all three axes.
        catalogue.petConfigs.push_back(
            {.id = pet["id"].AsInt(),
             .defaultName = pet["defaultName"].AsString(),
             .race = pet["race"][std::size_t{TranslatorManager::isChinese()}].AsString(),
             .price = pet["price"].AsInt(),
             .objetoFBX = [breed = pet["model"].AsString()](Object& model) { Cast::BuildDogModel(model, breed); },
             .scale = Vec3(pet["scale"].AsFloat(1))});
    }
    return catalogue;
}

void BuildPetStoreScene() {
    Camera& camera = Camera::CreateMain();
    camera.object().SetPosition({1.2f, 3.3f, -10.5f}).LookAt({1.8f, 1.9f, 0});
    camera.fieldOfView = 36;
    BuildMeadowBackdrop();
    CreateProp("kennel_red").SetPosition({-4.6f, 0, 11}).SetRotation(Euler(0, 155, 0));
    CreateProp("dog_bowl").SetPosition({-3.2f, 0, 4}).SetRotation(Euler(0, 150, 0));

    const ScreenFrame screen = AddScreen("pets.store", "btnQuit");
    auto& store = screen.canvas.object().Add<WorldMyPetStore>();
    store.worldPetConfig = LoadPetCatalogue();
    store.myPetSpot = Object::Create("myPetSpot").SetRotation(Euler(0, 128, 0));
    store.btnQuit = screen.back;
    store.btnPrior = AddRoundButton(screen.canvas, "btnPrior", "left", Left(kMargin, -30, 84, 84), Tone::cream);
    // Measured from the same edge as the card, which is 380 wide, so widening the card means
    // moving this button as well.
    store.btnNext = AddRoundButton(screen.canvas, "btnNext", "right", Right(440, -30, 84, 84), Tone::cream);
    AddStoreCard(store, screen.canvas);
    AddPlayerCounters(screen.canvas);
    AddWorldMessageBox();
}

}  // namespace Kestrune
