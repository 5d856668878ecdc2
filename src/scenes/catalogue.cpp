/*
 * Ties the name of each scene to the function that builds it. Registration passes the function
 * without calling it, so nothing is built here. It has to run before a scene is first asked for by
 * name. The show-jumping scenes and the galleries register themselves through functions of their
 * own, called from here in their group's place.
 */
#include "scenes/catalogue.h"

#include "engine/scene/scene.h"
#include "scenes/cross_country/cross_scene.h"
#include "scenes/dev/effects_ring.h"
#include "scenes/dev/playground.h"
#include "scenes/dev/simulator_scene.h"
#include "scenes/facilities/facilities_scene.h"
#include "scenes/farm/farm_scene.h"
#include "scenes/farm/free_ride_scene.h"
#include "scenes/farm/pet_catalogue.h"
#include "scenes/gallery/gallery.h"
#include "scenes/jumping/jump_scenes.h"
#include "scenes/kit/sampler.h"
#include "scenes/menus/breeding_scene.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/select_horse_scene.h"
#include "scenes/startup/startup_scenes.h"
#include "scenes/workouts/workout_scene.h"

namespace Kestrune {

// The names are keys, so renaming one means changing whatever loads the scene by it. Builders can
// be renamed freely.
void RegisterScenes() {
    // Start-up.
    Scene::Register(kFirstScene, BuildLoginScene);
    Scene::Register("R7 Scene_LoadData", BuildLoadDataScene);
    Scene::Register("R7 Scene_LoadBar", BuildLoadBarScene);
    Scene::Register("R7 Scene_Options", BuildOptionsScene);

    // The farm.
    Scene::Register("Scena111", BuildFarmScene);
    Scene::Register("Farmpack3", BuildFreeRideScene);
    Scene::Register("R7 Scene_Pet", BuildPetStoreScene);

    // Stable management.
    Scene::Register("R7 Scene_Profile", BuildOfficeScene);
    Scene::Register("R7 Scene_Menu", BuildMainMenuScene);
    Scene::Register("R7 Scene_Stable", BuildStableMenuScene);
    Scene::Register("R7 Scene_Buy", BuildHorseFairScene);
    Scene::Register("R7 Scene_Breed", BuildBreedingScene);
    Scene::Register("R7 Scene_Horses", BuildStallsScene);
    Scene::Register("R7 Scene_Feed", BuildFeedingScene);
    Scene::Register("R7 Scene_Groom", BuildGroomingScene);
    // Some keys say little about the scene behind them: this one builds the score scene,
    // "Scene_SelChar N" the tips and "R7 Scene_Management" the workouts. Go by the builder.
    Scene::Register("R7 Scene_Market", BuildScoreScene);
    Scene::Register("Scene_SelChar N", BuildTipsScene);
    Scene::Register("R7 Scene_AR01", BuildParadeIntroScene);
    Scene::Register("R7 Scene_ARPlay", BuildParadeScene);
    Scene::Register("R7 Scene_Management", BuildWorkoutScene);
    Scene::Register("Scn_Fac", BuildFacilitiesScene);

    // Show-jumping.
    Scene::Register("R7 Scene_SelectH", BuildSelectHorseScene);
    // Adds several scenes' worth of names from elsewhere, so look there too before choosing a new
    // key.
    RegisterJumpScenes();

    // Cross-country.
    Scene::Register("Scn_Cross", BuildCrossScene);

    // For designers and developers, through `--scene`. These alone are named in lower case.
    RegisterGalleries();
    // Plain lower-case keys cannot clash with the game's own, which all contain capitals.
    Scene::Register("playground", BuildPlayground);
    Scene::Register("effects", BuildEffectsRing);
    Scene::Register("simulator", BuildSimulatorScene);
    Scene::Register("widgets", BuildKitSampler);
    Scene::Register("sign-in-sample", BuildSignInSampleScene);
}

}  // namespace Kestrune
