/*
 * Checks WUI_Util in two parts: finding and colouring an image below a card, and dressing a horse
 * model from a Horse record. The colour test builds its own small tree of objects, while the other
 * tests share a fixture that gives each of them a new model and horse. They fill in the record,
 * call the helper, then read materials and visibility back by object path.
 */
#include "world_ui/helpers/wui_util.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/widgets.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"
#include "player_data/horse/horse.h"
#include "scenes/cast/horse_models.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(WUI_Util, FindsTheRightImageOrFallsBack) {
    constexpr Color kRed{1, 0, 0}, kFallback{0, 0, 1};
    Object& card = Object::Create("card");
    const Image& own = card.Add<Image>();
    // The card's own Image does not count, so with no child yet the search gives the fallback. A
    // missing path or a null card gives black instead.
    EXPECT_EQ(WUI_Util::GetColorChildImage(&card, true, kFallback), kFallback);
    EXPECT_EQ(WUI_Util::GetColorChildImage(&card, "frame/mark"), kBlack);
    EXPECT_EQ(WUI_Util::GetColorChildImage(nullptr, "frame/mark"), kBlack);

    Object& mark = card.AddChild("frame").AddChild("mark");
    mark.Add<Image>();
    WUI_Util::SetColorChildImage(&card, "frame/mark", kRed);
    EXPECT_EQ(WUI_Util::GetColorChildImage(&card, true, kFallback), kRed);
    EXPECT_EQ(own.color, kWhite);
    // A hidden child is passed over by the search with a fallback, but a lookup by its path still
    // reads its colour.
    mark.SetActive(false);
    EXPECT_EQ(WUI_Util::GetColorChildImage(&card, true, kFallback), kFallback);
    EXPECT_EQ(WUI_Util::GetColorChildImage(&card, "frame/mark"), kRed);
}

class Dressing : public testing::Test {
protected:
    // Members are made before a constructor's body runs, even those declared below it, so the
    // model already exists here.
    Dressing() { Cast::AddWorldHorse(model, Cast::HorseUse::display); }

    // The result of Find is used unchecked, so the path must name an object in the model, shown or
    // hidden.
    bool Shows(std::string_view path) const { return model.Find(path)->activeInHierarchy(); }
    const Material& MaterialAt(std::string_view path) const { return model.Find(path)->Get<Renderer>()->material(); }

    Object& model = Object::Create("Mk8");
    Horse horse{"1", "Test", "", 2};
};

TEST_F(Dressing, PutsOnCoatMarkingsAndTheCataloguesMane) {
    horse.idDet_Main = "07";
    horse.idDet_Leg = "1";
    horse.color_Crina = {0, 1, 0};
    WUI_Util::SetupHorseDetail(&model, &horse);
    // Without this, two textures that both failed to load could compare equal on the next line.
    ASSERT_TRUE(MaterialAt("horse_Mk8/mk8Body").mainTexture);
    EXPECT_EQ(MaterialAt("horse_Mk8/mk8Body").mainTexture, Texture::Load("MK8/base/base07"));
    EXPECT_EQ(MaterialAt("horse_Mk8/Details").mainTexture, Texture::Load("MK8/base/Details_Dark"));
    EXPECT_FALSE(Shows("horse_Mk8/DetailHead"));
    // Horse "1" is in the catalogue, whose mane colour wins over the green set above.
    EXPECT_EQ(MaterialAt("horse_Mk8/Horse Mane2").color, DefaultHorses::instance().GetHorseById("1")->color_Crina);

    // This id is not in the catalogue, so the horse's own mane colour must show. The colour is set
    // again so that the check does not depend on what the first call left in the record.
    horse.id = "bred here";
    horse.color_Crina = {0, 1, 0};
    horse.idDet_Head = "1";
    horse.idDet_Leg = "0";
    WUI_Util::SetupHorseDetail(&model, &horse);
    EXPECT_TRUE(Shows("horse_Mk8/DetailHead"));
    EXPECT_FALSE(Shows("horse_Mk8/Details"));
    EXPECT_EQ(MaterialAt("horse_Mk8/Horse Mane2").color, (Color{0, 1, 0}));
}

TEST_F(Dressing, ShowsWornTackAndTheForelockOnlyWithoutAnEarNet) {
    // The horse keeps pointers to these items, so they must live until the last SetItems call.
    const HorseItem earNet{.id = DefaultItems::EARPLUG2_ID}, saddle{.id = DefaultItems::SADDLE5_ID};
    horse.wornEarPlug = &earNet;
    horse.wornSaddle = &saddle;
    WUI_Util::SetItems(&model, &horse, /*load=*/false);
    EXPECT_EQ(MaterialAt("items_Mk8/Sadle.001").mainTextureOffset, Vec2(0.75f, -0.25f));
    EXPECT_TRUE(Shows("items_Mk8/CoverEars_J"));
    EXPECT_FALSE(Shows("items_Mk8/CoverLegs") || Shows("horse_Mk8/Horse Mane2"));

    // The net is saved as worn but was not added to anything the player owns, so loading takes it
    // off and the forelock returns.
    horse.SaveEarPlugWorn(&earNet);
    WUI_Util::SetItems(&model, &horse, /*load=*/true);
    EXPECT_FALSE(Shows("items_Mk8/CoverEars_J")) << "loading drops what the horse does not own";
    EXPECT_TRUE(Shows("horse_Mk8/Horse Mane2"));
}

}  // namespace
}  // namespace Kestrune
