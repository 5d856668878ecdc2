#include "competitions/simulator/sim_reports.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "player_data/horse/horse.h"

namespace Kestrune::SimReports {
namespace {

constexpr int kFloor = int(Horse::COND_LIMIT_MIN);

class Report {
public:
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        text += fmt::format(format, std::forward<Args>(args)...);
    }
    void Step(std::string_view title) { Add("\n ===== PASSO {} ====\n \n", title); }

    std::string text;
};

/// Fitness or morale on its way through the attribute report.
class CaredFor {
public:
    CaredFor(Report& report, std::string_view name, int value) : _report(report), _name(name), _value(value) {
        if (_value >= kFloor) return;
        _value = kFloor;
        _report.Add(" <color=red>{} min = {}</color> \n", _name, _value);
    }

    int value() const { return _value; }

    void Neglect(int daysWithout, std::string_view care, float lossPerDay, int ceiling) {
        const int days = Horse::DaysMissed(std::max(daysWithout, 0)), loss = int(lossPerDay * float(days));
        _value = std::min(_value - loss, ceiling);
        if (_value < kFloor) {
            _value = kFloor;
            _report.Add("Restriction: <color=blue> set {}Calc to {} min</color> \n", _name, kFloor);
        }
        _report.Add("{}Calc = {}", _name, _value);
        if (loss > 0)
            _report.Add(" <color=red>(-{})</color> {} days no {}. {} per day", loss, days, care, int(lossPerDay));
        _report.Add("\n");
    }

    void Gain(int points, std::string_view source) {
        if (points <= 0) return;
        _value += points;
        _report.Add("{}Calc = {} <color=blue>(+{})</color> from {} \n", _name, _value, points, source);
    }

private:
    Report& _report;
    std::string_view _name;
    int _value;
};

/// The part of a jump that power gives and tiredness takes away.
float VariableJump(Report& report, float power, float stamina, float powerFactor, float staminaFactor) {
    float share = (power - Horse::MIN_ATTR) / (Horse::MAX_ATTR - Horse::MIN_ATTR);
    report.Add("power normalizado = {:.2f}: (power - Horse.MIN_ATTR) / ((Horse.MAX_ATTR - Horse.MIN_ATTR)); \n", share);
    share = share / 3 + 0.26f;
    report.Add("power normalizado = {:.2f}:  power normalized = power normalized/3 + 0.26f; \n", share);
    float jump = powerFactor * share;
    report.Add("saltoVariavel = {:.2f}: saltoVariavel = power normalizado * {}f \n", jump, powerFactor);
    jump = jump * stamina * staminaFactor;
    report.Add("saltoVariavel = {:.2f} : saltoVariavel = saltoVariavel * stamina * {}f \n", jump, staminaFactor);
    jump = std::max(jump, 0.f) + 0.3f * stamina;
    if (jump < 0) report.Add("saltoVariavel = {:.2f} : minimo é 0 \n", jump = 0);
    jump += 0.3f * stamina;
    report.Add("saltoVariavel = {:.2f} :saltoVariavel += (0.3f * stamina); \n", jump);
    return jump;
}

/// Keeps the share `kept` of an attribute, and scales the rest by `percent`.
float Scaled(Report& report, std::string_view name, float value, float kept, float rest, std::string_view by,
             int percent) {
    const float scaled = kept * value + float(percent) / 100 * rest * value;
    report.Add("{0:<7} = {1} : ({0} * {2}f) + (({0} * {3}f) * ({4} / 100)) \n", name, GetIntStr(scaled), kept, rest,
               by);
    return scaled;
}

}  // namespace

std::string GetIntStr(float value) {
    return std::to_string(int(value));
}

Attributes CalcularAtributos(const Inputs& in) {
    constexpr std::array kRations{0.f, Horse::FOOD_INC_1, Horse::FOOD_INC_2, Horse::FOOD_INC_3};
    Report report{"PASSO 1 attr calculados conditionCalc,confienceCalc e mindCalc\n \n"};
    CaredFor condition(report, "condition", in.condition), confidence(report, "confidence", in.confidence);

    condition.Neglect(in.daysUnfed, "food", Horse::FOOD_LOSE, int(Horse::MAX_ATTR));
    condition.Gain(in.saddleCondition, "saddle");
    condition.Gain(int(kRations.at(in.ration)), "feed");
    confidence.Neglect(in.daysUngroomed, "groom", Horse::GROOMIN_LOSE, confidence.value());
    confidence.Gain(in.legConfidence, "leg");
    confidence.Gain(in.groomed ? int(Horse::GROOMIN_INC) : 0, "groom");

    const int mind = in.mind + in.earMind;
    report.Add("mindCalc = {}", mind);
    if (in.earMind > 0) report.Add(" <color=blue>(+{})</color> from ear ", in.earMind);
    report.Add("\n");
    return {condition.value(), confidence.value(), mind, report.text};
}

