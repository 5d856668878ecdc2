// The workout screen's cards of facilities and coaches.

#include <fmt/core.h>

#include "scenes/workouts/workout_scene.h"
#include "scenes/workouts/workout_services.h"
#include "stable/workouts/ui_workout.h"

namespace Kestrune {
namespace {

using namespace Kit;

// Object names given to the parts of one facility's card: the buy button, its price caption and
// the picture.
struct FacilityNames {
    const char *buy, *price, *picture;
};

/// By `WOFacilityIds`, from 1.
constexpr FacilityNames kFacilityNames[] = {{"btnOutdoor", "textPriceOutDoor", "imgOutdoor"},
                                            {"btnIndoor", "textPriceIndoor", "imgIndoor"},
                                            {"btnTreadmil", "textPriceTreadmil", "imgTreadmil"},
                                            {"btnPool", "textPricePool", "imgPool"}};

// Adds a tick with a text beside it and gives their group, so that the caller can switch both at
// once. The text is inset by 48 to clear the icon, which is 40 wide.
RectTransform& AddOwnedMark(Parent card, std::string_view key, Place place) {
    RectTransform& mark = AddGroup(card, "Owned", place);
    AddIcon(mark, "Icon", "done", Left(0, 0, 40, 40));
    AddLabel(mark, "Text", key, Fill(48, 0, 0, 0), kStrong.In(kGreen).Left());
    return mark;
}

// Builds one card and hands its picture, buy button and price caption to the screen through
// `offer`. The button starts without a caption text, as the price is not set here.
void AddFacilityCard(UI_Workout& screen, Parent tab, const Json& facility, Place place) {
    const std::string key = facility["key"].AsString(), icon = facility["icon"].AsString();
    const int id = facility["id"].AsInt();
    // The table has four rows and ids count from 1, so the id must be from 1 to 4. Id 3, for
    // instance, reads index 2, the row of `btnTreadmil`.
    const FacilityNames& names = kFacilityNames[id - 1];
    const UI_Workout::FacilityWidgets offer = screen.widgetsOf(WOFacilityIds(id));
    Image& card = AddPanel(tab, key, place, Surface::card);
    offer.picture = AddIcon(card, names.picture, "ui/plans/" + icon, TopLeft(16, 20, 124, 124));
    offer.built = Icon(icon);
    AddLabel(card, "Name", "workouts." + key, TopLeft(152, 16, 224, 40), kStrong.Left());
    AddLabel(card, "Note", "workouts." + key + "Note", TopLeft(152, 56, 224, 94), kSmall.Left().Top());

    Text& time = AddAmount(card, "Time", "clock", BottomLeft(18, 36, 142, 40), kBody);
    // The pattern comes from the text table at run time, hence `fmt::runtime`. The division drops
    // part minutes: 1800 seconds show as 30, and 90 show as 1.
    time.text = fmt::format(fmt::runtime(SceneTexts::Get("workouts.minutes")), facility["seconds"].AsInt() / 60);
    Button& buy = AddButton(card, names.buy, "", BottomRight(16, 14, 204, 84), Tone::green, "coin");
    offer.buy = buy;
    offer.price = NameCaption(buy, names.price);
    RectTransform& owned = AddOwnedMark(card, "workouts.owned", BottomRight(16, 36, 170, 40));
    // The mark shows whenever the buy button is switched off, so hiding that button is all it
    // takes to present a facility as owned. The lambda outlives this function: by reference it may
    // use `owned` and `buy`, which refer to widgets, but not locals such as `key` or `id`.
    EachFrame(card, [&] { SetActive(&owned, !buy.object().activeSelf()); });
}

// Works like `AddFacilityCard`, with the names made from the coach's number: coach 2 gets
// `btnCoach2` and the text `workouts.coach2`. The card itself is also handed over, as the
// background.
void AddCoachCard(UI_Workout& screen, Parent tab, int coach, Place place) {
    const UI_Workout::CoachWidgets offer = screen.widgetsOfCoach(coach);
    const std::string key = fmt::format("workouts.coach{}", coach);
    Image& card = AddPanel(tab, fmt::format("imgBg_Coach{}", coach), place, Surface::card);
    offer.background = card;
    Image& frame = AddImage(card, "Frame", SpriteOf(Surface::well), Top(0, 14, 226, 190));
    AddImage(frame, "Portrait", CoachPortrait(coach), Bottom(0, 2, 186, 186));
    AddLabel(card, "Name", key, TopBand(208, 40, 10), kStrong);
    AddLabel(card, "Note", key + "Note", TopBand(248, 88, 16), kSmall.Top());

    Button& pick = AddButton(card, fmt::format("btnCoach{}", coach), "", Bottom(0, 14, 204, 68), Tone::brown, "coin");
    offer.pick = pick;
    offer.price = NameCaption(pick, fmt::format("textPriceCoach{}", coach));
    RectTransform& hired = AddOwnedMark(card, "workouts.yourCoach", Bottom(0, 28, 196, 40));
    // `coach` is a parameter and is captured by value, since the lambda runs after this function
    // has returned.
    EachFrame(card, [&pick, &hired, coach] {
        // Asked anew on each run, so a change of coach shows without rebuilding the card. It tests
        // for equality: with coach 3 the best, cards 1 and 2 show their buttons and not the mark.
        const bool isBest = WorkoutConfig::loadedSetup()->bestCoach() == coach;
        SetActive(&hired, isBest);
        SetActive(&pick, !isBest);
    });
}

}  // namespace

Object& AddWorkoutFacilities(UI_Workout& screen, Parent board) {
    RectTransform& tab = AddGroup(board, "panelFalility");
    for (int index = 0; const Json& facility : WorkoutData()["facilities"].items()) {
        // The free facility gets no card. `index` grows only for entries that get one, so a
        // skipped entry leaves no hole in the grid.
        if (WOFacilityIds(facility["id"].AsInt()) == WOFacilityIds::free) continue;
        AddFacilityCard(screen, tab, facility, TopLeft(16, 16, 388, 254).Cell(index++, 2));
    }
    const WorkCover cover =
        AddWorkCover(screen, tab, "blcokPanelFacility", "barraFacility", "workouts.building", "hammer");
    screen.blcokPanelFacility = cover.root;
    screen.barraFacility = cover.bar;
    return tab.object();
}

Object& AddWorkoutCoaches(UI_Workout& screen, Parent board) {
    screen.spriteBG_CoachDisabled = SpriteOf(Surface::card);
    screen.spriteBG_CoachEnable = screen.spriteBG_CoachSelectecd = SpriteOf(Surface::cardSelected);

    RectTransform& tab = AddGroup(board, "panelCouch");
    for (int coach = 1; coach <= UI_Workout::kCoaches; ++coach) {
        // Coaches count from 1 but the places in the row from 0, hence `coach - 1`.
        AddCoachCard(screen, tab, coach, Top(0, 16, 254, 424).InRow(coach - 1, UI_Workout::kCoaches));
    }
    RectTransform& answers = AddRow(tab, "Answers", BottomBand(2, 84), 24);
    screen.btnCoachCancel = AddButton(answers, "btnCoachCancel", "common.cancel", Sized(230, 84));
    screen.btnCoachConfirm = AddButton(answers, "btnCoachConfirm", "common.confirm", Sized(230, 84), Tone::green);
    Text& about = AddLabel(tab, "About", "workouts.aboutCoaches", BottomBand(2, 72), kSmall);
    // The text and the two answers share the bottom of the tab, so the text gives way while the
    // confirm button is on. Only that button is looked at, so the cancel button has to be switched
    // together with it.
    EachFrame(tab, [&about, &screen] { SetActive(&about, !screen.btnCoachConfirm->object().activeSelf()); });
    return tab.object();
}

}  // namespace Kestrune
