/*
 * Checks the life cycle of objects and components, scene loading, transforms, routines and tweens
 * by running frames and reading what happened. Diarist components append each callback to one
 * shared diary, which Diary() returns and empties, so every comparison covers only what came after
 * the last reading. Changes of activity call back at once, whereas destruction waits for the end
 * of the frame.
 */
#include "engine/scene/scene.h"

#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using namespace Testing;

std::string diary;
std::string Diary() {
    return std::exchange(diary, {});
}

struct Diarist : Component {
    // The mark shows whether the setup function had finished before the component woke.
    void Awake() override { diary += "awake" + mark + " "; }
    void OnEnable() override { diary += "enable "; }
    void Start() override { diary += "start "; }
    void Update() override { diary += "update "; }
    void OnDisable() override { diary += "disable "; }
    void OnDestroy() override { diary += "destroy "; }
    std::string mark;
};

struct Counter : Component {
    // Never returns by itself: it counts, then sleeps a second, until its object ends it.
    Routine Count() {
        for (;;) {
            ++count;
            co_await Seconds{1};
        }
    }
    int count = 0;
};

TEST(Scene, ComponentsWakeWiredAndEndAtTheEndOfTheFrame) {
    Object& parent =
        Object::Instantiate("parent", [](Object& root) { root.AddChild("child").Add<Diarist>().mark = "!"; });
    const Ref<Diarist> diarist = parent.GetInChildren<Diarist>();
    RunFrames(2);
    // Awake and enable come from Instantiate, start comes once before the first update.
    EXPECT_EQ(Diary(), "awake! enable start update update ");

    parent.SetActive(false);
    RunFrames(1);
    parent.SetActive(true);
    // Only asks for destruction: the reference still holds, and the object gets one more update
    // before its disable and destroy.
    parent.Destroy();
    EXPECT_TRUE(diarist);
    RunFrames(1);
    EXPECT_EQ(Diary(), "disable enable update disable destroy ");
    EXPECT_FALSE(diarist);
}

TEST(Scene, ACopyOfAnInactiveTemplateSleepsUntilItIsShown) {
    Object& original = Object::Instantiate("horse", [](Object& root) { root.Add<Diarist>(); });
    original.SetLocalPosition({1, 2, 3}).SetActive(false);
    // Throws away the original's entries, so that what follows belongs to the copy.
    Diary();

    Object& copy = original.Clone();
    EXPECT_EQ(copy.position(), Vec3(1, 2, 3));
    // The copy takes over the inactive state as well as the position, and waking is put off until
    // it is first shown.
    EXPECT_EQ(Diary(), "");
    copy.SetActive(true);
    EXPECT_EQ(Diary(), "awake enable ");
}

TEST(Scene, ALoadReplacesAllButWhatIsKept) {
    Scene::Register("farm", [] { Object::Create("barn").AddChild("door"); });
    Object::Create("music").KeepAcrossScenes();
    const Ref<Object> old = Object::Create("old");

    const auto loading = Scene::LoadInBackground("farm");
    RunFrames(3);
    // The old scene stays whole while the new one loads, and is replaced only when the load is
    // done.
    EXPECT_TRUE(old);
    EXPECT_GT(loading->progress, 0);
    RunSeconds(1);
    EXPECT_TRUE(loading->isDone);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Find("music"));
    EXPECT_TRUE(Scene::Find("barn/door"));
}

TEST(Scene, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Careless : Component {
        // The reference is empty, so using it throws. The diarist in the next object must still
        // get its update in the same frame.
        void Update() override { unset->SetActive(false); }
        Ref<Object> unset;
    };
    ExpectError("careless");
    Object::Create("careless").Add<Careless>();
    Object::Create("next").Add<Diarist>();
    RunFrames(1);
    EXPECT_THAT(Diary(), testing::HasSubstr("update"));
}

TEST(Object, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    Object& parent = Object::Create("parent").SetLocalScale(Vec3(2));
    Object& child = parent.AddChild("child").SetLocalPosition(kForward);
    EXPECT_EQ(child.position(), Vec3(0, 0, 2));
    parent.SetPosition({10, 0, 0}).Rotate(kUp, 90);
    // The scale of 2 puts the child 2 ahead of its parent, and the quarter turn swings forward
    // round to the right: 10 + 2 = 12.
    EXPECT_LT(Distance(child.position(), {12, 0, 0}), 1e-5f);
    // Leaving the parent keeps the place in the world, so local and world position are now the
    // same.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.localPosition(), {12, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child.forward(), kRight), 1e-5f);
}

TEST(Routine, WaitsInGameTimeAndEndsWhenItsObjectIsHidden) {
    Counter& counter = Object::Create("counter").Add<Counter>();
    counter.StartRoutine(counter.Count());
    // The routine runs up to its first wait within StartRoutine, before any frame has passed.
    EXPECT_EQ(counter.count, 1);
    RunSeconds(1.1f);
    // A scale of 0 stops game time, so the second wait does not end however long the frames run.
    Time::timeScale = 0;
    RunSeconds(5);
    EXPECT_EQ(counter.count, 2);

    // The scale is static and must be put back, here also to show that the routine is really over:
    // hiding ended it, and showing the object again does not revive it.
    Time::timeScale = 1;
    counter.object().SetActive(false);
    counter.object().SetActive(true);
    RunSeconds(5);
    EXPECT_EQ(counter.count, 2);
}

TEST(Tween, EndsExactlyAtItsTargetUnlessStoppedOrOrphaned) {
    struct Glide {
        Object& owner = Object::Create("owner");
        float value = -1;
        int completions = 0;
    } whole, stopped, orphaned;
    for (Glide* glide : {&whole, &stopped, &orphaned}) {
        Tween::Value(
            glide->owner, 0.1f, 0.7f, {.seconds = 1, .delay = 0.5f}, [glide](float value) { glide->value = value; },
            [glide] { ++glide->completions; });
    }
    // Still within the delay of 0.5, so the callback has not run and the value is untouched.
    RunSeconds(0.4f);
    EXPECT_EQ(whole.value, -1);
    RunSeconds(0.6f);
    // One second has passed, half of it gliding: 0.1 + 0.6 / 2 = 0.4, where the stopped value
    // stays.
    Tween::Stop(stopped.owner);
    orphaned.owner.Destroy();
    RunSeconds(1);
    // Compared exactly, so the last step must hand over the target itself, free of rounding.
    EXPECT_EQ(whole.value, 0.7f);
    EXPECT_EQ(whole.completions, 1);
    EXPECT_NEAR(stopped.value, 0.4f, 0.01f);
    EXPECT_EQ(stopped.completions + orphaned.completions, 0);
}

}  // namespace
}  // namespace Kestrune
