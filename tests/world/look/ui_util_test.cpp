/*
 * Applies UIUtil's static functions to models and checks which parts are shown, in which colour
 * and with which texture. Some models are bare objects with just the parts a test names, and
 * others are the menu horse and riders that Cast builds. The model is passed in and changed in
 * place, so several tests reuse one model to show that a second call undoes the first. The button
 * test builds its own canvas.
 */
#include "world/look/ui_util.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

// Every part gets a Renderer, because the colour is read from its material. Parts not listed don't
// exist, so the code under test has to cope without them.
Object& ModelWith(std::initializer_list<const char*> parts) {
    Object& model = Object::Create("Model");
    for (const char* part : parts) model.AddChild(part).Add<Renderer>(nullptr);
    return model;
}

// Find is expected to return hidden parts too; a name the model lacks would be dereferenced as
// null.
bool Shown(const Object& model, std::string_view part) {
    return model.Find(part)->activeSelf();
}

TEST(UIUtil, OnlyABredHorseKeepsItsOwnManeColour) {
    Object& calf = ModelWith({"calfModel", "Crina", "detailHead", "detailLegs"});
    const Color own = UIUtil::Color255(255, 128, 0, 255);
    // Horse "1000" keeps the colour set on it. Horse "1" is one of the default horses, so the
    // colour listed there wins although the same own colour was set.
    for (auto [id, mane] : {std::pair{"1000", own}, {"1", DefaultHorses::instance().GetHorseById("1")->color_Crina}}) {
        Horse horse(id, "Pip", "Anglo", 2);
        horse.color_Crina = own;
        // Only a head marking is chosen, which is why the leg detail stays hidden.
        horse.idDet_Head = "1";
        UIUtil::SetupHorseDetail(&calf, &horse);
        EXPECT_EQ(calf.Find("Crina")->Get<Renderer>()->material().color, mane);
        EXPECT_TRUE(Shown(calf, "detailHead"));
        EXPECT_FALSE(Shown(calf, "detailLegs"));
    }
}

TEST(UIUtil, DressesTheMenusHorseDownToItsLegMarkings) {
    Object& model = Object::Create("Model");
    Cast::AddMenuHorse(model);
    Horse horse("1000", "Pip", "Anglo", 2);
    // The ids end up in the texture names: "03" selects base03 and "2" selects Details2. No head
    // id is set, so the head detail must be hidden.
    horse.idDet_Main = "03";
    horse.idDet_Leg = "2";
    UIUtil::SetupHorseDetail(&model, &horse);
    for (auto [part, resource] :
         {std::pair{"HorseModel", "Textures/Cavalos/base03"}, {"HorseDetailLegs", "Textures/Cavalos/Details2"}}) {
        // Guards against a missing resource, as null would equal null on the next line.
        ASSERT_TRUE(Texture::Load(resource)) << resource;
        EXPECT_EQ(model.Find(part)->Get<Renderer>()->material().mainTexture, Texture::Load(resource));
        EXPECT_TRUE(Shown(model, part));
    }
    EXPECT_FALSE(Shown(model, "HorseDetailHead"));
}

TEST(UIUtil, ShowsWhatIsWornAndTheForelockOnlyWithoutAnEarCover) {
    Object& model = Object::Create("Model");
    Cast::AddMenuHorse(model);
    Horse horse("1000", "Pip", "Anglo", 2);
    horse.wornEarPlug = DefaultItems::instance().GetItem(DefaultItems::EARPLUG_ID);
    // The second pass runs on the same model, so it has to hide what the first one showed and
    // bring the forelock Crina02 back. Leg covers are not worn and stay hidden in both.
    for (bool show : {true, false}) {
        UIUtil::SetupHorseItems(&model, &horse, false, show);
        for (const char* part : {"Sadle", "Array", "CoverEars"}) EXPECT_EQ(Shown(model, part), show) << part;
        EXPECT_FALSE(Shown(model, "CoverLegs"));
        EXPECT_EQ(Shown(model, "Crina02"), !show);
    }
}

TEST(UIUtil, ShowsTheRiderOfTheGenderInTheJacketOfTheColour) {
    struct Case {
        EGender gender;
        int color;
        const char *rider, *texture;
    };
    Object& model = Object::Create("Model");
    Cast::AddMenuRiders(model);
    // A rider without a gender is shown as the boy, and colours 0 and 5 both lead to the "p"
    // jacket.
    for (auto [gender, color, rider, texture] : {Case{EGender::none, 0, "Boy", "m_p"},
                                                 {EGender::female, 1, "Girl", "w_vd"},
                                                 {EGender::male, 4, "Boy", "m_mr"},
                                                 {EGender::female, 5, "Girl", "w_p"}}) {
        UIUtil::SetJokeyDetailGP(&model, gender, color);
        // Takes the first visible renderer, so a wrong rider left showing would turn up here under
        // the wrong parent.
        Renderer& outfit = *model.GetInChildren<Renderer>();
        EXPECT_EQ(outfit.object().parent()->name, rider);
        EXPECT_THAT(outfit.object().name, testing::EndsWith("competition"));
        ASSERT_TRUE(outfit.material().mainTexture) << texture;
        EXPECT_EQ(outfit.material().mainTexture, Texture::Load(std::string("Textures/Jokeys/RiderJ_") + texture));
    }
    UIUtil::SetJokeyDetFarm(&model, EGender::female);
    // All other children, including the competition riders shown before, have to be hidden.
    for (Object* child : model.children()) EXPECT_EQ(child->activeSelf(), child->name == "GirlFarm") << child->name;
}

TEST(UIUtil, DisablingButtonsSparesThoseTaggedND) {
    // Called before any canvas exists, when there is nothing to disable and the result is null.
    EXPECT_EQ(UIUtil::DisableButtons(), nullptr);
    Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
    Button& plain = canvas.object().AddChild("plain").Add<Button>();
    Button& spared = canvas.object().AddChild("spared").Add<Button>();
    spared.object().tag = "ND";

    EXPECT_EQ(UIUtil::DisableButtons(), &canvas);
    EXPECT_FALSE(plain.interactable);
    EXPECT_TRUE(spared.interactable);
    // The canvas returned by DisableButtons is what EnableButtons needs to undo it.
    UIUtil::EnableButtons(&canvas);
    EXPECT_TRUE(plain.interactable);
}

}  // namespace
}  // namespace Kestrune
