// The planner: a row for each labor with its figures, and a column for each day.

#include <fmt/core.h>

#include "scenes/workouts/workout_scene.h"
#include "scenes/workouts/workout_services.h"
#include "stable/workouts/ui_workout.h"
#include "stable/workouts/workout_schedule.h"

namespace Kestrune {
namespace {

using namespace Kit;

// Rows start 60 apart below the headings, so the eighth begins at 476 and ends at 534, inside the
// board's 540.
constexpr float kHeadHeight = 56, kRowHeight = 58, kRowGap = 2, kInset = 14;
constexpr float kFigureWidth = 42, kEffortWidth = 76, kDayWidth = 68;
// The figures stand at 222, 264 and 306, the effort at 348 and the days from 440. Five days end at
// 780, within the 792 that the insets leave of the board's 820.
constexpr float kFiguresX = 222, kEffortX = kFiguresX + 3 * kFigureWidth, kDaysX = 440;
// Each word serves as the key in the labor data, as the icon's name and as the label's name, and
// their order is that of the columns.
constexpr const char* kGains[] = {"power", "stamina", "focus"};
/// By `WOLaborIds`, from 1.
constexpr const char* kRowNames[] = {"imgBg_Pool",     "imgBg_Treadmil", "imgBg_Cavalettis",  "imgBg_Longeing",
                                     "imgBg_Workgrid", "imgBg_Trails",   "imgBg_Singlejumps", "imgBg_Rest"};

// Cells follow each other without a gap, so the third day, index 2, starts at 440 + 2 * 68 = 576.
// Headings and rows both use this and the same inset, which keeps them in line.
Place Column(float x, float width, int index = 0) {
    return Left(x, 0, width, 56).Beside(index, 0);
}

void AddHeadings(Parent tab) {
    RectTransform& head = AddGroup(tab, "Headings", TopBand(6, kHeadHeight - 6, kInset));
    const TextStyle style = kSmall.Bold();
    AddLabel(head, "Hint", "workouts.pickOne", Column(10, kFiguresX - 10), kSmall.Left());
    for (int index = 0; const char* gain : kGains) {
        // The icon of 34 and the gap of 8 add up to the column width of 42, and the offset of 4
        // centres the icon over its figures.
        AddIcon(head, "Icon", gain, Left(kFiguresX + 4, 0, 34, 34).Beside(index++, kFigureWidth - 34));
    }
    AddLabel(head, "Effort", "workouts.effort", Column(kEffortX, kEffortWidth), style);
    for (int day = 1; day <= WorkoutSetup::kDays; ++day) {
        // The pattern comes from the texts while running, so fmt::runtime is needed in place of a
        // format checked at compile time.
        AddLabel(head, "Day", "", Column(kDaysX, kDayWidth, day - 1), style.In(kInk)).text =
            fmt::format(fmt::runtime(SceneTexts::Get("workouts.day")), day);
    }
}

void AddFigures(Parent row, const Json& labor) {
    // What a labor is best for stands out.
    constexpr int kStrongGain = 8;
    for (int index = 0; const char* gain : kGains) {
        const int figure = labor[gain].AsInt();
        // A figure of 8 is already strong and green, while 7 stays small and plain.
        const TextStyle style = figure >= kStrongGain ? kStrong.In(kGreen) : kSmall;
        // A gain of 0 is shown as a dot, unlike the effort below, which prints its 0 in green.
        AddLabel(row, gain, "", Column(kFiguresX, kFigureWidth, index++), style).text =
            figure > 0 ? std::to_string(figure) : "·";
    }
    const int effort = labor["health"].AsInt();
    AddLabel(row, "effort", "", Column(kEffortX, kEffortWidth), kSmall.Bold().In(effort > 0 ? kRed : kGreen)).text =
        std::to_string(effort);
}

/// Lies over the days without stopping touches, so that a tap on one is answered.
Object& AddLockNote(Parent row, WOLaborIds labor) {
    Image& note =
        AddImage(row, "Lock", SpriteOf(Surface::rounded), Left(kDaysX, 0, 5 * kDayWidth, 52), Color::Hex(0xeadbb8));
    AddIcon(note, "Icon", "lock", Left(6, 0, 34, 34));
    Text& words = AddLabel(note, "Text", "", Fill(46, 0, 0, 0), kSmall.Left());
    // Looks for the facility whose list holds this labor. With several the last one found gives
    // the words, and with none the text stays empty.
    for (const Json& facility : WorkoutData()["facilities"].items()) {
        for (const Json& allowed : facility["labors"].items()) {
            if (allowed.AsInt() != int(labor)) continue;
            words.text = fmt::format(fmt::runtime(SceneTexts::Get("workouts.needs")),
                                     SceneTexts::Get("workouts." + facility["key"].AsString()));
        }
    }
    return note.object();
}

WorkoutSchedule& AddLaborRow(UI_Workout& screen, Parent tab, const Json& labor, Place place) {
    const std::string key = labor["key"].AsString();
    const int id = labor["id"].AsInt();
    // Ids count from 1 and the names from 0, so id 8 takes the last name, "imgBg_Rest". The data
    // must keep its ids within 1 to 8.
    Image& background = AddImage(tab, kRowNames[id - 1], screen.sprite_Disable, place);
    auto& row = background.object().Add<WorkoutSchedule>();
    row.ui_Workout = screen;
    row.labor = WOLaborIds(id);
    screen.backgroundOf(row.labor) = background;

    AddIcon(row, "Icon", labor["icon"].AsString(), Left(10, 0, 46, 46));
    AddLabel(row, "Name", "workouts." + key, Column(64, kFiguresX - 64), kStrong.Left());
    AddFigures(row, labor);
    for (int day = 1; day <= WorkoutSetup::kDays; ++day) {
        // The whole cell takes the touch; the face is drawn smaller.
        Button& button = AddCard(row, fmt::format("btnDay{}", day), Column(kDaysX, kDayWidth, day - 1));
        button.rectTransform().drawnScale = 0.8f;
        // The check mark is built for every day but starts disabled, so a new row shows no day as
        // chosen.
        AddIcon(button, "img_atv", "check", Centre(0, 3, 36, 36)).SetEnabled(false);
        row.buttonOfDay(day) = button;
    }
    // Added after the day cells, so that it comes later among the row's children and lies over
    // them.
    row.lockNote = AddLockNote(row, row.labor);
    return row;
}

}  // namespace

Object& AddWorkoutPlanner(UI_Workout& screen, Parent board) {
    // The sprites are set before the rows are made, because AddLaborRow reads sprite_Disable for
    // each background.
    screen.bgOn = ButtonSprite(Tone::green);
    screen.bgOFf = SpriteOf(Surface::well);
    screen.sprite_Available = SpriteOf(Surface::card);
    screen.sprite_Disable = SpriteOf(Surface::well);

    RectTransform& tab = AddGroup(board, "panelWork");
    AddHeadings(tab);
    // Rows stand in the order of the data and not of the ids, and the screen's schedules keep that
    // same order.
    for (int index = 0; const Json& labor : WorkoutData()["labors"].items()) {
        const Place place = TopBand(kHeadHeight, kRowHeight, kInset).Below(index++, kRowGap);
        screen.schedules.push_back(AddLaborRow(screen, tab, labor, place));
    }
    // Made after the headings and rows, so that the veil lies over them.
    const WorkCover cover =
        AddWorkCover(screen, tab, "blcokPanelSchedule", "barraSshedule", "workouts.running", "gallop");
    screen.blcokPanelSchedule = cover.root;
    screen.barraSshedule = cover.bar;
    return tab.object();
}

}  // namespace Kestrune
