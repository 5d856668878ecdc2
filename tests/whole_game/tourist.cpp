/*
 * Walks through the game's screens by tapping buttons by name, in scripted trips that start and
 * end at the farm's menu. The tables hold the trips as plain functions; Tourist::Take() runs one
 * and then waits for the farm, so that trips can be chained in a row. Within a trip, Visit()
 * clears away pop-ups, taps a button and calls Look(), which lets the screen settle and hands it
 * to the onScreen callback if one is set. Steps made by other means, such as riding or walking,
 * call Look() themselves.
 */
#include "whole_game/tourist.h"

#include "engine/scene/scene.h"
#include "scenes/farm/farm_layout.h"
#include "support/cross_rider.h"
#include "support/show_jumper.h"

namespace Kestrune::Testing {
namespace {

constexpr RidingStyle kHasty{.pace = 1, .jumps = false};

void OpenMainMenu(Tourist& tourist) {
    tourist.Visit({"option_office", "ToMainMenu/GoMenu"});
}

/// Rides the round that is next. Some riding controls answer only on the move, so there is a look at that.
void Ride(Tourist& tourist) {
    tourist.Visit({"BtnPlay"});
    tourist.Press("up", 1.5);
    // Zero seconds leaves out the usual wait for a slide, so the screen is looked at while the
    // horse still moves. Only widgets have to be at rest for that.
    tourist.Look("the start", 0);
    FinishRound(tourist, kHasty);
    tourist.Look("the round");
}

/// Enters the event that is `pages` on in the list, and is knocked out of it.
void Compete(Tourist& tourist, int pages) {
    // Each page is one tap on NextEvent, so 3 means three taps and 0 stays on the first event. The
    // trips use 3, 4 and 5 to reach different venues.
    tourist.Visit({"btnEvents", "SelectCurrentHorse", "btnEventJump"});
    while (pages-- > 0) tourist.Visit({"NextEvent"});
    tourist.Visit({"GoEvent", "BtnSimulate"});
    Ride(tourist);
    tourist.Visit({"BtnPlay", "BtnQuit"});
}

// The lambdas capture nothing, as they must to become the plain function pointers in Trip. A trip
// has to find its own way back, for Take() only waits for the farm and does not go there.
const Trip kOnTheFarm[] = {
    {"buying",
     [](Tourist& t) {
         t.Visit({"option_buy", "NextHorse", "BuyCurrentHorse", "btnCancel", "BackToMenu"});
     }},
    {"stables",
     [](Tourist& t) {
         t.Visit({"option_stables", "btnNext", "btnSell", "btnCancel", "btnReturn"});
     }},
    {"tack",
     [](Tourist& t) {
         t.Visit({"option_equip", "btnShop", "imgTabLegWarp", "imgTabEarPlug", "imgsItemsForSale_0", "btnCancelItemBuy",
                  "btnNextHorse", "btnReturn"});
     }},
    {"look",
     [](Tourist& t) {
         t.Visit({"option_profile", "btnGender", "btnCompetitionTab", "btnReturn"});
     }},
    {"pets",
     [](Tourist& t) {
         // The purchase is confirmed here, while "pet store" in kAway cancels its own, as that
         // list is taken again and again.
         t.Visit({"option_pets", "btnPetStore", "btnNext", "btnBuy", "btnConfirm"});
         // Confirming ended the first visit, so the panel is opened anew to browse and leave.
         t.Visit({"option_pets", "btnNext", "btnReturn"});
     }},
    {"facility shop",
     [](Tourist& t) {
         t.Visit({"btnFacilityShop", "btnClose"});
     }},
    {"panels",
     [](Tourist& t) {
         t.Visit({"btnInfo", "btnHideInfo", "btnScore", "btnHideGameCenter"});
     }},
    {"riding",
     [](Tourist& t) {
         t.Visit({"btnRideHorse"});
         t.Travel(FarmLayout::Get().terrain.At({0, -95}), 12);
         t.Look("a canter", 0);
         t.Visit({"btnCamOrbit", "btnDismount", "btnMenu"});
     }},
    {"feeding",
     [](Tourist& t) {
         t.Visit({"option_stables", "stableActions_0", "btnSkipToAction", "rectFood2", "btnConfirm", "btnCancel",
                  "btnMenu"});
     }},
    {"the gate",
     [](Tourist& t) {
         t.GoOnFoot();
         t.OpenPlaceMenu("events");
         // Walking and opening the place menu are not taps made by Visit(), so this screen would
         // go unseen without a call of its own.
         t.Look("the way to the gate");
         t.Visit({"point_events", "horsePanels_1", "BtnCancel", "btnMenu"});
     }},
};

// The round-trip test takes this list once for each lap and expects the same number of scene
// objects after each trip. A new trip must therefore work on a second lap too, and not use up what
// a later one needs.
const Trip kAway[] = {
    {"options",
     [](Tourist& t) {
         t.Visit({"option_options", "btnGraphicLow", "btnGraphicMedium", "btnQuit"});
     }},
    {"pet store",
     [](Tourist& t) {
         t.Visit({"option_pets", "btnPetStore", "btnBuy", "btnCancel", "btnQuit"});
     }},
    {"facilities",
     [](Tourist& t) {
         t.Visit({"btnGoFacilityFromMenu", "btnPool", "btnArean1", "btnNextHorse", "btnQuit"});
     }},
    {"breeding",
     [](Tourist& t) {
         t.Visit({"option_breeding", "ChangeListMare", "Back"});
     }},
    {"main menu",
     [](Tourist& t) {
         t.Visit({"option_office", "SetJokeyGender_2", "SetJokeyColor_3", "ToMainMenu/GoMenu"});
         t.Visit({"GoPopOpen1", "GoPopClose1", "GoPopOpen2", "GoPopClose2"});
         t.Visit({"GoBoard", "GoPopSecond", "Canvas/GoMenu"});
         t.Visit({"GoPlus", "GoPopOpen1", "GoPopClose1", "Canvas/GoMenu"});
         t.Visit({"GoBuy", "PriorHorse", "ToMainMenu/GoMenu"});
         t.Visit({"GoWorkout", "imgBg_Trails/btnDay1", "setPanel_2", "setPanel_3", "btnCoach2", "btnCoachCancel"});
         // From the main menu the way back to the farm leads through the login screen.
         t.Visit({"ToMainMenu/GoMenu", "GoLogin", "GuestEnter_Click"});
     }},
    {"stable",
     [](Tourist& t) {
         // This trip feeds the horse further down, so on a later lap time has to pass before it
         // can be fed again.
         t.Skip(24);  // The horse is hungry again.
         OpenMainMenu(t);
         t.Visit({"GoStable", "GoHorses", "GoPopSadleOut", "GoPopEarsOut", "GoPopLegsOut", "GoPopSaleOut_4",
                  "GoPopSaleIn"});
         t.Visit({"Sell_Click", "CancelSell_Click", "GoFeed", "FeedHorse_1", "GoHorses", "GroomingHorse", "GoHorses"});
         t.Visit(
             {"ToMainMenu/GoMenu", "GoStable", "GoAR", "GoPopStp2Out", "GoPopStp3Out", "GoAR", "ToMainMenu/GoMenu"});
         t.Visit({"GoStable", "GoSelectForFarm", "SelectCurrentHorse", "btnEventJump", "Call_Quit"});
         t.Visit({"GoStable", "GoBreeding", "Back"});
     }},
    {"training",
     [](Tourist& t) {
         t.Visit({"option_train", "SelectCurrentHorse", "BtnQuit"});
     }},
    {"show-jumping", [](Tourist& t) { Compete(t, 3); }},
    {"cross-country",
     [](Tourist& t) {
         t.Visit({"btnEvents", "SelectCurrentHorse", "btnEventCross", "btnCamHigh", "btnPlay"});
         // The instructions are not sure to be up, and a plain Visit() would insist on their
         // button.
         if (t.Sees("btnCloseInstructions")) t.Visit({"btnCloseInstructions"});
         // Asks to quit and then thinks better of it, which shows the question and leaves the race
         // to go on.
         t.Visit({"btnQuitGP", "btnCancel"});
         CrossRider rider(t, {.keepsBand = false, .jumps = false});
         // Rides until the clock on the screen reads three seconds, for a look at the race under
         // way. The same rider then takes it to the end.
         rider.Ride([&t] { return t.TextOf("textPlayerTime") == "00:03"; });
         t.Look("the start", 0);
         rider.Ride();
         t.Look("the race");
         t.Visit({"BtnBracket", "btnQuit"});
         // Still being in this scene means that quitting has asked for a confirmation; otherwise
         // the game has already left it.
         if (Scene::name() == "Scn_Cross") t.Visit({"btnConfirm"});
     }},
};

const Trip kOtherVenues[] = {
    {"second venue", [](Tourist& t) { Compete(t, 4); }},
    {"third venue", [](Tourist& t) { Compete(t, 5); }},
};

}  // namespace

Tourist::Tourist() : MenuPlayer({.fps = 15}) {}

// The trace adds the trip's name to failures inside it. Waiting for btnGoLive as well makes sure
// the next trip finds the menu up, and not just the farm.
void Tourist::Take(const Trip& trip) {
    SCOPED_TRACE(trip.name);
    trip.take(*this);
    WaitForFarm();
    WaitFor("btnGoLive");
}

// Pop-ups are cleared before each tap but not after the last, so one that comes up then stays
// until the next Visit().
void Tourist::Visit(std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) {
        for (const std::string closer : {"btnCloseTip", "PanelDown"}) {
            // Asked again after each closing, because another tip may follow the first.
            while (CanTap(closer)) {
                Tap(closer);
                // Twice the longest slide, 2.2 s, before the screen is judged again.
                Look(closer, 2 * kLongestSlide);
            }
        }
        Tap(button);
        Look(button);
    }
}

