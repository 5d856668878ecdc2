#pragma once

#include <optional>
#include <string>
#include <vector>

#include "competitions/simulator/sim_reports.h"
#include "engine/scene/component.h"
#include "player_data/horse/horse_item.h"

namespace Kestrune {

class InputField;
class Slider;
class Text;
class Toggle;

/// The designers' simulator: takes a catalogue horse, tack, care and luck, and reports how high the horse would jump.
class SimAttrLogic : public Component {
public:
    /// The widgets of one kind of tack, and the catalogue items that they page through.
    struct Slot {
        Ref<Text> itemName;
        Ref<InputField> input_cond, input_conf, input_mind;
        std::vector<const HorseItem*> items;
        int index = 0;

        /// Fills the widgets from the item at `index`.
        void Bind();
        /// Does nothing past either end.
        void Page(int step);
    };

    Ref<Text> horseName;
    Ref<InputField> input_power, input_stamina, input_mind, input_cond, input_confidence;
    Slot legs, ears, saddles;
    Ref<Toggle> toggle_food1, toggle_food2, toggle_food3, toggle_groom;
    Ref<InputField> input_days_nofeed, input_days_nogrom;
    Ref<Text> text_calc_attr, text_calc_jump;
    Ref<Slider> slider_luck, slider_stamina;

    void PriorHorse() { BindHorse(_currentId - 1); }
    void NextHorse() { BindHorse(_currentId + 1); }
    void PriorEar() { ears.Page(-1); }
    void NextEar() { ears.Page(1); }
    void PriorLeg() { legs.Page(-1); }
    void NextLeg() { legs.Page(1); }
    void PriorSaddle() { saddles.Page(-1); }
    void NextSaddle() { saddles.Page(1); }
    /// Writes both reports, unless an input holds no whole number.
    void Calcular();
    /// Adds the report of an earlier proposal to the jump's, from these computed figures. No button asks for it.
    void CalcularJumpProposto(int aCondition, int aConfidence, int aMind);

    void BindEar() { ears.Bind(); }
    void BindLeg() { legs.Bind(); }
    void BindSaddle() { saddles.Bind(); }

    void Start() override;

private:
    void LoadItems();
    /// Past either end of the catalogue the same horse is shown afresh. Its fitness and morale become 80 for the run.
    void BindHorse(int id);
    /// Nothing when an input holds no whole number.
    std::optional<SimReports::Inputs> ReadInputs() const;

    int _currentId = 1;
};

}  // namespace Kestrune
