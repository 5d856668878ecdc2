/*
 * Tests pets from the parts up: the levels of detail built for a model, the mood over simulated
 * time, and three pets during a ride across the farm. The first two work on objects made in the
 * test, while the last needs a save with pets in it.
 */
#include "engine/graphics/lod_group.h"
#include "engine/scene/scene.h"
#include "scenes/farm/farm_layout.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "world/pets/world_my_pet.h"
#include "world/pets/world_my_pet_manager.h"

namespace Kestrune::Testing {
namespace {

TEST(Pets, LevelsOfDetailGoByNameOrElseByOrder) {
    using Levels = std::vector<std::pair<std::string, float>>;
    struct Case {
        std::vector<std::string> renderers;
        Levels levels;
    };
    WorldMyPetConfig catalogue{.worldMyPetRootPrefab = [](Object& root) { root.Add<WorldMyPet>(); }};
    // Numbered names are sorted by their suffix and Sphere is dropped. Other names keep their
    // order, and the fourth gets no level.
    for (const Case& each : {Case{{"b.002", "Sphere", "b", "b.001"}, {{"b", 1}, {"b.001", 0.7f}, {"b.002", 0.3f}}},
                             Case{{"a", "b", "c", "d"}, {{"a", 1}, {"b", 0.5f}, {"c", 0.05f}}}, Case{{}, {}}}) {
        const Template model = [&](Object& root) {
            for (const std::string& name : each.renderers) root.AddChild(name).Add<SkinnedRenderer>();
        };
        Levels levels;
        // A null pet leaves the levels empty, which is what the case without renderers expects.
        if (const WorldMyPet* pet = catalogue.CreateMyPet(PetConfig{.id = 1, .objetoFBX = model}, {}, {})) {
            for (const LodGroup::Level& level : pet->object().GetInChildren<LodGroup>()->levels()) {
                levels.emplace_back(level.renderers.at(0)->object().name, level.screenHeight);
            }
        }
        EXPECT_EQ(levels, each.levels);
    }
}

TEST(Pets, HappinessDriftsUpInStepsAndStaysInRange) {
    WorldMypetHappy mood{.happy = 50};
    // The mood gains 1 for every 12 seconds: nothing at 11, then 2 at 24. The early Drift must not
    // restart the count, or the remaining 13 seconds would give only 1.
    mood.AddHappy(0);
    RunSeconds(11, 10);
    mood.Drift();
    EXPECT_EQ(mood.happy, 50);
    RunSeconds(13, 10);
    mood.Drift();
    EXPECT_NEAR(mood.happy, 52, 0.05);
    mood.AddHappy(80);
    // 52 + 80 would be 132, so the sum is cut off at 100.
    EXPECT_EQ(mood.happy, 100);
}

TEST(Pets, OneKeepsUpWithTheHorseWhileTheOthersStayAtHome) {
    WriteSave({.more = {{"mypet_1", 0}, {"mypet_2", 1}, {"mypet_3", 1}}});
    FarmPlayer player({.fps = 30});
    player.EnterFarm();
    const WorldMyPetManager& pets = *Scene::FindFirst<WorldMyPetManager>();
    player.GoRiding();
    ASSERT_EQ(pets.myPets().size(), 3u);
    // Held as a Ref so the last line can see that the pet was destroyed on return to the menu.
    const Ref companion = *pets.selectedPet();

    player.Travel(FarmLayout::Get().terrain.At({0, -260}), 15);
    player.Halt();
    player.Tap("btnDismount");
    player.Wait(5);
    EXPECT_EQ(pets.selectedPet(), companion.get());
    for (const WorldMyPet* pet : pets.myPets()) {
        // Holds in both directions: the companion must be within 70 of the player and each other
        // pet must not.
        EXPECT_EQ(Distance(pet->object().position(), player.self().position()) < 70, pet == companion) << pet->id;
    }
    player.GoToMenu();
    EXPECT_FALSE(companion);
}

}  // namespace
}  // namespace Kestrune::Testing
