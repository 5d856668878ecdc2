#include "competitions/simulator/sim_attr_logic.h"

#include "engine/ui/widgets.h"
#include "player_data/fields.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"

namespace Kestrune {
namespace {

constexpr int kWellKept = 80;

void Fill(InputField* input, int value) {
    if (input) input->SetText(std::to_string(value));
}

/// Throws `FormatError`.
int GetValue(const InputField* input) {
    return input ? ParseInt(input->text()) : 0;
}

}  // namespace

void SimAttrLogic::Slot::Page(int step) {
    if (index + step < 0 || index + step >= int(items.size())) return;
    index += step;
    Bind();
}

void SimAttrLogic::Slot::Bind() {
    itemName->text = items[index]->name;
    Fill(input_cond, items[index]->conditionImprove);
    Fill(input_conf, items[index]->confidenceImprove);
    Fill(input_mind, items[index]->mindfulnessImprove);
}

void SimAttrLogic::Start() {
    LoadItems();
    BindHorse(_currentId);
    BindEar();
    BindLeg();
    BindSaddle();
}

void SimAttrLogic::LoadItems() {
    for (const HorseItem& item : DefaultItems::instance().items) {
        if (item.itemType == EItemType::saddle) saddles.items.push_back(&item);
        if (item.itemType == EItemType::earPlug) ears.items.push_back(&item);
        if (item.itemType == EItemType::LegProtection) legs.items.push_back(&item);
    }
}

void SimAttrLogic::BindHorse(int id) {
    const DefaultHorses& catalogue = DefaultHorses::instance();
    if (catalogue.GetHorseById(std::to_string(id))) _currentId = id;
    Horse& horse = *catalogue.GetHorseById(std::to_string(_currentId));
    horse.confidence = horse.condition = kWellKept;
    horseName->text = horse.name;
    Fill(input_power, horse.impulse);
    Fill(input_stamina, horse.stamina);
    Fill(input_mind, horse.mindfulness);
    Fill(input_cond, horse.condition);
    Fill(input_confidence, horse.confidence);
}

std::optional<SimReports::Inputs> SimAttrLogic::ReadInputs() const {
    SimReports::Inputs inputs;
    try {
        inputs = {.power = GetValue(input_power),
                  .stamina = GetValue(input_stamina),
                  .mind = GetValue(input_mind),
                  .condition = GetValue(input_cond),
                  .confidence = GetValue(input_confidence),
                  .saddleCondition = GetValue(saddles.input_cond),
                  .legConfidence = GetValue(legs.input_conf),
                  .earMind = GetValue(ears.input_mind),
                  .groomed = toggle_groom->isOn(),
                  .daysUnfed = GetValue(input_days_nofeed),
                  .daysUngroomed = GetValue(input_days_nogrom),
                  .luck = slider_luck->value(),
                  .staminaLeft = slider_stamina->value()};
    } catch (const FormatError&) {
        return {};
    }
    if (toggle_food1->isOn()) inputs.ration = 1;
    if (toggle_food2->isOn()) inputs.ration = 2;
    if (toggle_food3->isOn()) inputs.ration = 3;
    return inputs;
}

void SimAttrLogic::Calcular() {
    const auto inputs = ReadInputs();
    if (!inputs) return;
    const SimReports::Attributes attributes = SimReports::CalcularAtributos(*inputs);
    text_calc_jump->text =
        SimReports::CalcularJump(*inputs, attributes) + SimReports::CalcularJumpProposto2(*inputs, attributes);
    text_calc_attr->text = attributes.report;
}

void SimAttrLogic::CalcularJumpProposto(int aCondition, int aConfidence, int aMind) {
    if (const auto inputs = ReadInputs()) {
        text_calc_jump->text += SimReports::CalcularJumpProposto(*inputs, {aCondition, aConfidence, aMind});
    }
}

}  // namespace Kestrune
