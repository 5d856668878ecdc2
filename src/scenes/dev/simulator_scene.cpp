/*
 * Lays out the simulator's screen round one SimAttrLogic, which sits on the canvas and holds the
 * state. Each Add function makes a group of widgets and stores them in that component's fields,
 * and the buttons call its methods, so it has to exist before any group is built. The results go
 * to two texts that ReportSheet joins into one scrolling column.
 */
#include "scenes/dev/simulator_scene.h"

#include "competitions/simulator/sim_attr_logic.h"
#include "engine/core/strings.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "scenes/kit/kit.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr float kLine = 56, kInset = 16;

/// Two texts of any length, one below the other, that are dragged up and down behind this widget's mask.
class ReportSheet : public Widget, public DragHandler {
public:
    // Both are set by AddReports straight after the component is added, and LateUpdate relies on
    // them.
    Ref<Text> upper, lower;

    // The drag comes in screen pixels and is kept in canvas units: at a scale factor of 2, a drag
    // of 30 scrolls by 15. The range is left to LateUpdate.
    void OnDrag(const PointerEvent& event) override { _scrolled += event.delta.y / Canvas::scaleFactor(); }

    // Places both texts afresh from their present size, so new text of another length needs no
    // call here. With texts 500 and 300 high in a window of 600, 200 is hidden: the scroll stays
    // within 0 to 200, and the lower text sits 500 below the upper.
    void LateUpdate() override {
        const float split = upper->extent().y;
        const float hidden = split + lower->extent().y - rectTransform().height();
        // When everything fits, hidden is negative. The inner max then pins the sheet to the top,
        // and also keeps clamp's upper bound from falling below its lower one, which is undefined.
        _scrolled = std::clamp(_scrolled, 0.f, std::max(hidden, 0.f));
        upper->rectTransform().anchoredPosition.y = _scrolled;
        lower->rectTransform().anchoredPosition.y = _scrolled - split;
    }

private:
    float _scrolled = 0;
};

InputField& AddNumber(Parent parent, std::string name, Place place) {
    InputField& input = AddInput(parent, std::move(name), "", place);
    input.wholeNumber = true;
    input.characterLimit = 5;
    // The field begins with a number in it and not with empty text.
    input.SetText("0");
    return input;
}

// Puts a button at each end, bound to the logic's own methods, and returns the empty label between
// them for the caller to hand to the logic. The label is inset by 60 on both sides, so a name
// stays clear of the 56 wide buttons.
Text& AddChooser(SimAttrLogic& logic, Parent panel, const std::string& what, std::string labelName, Place place,
                 void (SimAttrLogic::*prior)(), void (SimAttrLogic::*next)()) {
    RectTransform& chooser = AddGroup(panel, what, place);
    AddRoundButton(chooser, "Prior" + what, "left", Left(0, 0, kLine, kLine)).onClick.Add(&logic, prior);
    AddRoundButton(chooser, "Next" + what, "right", Right(0, 0, kLine, kLine)).onClick.Add(&logic, next);
    return AddLabel(chooser, std::move(labelName), "", Fill(kLine + 4, 0, kLine + 4, 0), kSmall.Bold().In(kInk));
}

void AddHorse(SimAttrLogic& logic, Parent panel) {
    logic.horseName = AddChooser(logic, panel, "Horse", "_horseName", TopBand(12, kLine, kInset),
                                 &SimAttrLogic::PriorHorse, &SimAttrLogic::NextHorse);
    int column = 0;
    // Only the input's line advances the column, so the label has to be made first to stand above
    // its own input. Five columns of 112 with gaps of 7 make 588, the panel's 620 less both
    // insets.
    const auto add = [&](const std::string& name, const std::string& word) -> InputField& {
        AddLabel(panel, "Label", "common." + word, TopLeft(kInset, 68, 112, 30).Beside(column, 7), kSmall);
        return AddNumber(panel, name, TopLeft(kInset, 98, 112, kLine).Beside(column++, 7));
    };
    logic.input_power = add("_input_power", "power");
    logic.input_stamina = add("_input_stamina", "stamina");
    // The words on screen differ from the field names: mind is shown as focus, cond as fitness and
    // confidence as morale.
    logic.input_mind = add("_input_mind", "focus");
    logic.input_cond = add("_input_cond", "fitness");
    logic.input_confidence = add("_input_confidence", "morale");
}

