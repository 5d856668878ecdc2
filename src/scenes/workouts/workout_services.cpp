/*
 * Sets up what the workouts need: a WorkoutConfig filled from the data file, and a coach on a
 * canvas of its own who speaks from three panels. StartWorkoutServices builds both once and
 * returns early after that. WorkoutData loads the file on first use and hands the same data to the
 * catalogue here and to the planner. The panels start below the screen, and WOMsgManager gets the
 * heights for showing and hiding them.
 */
#include "scenes/workouts/workout_services.h"

#include <fmt/core.h>

#include "scenes/kit/kit.h"
#include "scenes/overlays/message_boxes.h"
#include "stable/workouts/wo_msg_manager.h"
#include "stable/workouts/workout_config.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr float kPanelWidth = 640, kPanelHeight = 204, kPortrait = 190;
constexpr float kPanelX = 110;  ///< Clear of the planner's start button, and of the riding controls.
// With a height of 204, the top of a hidden panel is still 96 below the screen's edge.
constexpr float kPanelHiddenY = -300;

// Copies the labors and facilities into typed lists. The data's "health" becomes healconsume, the
// effort that the planner shows for the same labor.
void AddCatalogue() {
    auto& config = Object::Create("WorkoutConfig").Add<WorkoutConfig>();
    for (const Json& labor : WorkoutData()["labors"].items()) {
        config.labors.push_back({.id = WOLaborIds(labor["id"].AsInt()),
                                 .healconsume = labor["health"].AsInt(),
                                 .power = labor["power"].AsInt(),
                                 .stamina = labor["stamina"].AsInt(),
                                 .focus = labor["focus"].AsInt()});
    }
    for (const Json& entry : WorkoutData()["facilities"].items()) {
        WOFacility facility{WOFacilityIds(entry["id"].AsInt()), entry["price"].AsInt(), entry["seconds"].AsInt()};
        // The labors that a facility allows. The planner's lock note searches the same list in the
        // data.
        for (const Json& labor : entry["labors"].items()) facility.labors.push_back(WOLaborIds(labor.AsInt()));
        config.facilities.push_back(std::move(facility));
    }
    config.coachName0 = SceneTexts::Find("workouts.coach0");
    config.coachName1 = SceneTexts::Find("workouts.coach1");
    config.coachName2 = SceneTexts::Find("workouts.coach2");
    config.coachName3 = SceneTexts::Find("workouts.coach3");
}

WOMsg ReadMessage(const Json& json) {
    WOMsg msg{.id = json["id"].AsString(),
              .scene_name = json["scene_name"].AsString(),
              .coach = ECoachRequisit(json["coach"].AsInt()),
              .textMsg = Phrase::Read(json["textMsg"])};
    // Each of these four passes the field's present value as the fallback, so an entry that leaves
    // one out keeps the default of WOMsg.
    msg.showAfter = json["showAfter"].AsInt(msg.showAfter);
    msg.showInterval = json["showInterval"].AsInt(msg.showInterval);
    msg.repeat = json["repeat"].AsInt(msg.repeat);
    msg.delay = json["delay"].AsInt(msg.delay);
    return msg;
}

/// A panel below the screen, from which the coach leans out. It has a heading, and room for words under that.
struct CoachPanel {
    RectTransform& rect;
    Image& portrait;
    Text& heading;
};

// Makes the parts that the three panels share and returns those that the manager must know. The
// close button calls the given method of the manager, and the portrait shows coach 0 until another
// is set.
CoachPanel AddCoachPanel(WOMsgManager& coach, std::string name, std::string portraitName, std::string_view headingKey,
                         std::string closeName, void (WOMsgManager::*close)()) {
    Image& panel = AddPanel(coach, std::move(name), Bottom(kPanelX, kPanelHiddenY, kPanelWidth, kPanelHeight));
    // The negative inset lets the rim reach 2 beyond the panel on each side.
    AddImage(panel, "Rim", SpriteOf(Surface::frame), Fill(-2), kGreen);
    AddCloseButton(panel, std::move(closeName)).onClick.Add(&coach, close);
    return {panel.rectTransform(),
            AddImage(panel, std::move(portraitName), CoachPortrait(0), BottomLeft(4, 5, kPortrait, kPortrait)),
            AddLabel(panel, "Heading", headingKey, TopLeft(kPortrait + 4, 12, 390, 42), kHeading.In(kGreen).Left())};
}

