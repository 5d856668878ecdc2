// The kennels and the pets panel.

#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "scenes/farm/farm_life.h"
#include "scenes/farm/pet_catalogue.h"
#include "world/manager/world_manager.h"
#include "world/pets/world_my_pet_manager.h"
#include "world_ui/hud/ui_canvas_option.h"
#include "world_ui/panels/wui_my_pet.h"

namespace Kestrune {

using namespace Kit;

namespace {

void AddStage(WUI_MyPet& panel, const Spot& middle) {
    Object& stage = panel.object();
    // Five units in front of the middle pet. The rider stands on this same point for both actions
    // and differs only in heading, by 10 degrees.
    const Vec3 lawn = middle.Offset({0, 0, 5});
    panel.riderActionSpot = AddPlace(stage, "riderActionSpot", {lawn, middle.yaw - 50});
    panel.feedActionSpot = AddPlace(stage, "feedActionSpot", {lawn, middle.yaw - 60});

    // Described by offsets and given no target here, unlike the feeding camera below, which stands
    // still.
    panel.cameraAction = stage.AddChild("cameraAction").Add<VirtualCamera>();
    panel.cameraAction->followOffset = {6.5f, 4.4f, 12};
    panel.cameraAction->lookOffset = {0, 2.1f, 1.2f};
    panel.cameraAction->fieldOfView = 38;
    // These offsets are along the world's axes and do not turn with `middle.yaw`, so turning the
    // pet spot means choosing them anew.
    panel.cameraFeedAction =
        AddFixedCamera("cameraFeedAction", {lawn + Vec3(1.5f, 3, -9.5f), lawn + Vec3(0.4f, 1, 0)}, &stage);
    panel.cameraFeedAction->fieldOfView = 34;
}

void AddPetCard(WUI_MyPet& panel, Parent canvas) {
    Image& card = AddPanel(canvas, "Card", TopRight(kMargin, 110, 280, 136));
    panel.textName = AddLabel(card, "textName", "", TopBand(16, 50), kTitle);
    AddIcon(card, "Icon", "heart", BottomLeft(20, 20, 42, 42));
    panel.imgHappy = AddBar(card, "imgHappy", BottomRight(24, 29, 182, 24), kCoral);
}

}  // namespace

void AddFarmPets(FarmScene& farm) {
    Object& pets = Object::Create("Pets");
    auto& manager = pets.Add<WorldMyPetManager>();
    manager.myPetConfig = LoadPetCatalogue();
    // Searches the scene, so the main camera has to exist already; `BuildFarmScene` makes it first
    // of all.
    manager.camera = Scene::FindFirst<Camera>();
    // The first pet lies in the middle, and the others turn toward it.
    const Spot& middle = farm.layout.petSpots[1];
    // Only the layout's second pet spot is used, so there must be at least two; the other places
    // are derived from it, 4.2 to the right and left. Each turn is added to the middle spot's yaw,
    // so the group turns as a whole.
    for (const auto& [aside, turn] : {std::pair{0.f, -28.f}, {4.2f, -48.f}, {-4.2f, 44.f}}) {
        const Spot spot{middle.Offset({aside, 0, 0}), middle.yaw + turn};
        manager.myPetSpots.push_back(AddPlace(pets, "myPetSpot", spot));
    }

    const ScreenFrame screen =
        AddOptionScreen(farm, EUIOptionId::pets, "pets.title", ViewBeside(middle.position, 0, 15, 2.4f, 1.9f));
    // A walk sets out from the lane before the kennels.
    WatchShowing(screen.canvas,
                 [rider = Ref(*farm.world.riderTransform()), start = middle.Offset({0, 0, 24})](bool shown) {
                     // The rider is moved only if the screen opens while the world is in its menu
                     // state; in other states he stays where he is. The manager is tested first
                     // because the callback can run when there is none. `start` was worked out
                     // when the farm was built.
                     if (shown && WorldManager::instance && WorldManager::instance->GetState() == EWorldState::menu) {
                         rider->SetPosition(start).SetRotation(Euler(0, -25, 0));
                     }
                 });
    // Put on the object of the manager, so the action spots and cameras that `AddStage` hangs on
    // the panel's object become children of "Pets".
    auto& panel = pets.Add<WUI_MyPet>();
    AddStage(panel, middle);
    AddPetCard(panel, screen.canvas);
    AddActionPanel(panel, screen.canvas, "pets.busy", "heart");

    // The card above ends at 110 + 136 = 246, which leaves a gap of 16 before the first button;
    // the others follow by steps of `Below`.
    const Place line = TopRight(kMargin, 262, 280, 84);
    // The three actions share a group so that they can be hidden together, while the next and
    // store buttons stay outside it on the canvas.
    RectTransform& actions = AddGroup(screen.canvas, "Actions");
    panel.btnCuddling = AddButton(actions, "btnCuddling", "pets.cuddle", line, Tone::cream, "hand");
    panel.btnFeeding = AddButton(actions, "btnFeeding", "care.feed", line.Below(1), Tone::cream, "bone");
    panel.btnWalking = AddButton(actions, "btnWalking", "pets.walk", line.Below(2), Tone::green, "walk");
    // Centred on the card's height: 136 + 42 and 110 + 68 both give 178.
    panel.btnNext = AddRoundButton(screen.canvas, "btnNext", "right", TopRight(316, 136, 84, 84), Tone::cream);
    panel.btnPetStore = AddButton(screen.canvas, "btnPetStore", "pets.store", BottomRight(kMargin, kMargin, 280, 72),
                                  Tone::brown, "cart");
}

}  // namespace Kestrune
