// Rounds ridden in the real scenes. `kestrune-rounds` measures the same over many more of them.
#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/horse_jump_game_play.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/jumping/match_obstacle.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "scenes/jumping/venue.h"
#include "support/show_jumper.h"

namespace Kestrune::Testing {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

DriverOptions InTheRing(int fps) {
    return {.game = {.scene = "Scene_training"}, .fps = fps};
}

// Event numbers start at 1, list positions at 0.
const MatchEvent& Event(int id) {
    return *EventsManager::instance().eventsList[id - 1];
}

// Looks the horse up at each call, so that no reference is kept from one scene to the next.
HorseJumpGamePlay& Mount() {
    return *Scene::FindFirst<HorseJumpGamePlay>();
}

int Fences() {
    return MatchManager::instance().currentEvent->numObstacle;
}

// Even rounds take Curso01 and odd ones Curso02. The round number is also passed to RideRound, so
// the rides of one call do not all get the same arguments.
int ClearRounds(Player& player, int event, int rounds) {
    int clear = 0;
    for (int round = 0; round < rounds; ++round) {
        OpenCourse(player, Event(event), round % 2 ? "Curso02" : "Curso01");
        clear += RideRound(player, {}, round).faults == 0;
    }
    return clear;
}

/// Fails when the horse leaves the ring, meets a fence far from its middle, or crosses one out of turn.
class LineJudge : public Component {
public:
    void Start() override {
        _fences = Scene::FindAllWhere([](const Object& object) { return object.Find("TakeOff") != nullptr; });
    }