std::string CalcularJump(const Inputs& in, const Attributes& calc) {
    Report report{" ===== PASSO 2 aplicar a condicao (basica) na stamina,power e mind ====\n \n"};
    float stamina = float(in.stamina), power = float(in.power), mind = float(in.mind);
    const auto scaleAll = [&](float kept, float rest, std::string_view by, int percent) {
        stamina = Scaled(report, "stamina", stamina, kept, rest, by, percent);
        power = Scaled(report, "power", power, kept, rest, by, percent);
        mind = Scaled(report, "mind", mind, kept, rest, by, percent);
    };
    scaleAll(0.5f, 0.5f, "condition", in.condition);
    report.Step("3 aplicar a condicao calculada na stamina,power e mind");
    scaleAll(0.7f, 0.3f, "conditionCalc", calc.condition);

    report.Step("4 salto base");
    const float luckFactor = 0.3f * in.luck + 0.9f, luckTerm = 0.2f * in.luck - 0.1f;
    const float base = luckTerm + 1.6f * luckFactor;
    report.Add("saltoBase = {} (1.6f * {:.2f}[luck] ) + {:.2f}[luck] \n", GetIntStr(base), luckFactor, luckTerm);

    report.Step("5 salto variavel");
    const float variable = VariableJump(report, power, in.staminaLeft, 3.2f, 1.45f);

    report.Step("6 salto baseado na confidence calculada");
    const float boldness = float(calc.confidence) / 100;
    report.Add("saltoConfidence = {:.2f} : confidenceCalc / 100 \n", boldness);

    report.Step("7 salto baseado no mind calculada");
    float lapse = 1.1f - mind / 100;
    report.Add("saltoMind = {:.2f} :saltoMind = 1.1f - (mind/100) \n", lapse);
    lapse = lapse * 1.1f * 0.5f + 0.26f;
    report.Add("saltoMind = {:.2f} : saltoMind = (saltoMind * 1.1f/2f) + 0.26f; \n", lapse);

    report.Step("8 salto final");
    report.Add("_saltoAltura = {:.2f} : saltoBase + saltoVariavel + saltoConfidence - saltoMind \n",
               base + variable + boldness - lapse);
    return report.text;
}

std::string CalcularJumpProposto2(const Inputs& in, const Attributes& calc) {
    Report report{"\n === PROPOSTO 2  ==\n \n"};
    const float base = 2.4f, power = (float(in.power) - Horse::MIN_ATTR) * 0.05f;
    const float unfitness = (100 - float(in.condition)) / 100 * 1.5f;
    float jump = base + power - unfitness;
    report.Add(" salto base = {:.2f}\n salto power = {:.2f}\n perda pela condicao = {:.2f}\n", base, power, unfitness);
    report.Add(" salto parcial (base + poower - perda(condicao)) = {:.2f}\n", jump);

    const float least = (Horse::MAX_ATTR - float(calc.mind)) * 0.24f;
    const float most = float(100 - std::clamp(calc.confidence, 80, 100)) * 0.24f + 2 + least;
    const float lapse = least + (1 - in.luck) * (most - least);
    jump -= jump * lapse / 100;
    report.Add(" perda focus = entre {:.2f}& e {:.2f}%\nsorte aplicada =  {:.2f}%\n", least, most, lapse);
    report.Add(" salto parcial (salto - perda focus % ) = {:.2f}\n", jump);

    const float tiredness = jump * (1 - in.staminaLeft) * 0.085f;
    report.Add(" perda stamina = {:.2f}\n salto parcial = {:.2f}\n", tiredness, jump - tiredness);
    return report.text;
}

std::string CalcularJumpProposto(const Inputs& in, const Attributes& calc) {
    Report report{"\n === PROPOSTO PASSO 1 aplicar a condicao (calculada) na stamina,power ==\n \n"};
    Scaled(report, "stamina", float(in.stamina), 0.5f, 0.5f, "conditionCalc", calc.condition);
    const float power = Scaled(report, "power", float(in.power), 0.5f, 0.5f, "conditionCalc", calc.condition);
    const float focus = Scaled(report, "mind", float(in.mind), 0.5f, 0.5f, "mindCalc", calc.mind);

    const float base = (0.1f * in.luck + 0.2f) + 1.6f * (0.2f * in.luck + 1);
    report.Add("saltoBase = {:.2f} \n", base);
    const float variable = VariableJump(report, power, in.staminaLeft, 2.8f, 1.3f);
    const float attention = 0.4f * in.luck * focus / Horse::MAX_ATTR + 0.1f;
    report.Add("saltoFocus = {:.2f} \n_saltoAltura = {:.2f} \n", attention, base + variable + attention);
    return report.text;
}

}  // namespace Kestrune::SimReports
