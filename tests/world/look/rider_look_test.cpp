/*
 * Stores look choices in Prefs, loads them into WorldCustomCharData and lets WorldCustomChar apply
 * them to a new rider, whose visible parts and materials are then compared. The order is to set
 * the preferences, call Load, create the rider and bind it. Later tests cover random looks, the
 * binder's life across scene changes and the gender shared with ProfileData. Both data objects are
 * single instances, so a change made through one test step is still there for the next.
 */
#include <set>

#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "player_data/profile/profile_data.h"
#include "scenes/cast/rider_templates.h"
#include "support/testing.h"
#include "world/look/world_custom_char.h"
#include "world/look/world_custom_char_data.h"

namespace Kestrune {
namespace {

using Names = std::set<std::string>;

// Relies on GetAllInChildren passing over hidden parts; the set makes the comparison independent
// of their order.
Names ShownParts(Object& rider) {
    Names names;
    for (Renderer* part : rider.GetAllInChildren<Renderer>()) names.insert(part->object().name);
    return names;
}

Material& MaterialOf(Object& rider, std::string_view part, int index = 0) {
    return rider.Find(part)->Get<Renderer>()->materials.at(index);
}

// Starts with hat 1 and beard 1, which none of the expected sets of saved looks contain, so a bind
// that changes nothing fails.
Object& NewRider(int gender) {
    return Cast::AddRiderOnFoot(Object::Create("holder"), "rider", EGender(gender), {.hat = 1, .beard = 1});
}

TEST(RiderLook, ShowsThePartsOfTheSavedLook) {
    struct Case {
        int gender, hat;
        bool competition;
        Names shown;
    };
    // Hair counts from 0, so the saved 2 shows hair3, while beard 2 shows beard2 and hat 0 means
    // no hat. Any other hat number swaps the hair for hair_hat, even 9, for which no hat exists.
    // Competition dress puts a helmet in place of the hat, and female riders show no beard.
    const Case cases[] = {
        {1, 0, false, {"skin", "ed_body", "hair3", "beard2"}},
        {1, 2, false, {"skin", "ed_body", "hat2", "hair_hat", "beard2"}},
        {1, 9, false, {"skin", "ed_body", "hair_hat", "beard2"}},
        {1, 2, true, {"skin", "competition", "helmet", "hair_hat", "beard2"}},
        {2, 0, false, {"f_skin", "f_ed_mat", "f_hair3"}},
        {2, 3, true, {"f_skin", "f_competition", "f_helmet", "f_hair_hat"}},
    };
    WorldCustomChar& binder = Cast::AddRiderLook();
    Prefs::SetInt("customHair", 2);
    Prefs::SetInt("customBeard", 2);
    for (const auto& [gender, hat, competition, shown] : cases) {
        Prefs::SetInt("gender", gender);
        Prefs::SetInt("customHat", hat);
        WorldCustomCharData::instance().Load();
        Object& rider = NewRider(gender);
        binder.BindModel(&rider, competition);
        EXPECT_EQ(ShownParts(rider), shown);
    }
}

TEST(RiderLook, ColoursSkinHairAndClothesOnTheRightMaterials) {
    // The colours lie in a two by two grid, half a texture apart: 1 gives (0.5, 0), 2 gives (0,
    // 0.5) and 3 gives (0.5, 0.5).
    Prefs::SetInt("customSkinColor", 2);
    Prefs::SetInt("customHairColor", 3);
    Prefs::SetInt("customEDClothes", 1);
    Prefs::SetInt("customClothes", 6);
    WorldCustomChar& binder = Cast::AddRiderLook();
    for (int gender : {1, 2}) {
        const std::string prefix = gender == 2 ? "f_" : "";
        Prefs::SetInt("gender", gender);
        WorldCustomCharData::instance().Load();
        Object& rider = NewRider(gender);
        binder.BindModel(&rider, false);

        const Material& face = MaterialOf(rider, prefix + "skin");
        const char* body = gender == 2 ? "f_ed_mat" : "ed_body";
        EXPECT_EQ(face.mainTextureOffset, Vec2(0, 0.5f));
        // The two body models hold their materials in opposite order: skin is at index 0 on the
        // male body and at index 1 on the female one.
        EXPECT_EQ(MaterialOf(rider, body, gender == 2 ? 1 : 0), face) << "the hands match the face";
        EXPECT_EQ(MaterialOf(rider, body, gender == 2 ? 0 : 1).mainTextureOffset, Vec2(0.5f, 0));
        EXPECT_EQ(MaterialOf(rider, prefix + "hair1").mainTextureOffset, Vec2(0.5f, 0.5f));

        binder.BindModel(&rider, true);
        // Two missing textures would compare equal, so the picture has to exist before the next
        // check means anything. Clothes number 6 uses Rider07, one higher.
        ASSERT_TRUE(Texture::Load("mk8/texture/Rider07"));
        EXPECT_EQ(MaterialOf(rider, prefix + "competition").mainTexture, Texture::Load("mk8/texture/Rider07"));
    }
}

TEST(RiderLook, RandomLooksReachEveryHatAndHair) {
    WorldCustomChar& binder = Cast::AddRiderLook();
    Object& rider = NewRider(2);
    Names seen;
    for (int draw = 0; draw < 200; ++draw) {
        binder.BindModelRandom(&rider, false, 2);
        // Gathers the names over all draws, so the final comparison fails both for a part that
        // never came up and for one that shouldn't. The numbered hairs need a draw without a hat.
        seen.merge(ShownParts(rider));
    }
    EXPECT_EQ(seen, (Names{"f_skin", "f_ed_mat", "f_hair1", "f_hair2", "f_hair3", "f_hat1", "f_hat2", "f_hat3",
                           "f_hair_hat"}));
}

TEST(RiderLook, TheNewestBinderOutlivesItsSceneWithItsTemplatesHidden) {
    Scene::Register("farm", [] { Cast::AddRiderLook(); });
    Scene::Register("menu", [] {});
    const auto enter = [](const char* scene) {
        Scene::Load(scene);
        Testing::RunFrames(2);
    };
    enter("farm");
    // The Ref turns empty once its binder is destroyed, which is how survival in the menu and
    // replacement in the second farm are told apart.
    const Ref<WorldCustomChar> first = WorldCustomChar::instance;
    first->SetGender(2);
    enter("menu");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->femaleModel->activeSelf());
    enter("farm");
    EXPECT_FALSE(first);
    EXPECT_EQ(WorldCustomChar::instance->GetHatCount(2), 4);
}

TEST(RiderLook, GenderIsOneChoiceWithTheProfile) {
    WorldCustomCharData& look = WorldCustomCharData::instance();
    ProfileData& profile = ProfileData::instance();
    Prefs::SetInt("gender", 0);
    look.Load();
    // A stored 0 is no usable gender and loads as 1.
    EXPECT_EQ(look.currentGender, 1);

    look.currentGender = 2;
    look.Save();
    // If the profile kept a gender of its own, this save would put the old one back over the 2.
    profile.SaveLocal(false);
    EXPECT_EQ(Prefs::GetInt("gender"), 2);

    profile.gender = 1;
    profile.SaveLocal(false);
    // The same check the other way round: the look must not restore its earlier 2.
    look.Save();
    EXPECT_EQ(Prefs::GetInt("gender"), 1);
}

}  // namespace
}  // namespace Kestrune