void Tourist::Look(const std::string& after, double seconds) {
    Wait(seconds);
    // Without a callback the wait for a still screen is left out too, which keeps plain travel
    // quick.
    if (!onScreen) return;
    WaitUntilStill();
    onScreen(after);
}

void Tourist::WaitUntilStill() {
    const auto layout = [] {
        std::vector<Vec2> places;
        for (const WidgetView& view : UiSystem::Describe()) {
            const bool followsTheWorld = view.object->name == "textHorseName";
            // Rounding to whole pixels hides slight drift: 100.2 and 100.4 both count as 100. The
            // horse's name is left out because it moves with the world and might never rest.
            if (!followsTheWorld) places.push_back(glm::round(view.rect.centre()));
        }
        return places;
    };
    std::vector<Vec2> last;
    WaitUntil("the screen is at rest", [&] {
        // Stores the new layout and compares it with that of the check before. `last` starts
        // empty, so a screen with widgets needs at least two checks, and a widget that appears or
        // goes also counts as movement.
        const std::vector<Vec2> before = std::exchange(last, layout());
        return before == last;
    });
}

std::span<const Trip> TripsOnTheFarm() {
    return kOnTheFarm;
}

std::span<const Trip> TripsAway() {
    return kAway;
}

std::span<const Trip> TripsToOtherVenues() {
    return kOtherVenues;
}

ReadySave TouristSave() {
    return {
        .coins = 98765,
        .gems = 432,
        .level = 9,
        .horses = 4,
        .more = {{"horseitems_0", "6,1,2,16"}, {"h1_leg", "1"}, {"h1_ear", "2"}, {"wfacility_1", 1}, {"mypet_1", 1}}};
}

}  // namespace Kestrune::Testing
