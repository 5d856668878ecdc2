/*
 * Checks that SetRider() shows the rider chosen in the saved settings and hands over the lead
 * rope. Each case saves a gender, loads it into WorldCustomCharData, builds a fresh horse with
 * both riders, and then looks at which one is active and what hangs from the hand.
 */
#include "stable/facilities/horse_interactive.h"

#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "scenes/cast/rider_templates.h"
#include "support/testing.h"
#include "world/look/world_custom_char_data.h"

namespace Kestrune {
namespace {

/// A horse's model with both riders, the woman hidden, and the rope, when there is one, in the man's hand.
HorseInteractive& NewRiddenHorse(bool withRope) {
    auto& horse = Object::Create("Circle").Add<HorseInteractive>();
    Object& model = horse.object().AddChild("Mk8");
    horse.horseRoot = model;
    Object& riders = model.AddChild("Rider");
    Object& man = Cast::AddMountedRider(riders, "RiderMk8", EGender::male, Cast::HorseUse::exercise);
    Cast::AddMountedRider(riders, "F_RiderMk8", EGender::female, Cast::HorseUse::exercise).SetActive(false);
    if (withRope) man.FindDeep("hand_r")->AddChild("LeadRope").SetLocalPosition({0.1f, -0.2f, 0.3f});
    return horse;
}

TEST(HorseInteractive, TheSavedRiderTakesTheLeadRopeInTheSameGrip) {
    struct Case {
        int gender;
        bool withRope;
        const char* shown;
    };
    Cast::AddRiderLook();
    // Every horse starts with the man shown and holding any rope, so gender 2 needs a real change,
    // while gender 1 must leave things as they are. The last case has no rope to move.
    for (auto [gender, withRope, shown] :
         {Case{2, true, "F_RiderMk8"}, {1, true, "RiderMk8"}, {2, false, "F_RiderMk8"}}) {
        Prefs::SetInt("gender", gender);
        WorldCustomCharData::instance().Load();
        HorseInteractive& horse = NewRiddenHorse(withRope);
        horse.SetRider();

        const Object* rider = horse.horseRoot->Find(std::string("Rider/") + shown);
        EXPECT_TRUE(rider->activeSelf()) << shown;
        const Object* rope = horse.horseRoot->FindDeep("LeadRope");
        ASSERT_EQ(rope != nullptr, withRope) << shown;
        if (!rope) continue;
        // Both riders have a joint of this name, so the search starts from the shown one. The
        // position within the hand must survive the move.
        EXPECT_EQ(rope->parent(), rider->FindDeep("hand_r")) << shown;
        EXPECT_EQ(rope->localPosition(), Vec3(0.1f, -0.2f, 0.3f)) << shown;
    }
}

}  // namespace
}  // namespace Kestrune
