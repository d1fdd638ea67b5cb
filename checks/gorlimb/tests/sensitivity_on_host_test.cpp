// Check 138 runs end to end: Gorlimb's sensitivity and limiting page against the real host on
// the emulator's DODO-DUVU receiver, whose control channel's contact on D1 trips at 0.675 V of
// the 3120 Hz tone and whose limiter amplifier puts out twice its input up to 2.4 V; the user
// moves the LF multimeter as the page asks and says the signal is limited once the generator
// gives more than 1.2 V.
#include "GorlimbOnHostSetup.h"

#include "PageProv81.h"
#include "TestPicture.h"

#include <cstdlib>

namespace sensitivity_on_host_test {

using gorlimb::CPageProv81;
constexpr int kStep = 7;
constexpr char kOnGenerator[] = "НЧВ на выходе НЧ генератора";
constexpr char kOnLimiter[] = "НЧВ на Гн1-Гн2 УС.ОГР";

class GorlimbSensitivity : public GorlimbOnHost {
protected:
    double CellVolts(int i) const { return std::atof(Cell(kStep, i).c_str()) / 1000.0; }
};

// The sensitivity: D1's trip level met on the 0.01 V steps (0.68 V; the host reads D1 from its
// scanning, which on a loaded machine may still hold the input as it stood a tick before, and
// the search then takes one hundredth more, never less than the trip), the limiter's output at
// it; the limiting threshold: the first 0.1 V step above 1.2 V, the limiter's output clipped at
// 2.4 V.
TEST_F(GorlimbSensitivity, BothThresholdsAreTheProfilesTripAndLimit)
{
    RunFaster(20);
    ASSERT_NO_FATAL_FAILURE(StartOn("COM1381"));
    m_app.m_pSetup->m_nTizm[1] = 2344;  // the LF multimeter measures for 100 ms and paces the page
    WhileBoxShows([this](const std::string& text) {
        if (text == CPageProv81::kGeneratorPrompt || text == CPageProv81::kOscilloscopePrompt)
            Select(kOnGenerator);
        else if (text == CPageProv81::kLimiterPrompt)
            Select(kOnLimiter);
    });
    AnswerBox(CPageProv81::kGeneratorPrompt);
    AnswerBox(CPageProv81::kLimiterPrompt);
    AnswerBox(CPageProv81::kOscilloscopePrompt);
    // Asked at 0.68, 0.78 … 1.18 V: not limited; from 1.28 V on it is (at 0.69 … 1.29 V when the
    // sensitivity took one hundredth more).
    for (int i = 0; i < 6; ++i)
        m_answerer.Answer(plat::IDNO, "Есть ограничение?");
    m_answerer.Answer(plat::IDYES, "Есть ограничение?");
    AnswerBox(CPageProv81::kLimiterPrompt);
    RunCheck<CPageProv81>(138, [&](CPageProv81& page, plat::CPropertySheet& sheet) {
        ASSERT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check138.png"));
    });
    const double sensitivity = CellVolts(0);
    EXPECT_GE(sensitivity, 0.675) << Cell(kStep, 0);
    EXPECT_LT(sensitivity, 0.695) << Cell(kStep, 0);
    EXPECT_NEAR(CellVolts(1), LfReading({kOnLimiter}, sensitivity, 3120.0), 0.002) << Cell(kStep, 1);
    const double limiting = CellVolts(2);
    EXPECT_GT(limiting, 1.2) << Cell(kStep, 2);
    EXPECT_LT(limiting, 1.31) << Cell(kStep, 2);
    EXPECT_NEAR(CellVolts(3), 2.4, 0.002) << Cell(kStep, 3);
    EXPECT_EQ(Cell(kStep, 4), "T5") << "typed by the user only";
    EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
    EXPECT_EQ(Pribor().m_DigInOut.m_bScan.Get(), 0) << "the binary inputs' scanning";
    EXPECT_FALSE(Pribor().m_LMult.m_bScan[0].Get()) << "the LF multimeter's voltmeter";
}

}  // namespace sensitivity_on_host_test