    void LateUpdate() override {
        constexpr float kWings = 14, kBetweenTheWings = 5.5f, kDepth = 5, kRailClearance = 8;
        const Vec3 horse = object().position();
        ASSERT_LT(std::abs(horse.x), Venue::kRingSize.x / 2 - kRailClearance);
        ASSERT_LT(std::abs(horse.z), Venue::kRingSize.y / 2 - kRailClearance);
        // The number of fences passed is also the index of the next one, which takes the fences to
        // be found in jumping order.
        const int passed = Mount().horse()->eventData->obstaculos;
        for (int index = 0; const Object* fence : _fences) {
            const Vec3 place = fence->InverseTransformPoint(horse);
            // With 3 passed, the horse may be near fence 3, or still near fence 2 as long as it is
            // on the far side of it. Fence 2 from the near side, or another fence, is out of turn.
            const bool itsTurn = index == passed || (index + 1 == passed && place.z > 0);
            // Counted before the skip below, so that fences out of reach keep their number.
            ++index;
            if (std::abs(place.z) > kDepth || std::abs(place.x) > kWings) continue;
            ASSERT_TRUE(itsTurn && std::abs(place.x) < kBetweenTheWings) << fence->path() << " at " << place.x;
        }
    }

private:
    std::vector<Object*> _fences;
};

class EveryCourse : public testing::TestWithParam<int> {};

TEST_P(EveryCourse, IsRiddenSquarelyToItsEndAtAnyPaceAndByARival) {
    WriteSave(BestHorseSave());
    Player player(InTheRing(24));
    // Parameter 0 is the training event and 1 to 6 are the events of the list.
    const MatchEvent& event = GetParam() > 0 ? Event(GetParam()) : *EventsManager::instance().eventTrain;
    for (const char* course : {"Curso01", "Curso02"}) {
        for (float pace : {0.3f, 0.75f, 1.f}) {
            SCOPED_TRACE(fmt::format("{} at {}", course, pace));
            OpenCourse(player, event, course);
            EXPECT_THAT(Fences(), AllOf(Ge(8), Le(12)));
            // Added once the course is open, because it belongs on the horse of that scene and
            // collects the fences when it starts.
            Mount().object().Add<LineJudge>();
            const HorseEventData run = RideRound(player, {.pace = pace});
            // Only the middle pace has to meet the time of 60 to 80 seconds, and only after it is
            // a rival watched over the same course.
            if (pace != 0.75f) continue;
            EXPECT_THAT(run.totalSeconds, AllOf(Ge(60), Le(80)));
            if (!event.isTrain) WatchRound(player);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryCourse, testing::Range(0, 7));

TEST(Round, TheFirstHorseSuitsTheFirstEventAndNotTheLast) {
    WriteSave(FirstHorseSave());
    Player player(InTheRing(30));
    // At least four clear rounds of six leave room for some bad luck, while the last event must
    // defeat this horse both times.
    EXPECT_GE(ClearRounds(player, 1, 6), 4);
    EXPECT_EQ(ClearRounds(player, 6, 2), 0);
}

TEST(Round, TheBestHorseCanGoClearInTheLastEvent) {
    WriteSave(BestHorseSave());
    Player player(InTheRing(30));
    EXPECT_GE(ClearRounds(player, 6, 4), 1);
}

TEST(Round, WatchedRivalsAreSaddledAndHaveGoodAndBadRounds) {
    WriteSave(FirstHorseSave());
    Player player(InTheRing(24));
    OpenCourse(player, Event(3));
    int clear = 0;
    for (int rival = 0; rival < 11; ++rival) clear += WatchRound(player).faults == 0;
    // Among eleven rivals there must be at least one clear round and at least one with faults.
    EXPECT_THAT(clear, AllOf(Ge(1), Le(10)));
    EXPECT_NE(MatchManager::instance().currentEvent->horses.front()->wornSaddle, nullptr);
}

TEST(Round, BadTimingBringsEveryBarDownAndTheNextHorseFindsThemUp) {
    WriteSave(FirstHorseSave());
    Player player(InTheRing(30));
    for (RidingStyle style : {RidingStyle{.jumps = false}, {.lateness = -0.35f}, {.lateness = 0.35f, .byKeys = true}}) {
        OpenCourse(player, Event(1));
        const std::vector<MatchObstacle*> bars = Scene::FindAll<MatchObstacle>();
        player.Tap("BtnPlay");
        ShowJumper rider(style);
        const HorseEventData& run = *Mount().horse()->eventData;
        // The comma steers at every check and then hands back whether the run is complete. Without
        // the steering the horse would not be ridden round and the wait would run out.
        player.WaitUntil(
            "the last fence", [&] { return rider.Steer(), run.completeEvent; }, 100);
        player.Wait(1);
        // One fault for each fence, however many bars it has.
        EXPECT_EQ(run.faults, Fences());
        for (MatchObstacle* bar : bars) EXPECT_LT(bar->object().position().y, 0.5f);

        player.Tap("BtnWatch");
        // These are the same bars as before, so they must have been put back up and not replaced.
        // The position is the middle of the pole, so its radius is added to get the height of the
        // top edge, 1.075 metres.
        for (MatchObstacle* bar : bars) {
            constexpr float kPoleRadius = 0.25f;
            EXPECT_NEAR((bar->object().position().y + kPoleRadius) / kUnitsPerMetre, 1.075f, 0.001f);
        }
    }
}

TEST(Round, FencesCountAtAnyHeightInTheSlowestFrames) {
    WriteSave(BestHorseSave());
    Player player(InTheRing(10));
    // A very low and a very high jump. At 10 frames a second the horse covers much ground between
    // frames, and each fence must still be counted once.
    for (float saltoBase : {2.5f, 40.f}) {
        OpenCourse(player, Event(6));
        Mount().playerJump.saltoBase = saltoBase;
        EXPECT_EQ(RideRound(player, {.pace = 1}).obstaculos, Fences());
    }
}

TEST(Round, AJumpReachesItsFullHeightEvenAtALowFrameRate) {
    WriteSave(BestHorseSave());
    Player player(InTheRing(12));
    OpenCourse(player, Event(1));
    Text& figure = Object::Create("Figure").Add<Text>();
    Mount().textJumpAltura = figure;
    player.Press("up", 1);
    player.Press("space");
    float top = 0;
    // Two seconds at 12 frames each, enough for the horse to land again. The height is read before
    // each frame runs.
    for (int frame = 0; frame < 24; ++frame, player.RunFrame()) top = std::max(top, Mount().object().position().y);
    // The highest frame must give the displayed figure to two decimals, so the peak may not be
    // lost between frames. A top of 2.95 would read 1.25.
    EXPECT_EQ(figure.text, fmt::format("Jump Height: {:.2f}", top / 2.95f + 0.25f));
    EXPECT_EQ(Mount().object().position().y, 0);
}

TEST(Round, TheClockWaitsForTheFirstPushWhichThenNeverFallsBelowTwo) {
    WriteSave(FirstHorseSave());
    Player player(InTheRing(60));
    // Before the first push neither braking nor jumping has an effect, and the clock stays at
    // zero.
    player.Press("down", 0.5);
    player.Press("space");
    EXPECT_EQ(Mount().push(), 0);
    EXPECT_FALSE(Mount().isJumping());
    EXPECT_EQ(Mount().horse()->eventData->totalSeconds, 0);

    player.Press("up", 1);
    player.Wait(1);
    EXPECT_NEAR(Mount().speed(), 18, 0.3f);
    EXPECT_FALSE(Player::Sees("BtnPlay"));
    // Two seconds of braking stop at a push of 2, whereas before the start it was 0.
    player.Press("down", 2);
    EXPECT_EQ(Mount().push(), 2);
}

TEST(Round, AHorseThatCantersOutThroughAFenceIsNotJudgedAgain) {
    WriteSave(FirstHorseSave());
    Player player(InTheRing(30));
    OpenCourse(player, Event(1));
    // A copy, so the later counts are compared with those at the end of the round.
    const HorseEventData before = RideRound(player);
    const Object& fence = *Scene::Find("Fence01");
    // Sets the horse 6 units in front of the fence and facing it, so that it canters through
    // within the next second.
    Mount().object().SetPosition(fence.position() - fence.forward() * 6.f).SetRotation(fence.rotation());
    player.Wait(1);
    EXPECT_EQ(Mount().horse()->eventData->faults, before.faults);
    EXPECT_EQ(Mount().horse()->eventData->obstaculos, before.obstaculos);
}

TEST(Round, APlayerWhoSteersIsShownTheWayAndIsNotTurned) {
    WriteSave(FirstHorseSave());
    Player player(InTheRing(30));
    player.RunFrame();
    Mount().controlTurn = true;
    // An empty function is enough for the trail to make its indicators, which the test then
    // counts.
    Mount().guideTrail.path.PathIndicatorPrefab = [](Object&) {};
    const float heading = Mount().object().eulerAngles().y;
    player.Press("up", 0.2);
    EXPECT_FALSE(Mount().guideTrail.path.pathIndicatorList().empty());
    player.Press("right", 1);
    // Two seconds without steering follow the turn; the heading must stay about 40 degrees from
    // the first one, so nothing turns the horse on or back. DeltaAngle copes with a heading that
    // passes 360.
    player.Wait(2);
    EXPECT_NEAR(DeltaAngle(heading, Mount().object().eulerAngles().y), 40, 2);
}

}  // namespace
}  // namespace Kestrune::Testing
