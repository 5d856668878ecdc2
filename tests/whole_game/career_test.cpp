/*
 * Plays a career day by day, from buying a first horse to finding a foal in the stable. Each day
 * runs in its own process and starts the game anew on the save that the day before left in the
 * shared folder. Their order therefore matters: horses, coins, level and arena carry over, and
 * later days check what earlier ones did. The first day that fails ends the test, since the rest
 * would build on its save.
 */
#include "support/cross_rider.h"
#include "support/menu_player.h"
#include "support/show_jumper.h"

namespace Kestrune::Testing {
namespace {

// A pace of 1 holds the speed control whenever the marker is short of the end of its bar. The
// negative lateness aims each jump 0.04 seconds before the chalk.
constexpr RidingStyle kPractised{.pace = 1, .unsteadiness = 0.02f, .lateness = -0.04f};
constexpr int kMostEvents = 30, kSecondEventsCost = 30;

/// Plays one day of a career. It only touches the screen, and knows of its money only what that shows.
class Owner : public MenuPlayer {
public:
    // The day serves as seed and as distance from the default date: day 3 plays with seed 3, three
    // days on. The lower frame rate means fewer frames for each second of play.
    explicit Owner(int day)
        : MenuPlayer({.game = {.seed = std::uint64_t(day), .now = GameOptions().now.AddDays(day)}, .fps = 24}) {
        usesStick = true;
        EnterFarm();
    }

    void Open(std::string_view button) {
        DismissTips();
        Tap(button);
    }

    // Drops the sign before the number, which std::stoi could not read.
    int coins() { return std::stoi(TextOf("text_coins").substr(1)); }

    void BuyHorse(const std::string& name) {
        Open("option_buy");
        // Reads the name afresh after each page and stops at the one wanted, or after 20 pages.
        for (int page = 0; page < 20 && TextOf("txtName") != name; ++page) Tap("NextHorse");
        Tap("BuyCurrentHorse");
        Answer("Buy " + name, true);
    }

    void SaddleFirstHorse() {
        Open("option_equip");
        DoubleTap("imgsInventory_0");
        Tap("btnReturn");
    }

    void CareForFirstHorse() {
        for (const std::string care : {"stableActions_0", "stableActions_1", "stableActions_2"}) {
            Open("option_stables");
            Tap(care);
            LeadToAction();
            // Only this action asks for a choice and a confirmation before it gets under way.
            if (care == "stableActions_0") {
                Tap("rectFood1");
                Tap("btnConfirm");
            }
            WaitForText("Well done!");
            // The text may come before the button has settled, so both are waited for before
            // leaving.
            WaitFor("btnGoFacility");
            GoToMenu();
        }
    }

    void ChooseEvent(std::string_view kind) {
        Open("btnEvents");
        Tap("SelectCurrentHorse");
        Tap(kind);
    }

    /// Rides the event that is `pages` on in the list to its end.
    void Jump(int pages) {
        ChooseEvent("btnEventJump");
        while (pages-- > 0) Tap("NextEvent");
        Tap("GoEvent");
        // Each pass starts from the standings. If the jump button shows after the tap, the run is
        // the player's own and is ridden to its end; otherwise the loop looks again. It ends once
        // the button to quit is there. A new seed for each run varies the rider's errors.
        for (WaitFor("BtnPlay"); !Sees("BtnQuit"); RunFrame()) {
            Tap("BtnPlay");
            if (Sees("SetJumpTouch")) FinishRound(*this, kPractised, ++_rounds);
        }
        Tap("BtnQuit");
        WaitForFarm();
    }

    void Race() {
        ChooseEvent("btnEventCross");
        CrossRider rider(*this, {}, ++_rounds);
        // One rider serves every heat. After each, the bracket is opened, and the race goes on
        // only while that brings the play button back.
        for (WaitFor("btnPlay"); Sees("btnPlay"); Tap("BtnBracket")) {
            rider.GoToStart();
            rider.Ride();
        }
        Tap("btnQuit");
        WaitForFarm();
    }

    void JumpUntil(int wanted) {
        // The coins are read before each event, so nothing is ridden when there are enough
        // already. The limit on events turns a career that earns too little into a failure and not
        // an endless loop.
        for (int events = 0; coins() < wanted; ++events) {
            if (events == kMostEvents) throw std::runtime_error("the prizes do not add up");
            // With 29 coins it rides the first event in the list, with 30 the second.
            Jump(coins() >= kSecondEventsCost ? 1 : 0);
        }
    }

private:
    int _rounds = 0;
};

TEST(Career, FromAFirstHorseToAFoal) {
    const std::function<void(Owner&)> days[] = {
        [](Owner& owner) {
            owner.BuyHorse("Twilight");
            owner.SaddleFirstHorse();
            owner.CareForFirstHorse();
            owner.Open("option_train");
            owner.Go("SelectCurrentHorse", "Scene_training");
            EXPECT_TRUE(RideRound(owner).completeEvent);
            owner.Tap("BtnQuit");
        },
        [](Owner& owner) {
            owner.CareForFirstHorse();
            owner.JumpUntil(510);
            owner.BuyHorse("Mon Rouge");
        },
        [](Owner& owner) {
            // The level was reached by the riding of the days before and read back from the save.
            EXPECT_EQ(owner.TextOf("textLevel"), "2");
            const int before = owner.coins();
            owner.Race();
            EXPECT_GT(owner.coins(), before);
            owner.JumpUntil(250);
            owner.Open("btnFacilityShop");
            owner.Tap("btnBuyArena1");
            owner.Answer("Schooling Arena", true);
        },
        [](Owner& owner) {
            owner.OpenMainMenu();
            owner.Go("GoWorkout", "R7 Scene_Management");
            for (const char* button : {"PanelDown", "imgBg_Trails/btnDay1", "startWorkout"}) owner.Tap(button);
            // Given 120 seconds, as the usual patience of 15 is meant for screens and not for a
            // whole workout.
            owner.WaitUntil(
                "the workout is over", [] { return Player::SeesText("Workout finished!"); }, 120);
            owner.Tap("panelWorkoutDown");
            owner.Tap("ToFarm/GoMenu");
            owner.WaitForFarm();

            owner.JumpUntil(610);
            owner.Open("option_breeding");
            owner.Tap("txtNameCalf");
            owner.Type("Clover");
            owner.Tap("BreedHorse");
        },
        [](Owner& owner) {
            owner.Open("btnFacilityShop");
            // The first arena was bought on day 3, so the shop must now offer the second in its
            // place.
            EXPECT_TRUE(owner.WaitFor("btnBuyArena2").hit && !owner.Sees("btnBuyArena1"));
            owner.Tap("btnClose");
            owner.Open("option_stables");
            // The stable lists the horses in the order in which they came: the two bought ones,
            // then the foal.
            for (const char* name : {"Twilight", "Mon Rouge"}) {
                EXPECT_EQ(owner.TextOf("txtHorseName"), name);
                owner.Tap("btnNext");
            }
            // Only the end is compared, which leaves room for words before the name that was
            // typed.
            EXPECT_THAT(owner.TextOf("txtHorseName"), testing::EndsWith("Clover"));
        },
    };
    for (int day = 0; const auto& play : days) {
        // The day is raised here, before the process starts, so the first one plays day 1.
        SCOPED_TRACE(fmt::format("day {}", ++day));
        InOwnProcess([&] {
            // The owner lives inside this function, so the game is shut down by its destructor
            // before the child leaves through _exit, which runs none.
            Owner owner(day);
            play(owner);
            owner.WaitForFarm();
        });
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace Kestrune::Testing
