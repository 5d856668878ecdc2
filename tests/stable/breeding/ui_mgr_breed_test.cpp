/*
 * Counts the sounds that the breeding screen starts when it opens and when its buttons are
 * pressed. The counter is a running total, so each check takes the difference from a value read
 * just before.
 */
#include "stable/breeding/ui_mgr_breed.h"

#include "engine/scene/scene.h"
#include "player_data/sound/fsounds.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(BreedingScreen, ClicksOnceForEveryStepOfASide) {
    FSounds& sounds = FSounds::instance();
    sounds.as1 = sounds.object().Get<AudioSource>();
    // Set before the first frame, in which the screen already makes its first two clicks.
    sounds.clipCLick = AudioClip::Load("ui/click");
    sounds.clipClick2 = AudioClip::Load("ui/click2");
    UIMgr_Breed& screen = Object::Create("Breeding").Add<UIMgr_Breed>();
    int before = AudioSource::soundsBegun();
    Testing::RunFrames(1);
    EXPECT_EQ(AudioSource::soundsBegun() - before, 2) << "each side steps on to its first parent";

    struct Case {
        void (UIMgr_Breed::*press)();
        int clicks;
    };
    // A step to the next or prior parent clicks once, a change of list twice.
    for (auto [press, clicks] : {Case{&UIMgr_Breed::NextMare, 1},
                                 {&UIMgr_Breed::PriorStallion, 1},
                                 {&UIMgr_Breed::ChangeListMare, 2},
                                 {&UIMgr_Breed::ChangeListStallion, 2}}) {
        before = AudioSource::soundsBegun();
        (screen.*press)();
        EXPECT_EQ(AudioSource::soundsBegun() - before, clicks);
    }
}

}  // namespace
}  // namespace Kestrune