void AddTack(SimAttrLogic& logic, Parent panel) {
    constexpr float kTop = 190, kGap = 4;
    const Place first = TopLeft(340, kTop, 84, kLine);
    // These headings must keep the order in which the row's inputs are placed below: cond, conf,
    // mind.
    for (int column = 0; const char* key : {"common.fitness", "common.morale", "common.focus"}) {
        AddLabel(panel, "Label", key, TopLeft(340, kTop - 30, 84, 30).Beside(column++, 6), kSmall);
    }
    int row = 0;
    const auto add = [&](SimAttrLogic::Slot& slot, const std::string& what, auto prior, auto next) {
        slot.itemName = AddChooser(logic, panel, what, "_itemName" + what,
                                   TopLeft(kInset, kTop, 314, kLine).Below(row, kGap), prior, next);
        // The row advances here, after the chooser has used it, so the chooser and its three
        // inputs share a line.
        const Place line = first.Below(row++, kGap);
        slot.input_cond = AddNumber(panel, "_input_cond_" + Strings::Lower(what), line);
        slot.input_conf = AddNumber(panel, "_input_conf_" + Strings::Lower(what), line.Beside(1, 6));
        slot.input_mind = AddNumber(panel, "_input_mind_" + Strings::Lower(what), line.Beside(2, 6));
    };
    add(logic.saddles, "Saddle", &SimAttrLogic::PriorSaddle, &SimAttrLogic::NextSaddle);
    add(logic.legs, "Leg", &SimAttrLogic::PriorLeg, &SimAttrLogic::NextLeg);
    add(logic.ears, "Ear", &SimAttrLogic::PriorEar, &SimAttrLogic::NextEar);
}

void AddCareAndLuck(SimAttrLogic& logic, Parent panel) {
    const Place toggle = TopLeft(kInset, 376, 140, kLine);
    logic.toggle_food1 = AddToggle(panel, "_toggle_food1", "simulator.food1", toggle);
    logic.toggle_food2 = AddToggle(panel, "_toggle_food2", "simulator.food2", toggle.Beside(1, 6));
    logic.toggle_food3 = AddToggle(panel, "_toggle_food3", "simulator.food3", toggle.Beside(2, 6));
    logic.toggle_groom = AddToggle(panel, "_toggle_groom", "simulator.groom", TopRight(kInset, 376, 150, kLine));

    const auto labelled = [&](const char* key, int row, int column) -> RectTransform& {
        RectTransform& cell = AddGroup(panel, "Cell", TopLeft(kInset, 438, 288, kLine).Beside(column).Below(row, 6));
        // In the second row the label ends at 104, which leaves exactly the slider's 184 in a cell
        // of 288.
        AddLabel(cell, "Label", key, Left(4, 0, row == 0 ? 180 : 100, kLine), kSmall.Left());
        return cell;
    };
    const Place days = Right(0, 0, 100, kLine), slider = Right(0, 0, 184, kLine);
    logic.input_days_nofeed = AddNumber(labelled("simulator.unfed", 0, 0), "_input_days_nofeed", days);
    logic.input_days_nogrom = AddNumber(labelled("simulator.ungroomed", 0, 1), "_input_days_nogrom", days);
    // Both sliders run from 0 to 1; luck starts in the middle and stamina at the top.
    logic.slider_luck = AddSlider(labelled("simulator.luck", 1, 0), "slider_luck", slider, 0, 1, 0.5f);
    logic.slider_stamina = AddSlider(labelled("common.stamina", 1, 1), "slider_stamina", slider, 0, 1, 1);
}

void AddReports(SimAttrLogic& logic, Parent panel) {
    // Taller than a report should need, so that the label's own box does not limit the text; the
    // mask does the cutting.
    constexpr float kEndless = 5000;
    auto& sheet = AddGroup(panel, "Reports", Fill(20, 16, 16, 16)).object().Add<ReportSheet>();
    sheet.object().Add<Mask>();
    const TextStyle style = TextStyle{Font::regular, Text::kSmallestSize}.Left().Top();
    // The logic and the sheet share the same text: one fills it, the other measures and moves it.
    sheet.upper = logic.text_calc_attr =
        AddLabel(sheet, "text_calc_attr", "simulator.help", TopBand(0, kEndless, 0), style);
    sheet.lower = logic.text_calc_jump = AddLabel(sheet, "text_calc_jump", "", TopBand(0, kEndless, 0), style);
}

}  // namespace

void BuildSimulatorScene() {
    Camera::CreateMain().background = Color::Hex(0x7da468);
    const ScreenFrame screen = AddScreen("simulator.title");
    screen.back.onClick.Add([] { Scene::Load("R7 Scene_LoadBar"); });
    auto& logic = screen.canvas.object().Add<SimAttrLogic>();
    AddButton(screen.canvas, "Calcular", "simulator.calculate", TopRight(kMargin, 12, 260, 84), Tone::green)
        .onClick.Add(&logic, &SimAttrLogic::Calcular);

    Image& inputs = AddPanel(screen.canvas, "Inputs", TopLeft(kMargin, 112, 620, 576));
    AddHorse(logic, inputs);
    AddTack(logic, inputs);
    AddCareAndLuck(logic, inputs);
    AddReports(logic, AddPanel(screen.canvas, "Results", Fill(656, 112, kMargin, 32)));
}

}  // namespace Kestrune
