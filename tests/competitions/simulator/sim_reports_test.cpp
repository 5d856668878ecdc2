/*
 * Compares the simulator's reports with texts and figures worked out beforehand. CalcularAtributos
 * turns the raw state of a horse into adjusted attributes and a report, and three jump formulas
 * then take the inputs together with such attributes. The texts are matched letter for letter,
 * spaces and colour tags included, so a change of wording fails here too.
 */
#include "competitions/simulator/sim_reports.h"

#include "support/testing.h"

namespace Kestrune::SimReports {
namespace {

using testing::HasSubstr;

TEST(SimReports, AttributesAreReportedLineByLine) {
    // Ten unfed days take 20 from a condition of 90, but the result is held at 76. The saddle then
    // adds 1 and the feed 7, giving 84. Confidence rises from 70 to the minimum of 76, and
    // grooming makes it 78.
    const Attributes neglected = CalcularAtributos({.mind = 80,
                                                    .condition = 90,
                                                    .confidence = 70,
                                                    .saddleCondition = 1,
                                                    .ration = 3,
                                                    .groomed = true,
                                                    .daysUnfed = 10,
                                                    .daysUngroomed = -5});
    EXPECT_EQ(neglected.report,
              "PASSO 1 attr calculados conditionCalc,confienceCalc e mindCalc\n \n"
              " <color=red>confidence min = 76</color> \n"
              "Restriction: <color=blue> set conditionCalc to 76 min</color> \n"
              "conditionCalc = 76 <color=red>(-20)</color> 10 days no food. 2 per day\n"
              "conditionCalc = 77 <color=blue>(+1)</color> from saddle \n"
              "conditionCalc = 84 <color=blue>(+7)</color> from feed \n"
              "confidenceCalc = 76\n"
              "confidenceCalc = 78 <color=blue>(+2)</color> from groom \n"
              "mindCalc = 80\n");

    EXPECT_EQ(CalcularAtributos({.condition = 90, .daysUnfed = 20000}).condition, 88);
    // Condition stops at 100 while confidence keeps its 130. FieldsAre follows the order in which
    // the fields are declared, with the report last.
    EXPECT_THAT(CalcularAtributos({.mind = 80, .condition = 130, .confidence = 130, .earMind = 2}),
                testing::FieldsAre(100, 130, 82, HasSubstr("82 <color=blue>(+2)</color> from ear \n")));
}

TEST(SimReports, EachFormulaGivesItsHeight) {
    // Luck of 0.5 is the middle: it adds 0.00 to the base of 1.68, and gives 8.68 percent, halfway
    // between 5.52 and 11.84.
    const Inputs in{.power = 84, .stamina = 74, .mind = 75, .condition = 80, .luck = 0.5f, .staminaLeft = 0.5f};
    const Attributes calc{.condition = 86, .confidence = 82, .mind = 77};
    // Worked by hand: 1.68 + 1.143 + 0.82 - 0.509.
    EXPECT_THAT(
        CalcularJump(in, calc),
        AllOf(HasSubstr("power   = 75 : (power * 0.5f) + ((power * 0.5f) * (condition / 100)) \n"),
              HasSubstr("saltoBase = 1 (1.6f * 1.05[luck] ) + 0.00[luck] \n"), HasSubstr("_saltoAltura = 3.13 ")));
    // 3.3, less 8.68 % and then 4.25 %.
    EXPECT_THAT(CalcularJumpProposto2(in, calc),
                AllOf(HasSubstr("entre 5.52& e 11.84%\n"), testing::EndsWith(" salto parcial = 2.89\n")));
    // 2.01 + 1.048 + 0.233.
    EXPECT_THAT(CalcularJumpProposto(in, calc), HasSubstr("_saltoAltura = 3.29 "));
}

}  // namespace
}  // namespace Kestrune::SimReports
