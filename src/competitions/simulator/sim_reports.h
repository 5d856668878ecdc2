#pragma once

#include <string>

/// The designers' reports on how a horse's attributes and its jump are worked out, step by step, in their own words.
namespace Kestrune::SimReports {

struct Inputs {
    int power = 0, stamina = 0, mind = 0, condition = 0, confidence = 0;
    int saddleCondition = 0, legConfidence = 0, earMind = 0;
    int ration = 0;  ///< 1 to 3; 0 is none.
    bool groomed = false;
    int daysUnfed = 0, daysUngroomed = 0;
    float luck = 0, staminaLeft = 0;  ///< 0..1
};

struct Attributes {
    int condition = 0, confidence = 0, mind = 0;
    std::string report;
};

/// The whole part, as text.
std::string GetIntStr(float value);

Attributes CalcularAtributos(const Inputs& in);
/// The present formula.
std::string CalcularJump(const Inputs& in, const Attributes& calc);
/// The proposed formula that the screen shows.
std::string CalcularJumpProposto2(const Inputs& in, const Attributes& calc);
/// An earlier proposal.
std::string CalcularJumpProposto(const Inputs& in, const Attributes& calc);

}  // namespace Kestrune::SimReports