void AddCoach() {
    auto& coach = AddCanvas("Coach", kSignalOrder + 1).object().Add<WOMsgManager>();
    coach.posYOnShow = kMargin;
    // The same height at which AddCoachPanel places the panels, so they start where hiding puts
    // them.
    coach.posYOnHide = kPanelHiddenY;
    coach.spriteCoach0 = CoachPortrait(0);
    coach.spriteCoach1 = CoachPortrait(1);
    coach.spriteCoach2 = CoachPortrait(2);
    coach.spriteCoach3 = CoachPortrait(3);
    const Json messages = Json::Load("data/coach_messages.json");
    for (const Json& message : messages.items()) coach.msgs.push_back(ReadMessage(message));

    // Starts right of the portrait and below the heading; two of the panels use it for their text.
    const Place words = Fill(kPortrait + 4, 54, 22, 14);
    const CoachPanel advice = AddCoachPanel(coach, "panel", "imgCoach", "", "PanelDown", &WOMsgManager::PanelDown);
    coach.panel = advice.rect;
    coach.imgCoach = advice.portrait;
    coach.textCoachName = advice.heading;
    // This heading has no text key, because it shows the name of the coach who speaks; the object
    // is renamed to match the manager's field.
    advice.heading.object().name = "textCoachName";
    coach.textMsg = AddLabel(advice.rect, "textMsg", "", words, kBody.Left().Top());

    const CoachPanel facility = AddCoachPanel(coach, "panelFacilityFinish", "imgCoacFacility", "workouts.facilityDone",
                                              "panelFacilityDown", &WOMsgManager::panelFacilityDown);
    coach.panelFacilityFinish = facility.rect;
    coach.imgCoacFacility = facility.portrait;
    AddLabel(facility.rect, "Text", "workouts.facilityDoneNote", words, kBody.Left().Top());

    const CoachPanel workout = AddCoachPanel(coach, "panelWorkoutFinish", "imgCoachWorkout", "workouts.workoutDone",
                                             "panelWorkoutDown", &WOMsgManager::panelWorkoutDown);
    coach.panelWorkoutFinish = workout.rect;
    coach.imgCoachWorkout = workout.portrait;
    AddIcon(workout.rect, "Icon", "rosette", TopLeft(kPortrait + 74, 62, 72, 72));
    coach.textHorse = AddLabel(workout.rect, "textHorse", "", BottomLeft(kPortrait, 12, 220, 56), kStrong);
    coach.textImpact = AddLabel(workout.rect, "textImpact", "", TopRight(16, 56, 200, 140), kStrong.Left().Top());

    // Comes last, when the texts of all three panels hang under the coach's object.
    AdaptTextsInEachScene(coach.object());
}

}  // namespace

void StartWorkoutServices() {
    // Lets more than one scene call this without building a second catalogue and coach.
    if (WorkoutConfig::instance) return;
    AddCatalogue();
    AddCoach();
}

const Json& WorkoutData() {
    // Loaded at the first call and kept until the program ends, so callers may hold references
    // into it, and a changed file is not read again before the next start.
    static const Json data = Json::Load("data/workouts.json");
    return data;
}

// The number becomes part of the path, so coach 2 is loaded from "portraits/coach2".
Sprite CoachPortrait(int coach) {
    return Sprite::Load(fmt::format("portraits/coach{}", coach));
}

}  // namespace Kestrune
