// Brennik's pass band page on the recording frame: the sweep from f0 up past f0 + 3 kHz and
// then down from f0 past f0 - 3 kHz in 150 Hz steps, a reading every second tick, the edges at
// 0.7 of the output at f0 by linear interpolation, the width and centre with the norm; a sweep
// leaving the generator's band stops with the message.
#include "PageProv142.h"

#include "CommandValue.h"
#include "MeasurementHelpers.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cmath>

namespace passband_page_test {

using pagetest::Sent;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class PassbandPage : public PageOnSheetTest {
protected:
    TickedPage<brennik::CPageProv142>& Page(const char* kHz)
    {
        auto& page = Open(std::make_unique<TickedPage<brennik::CPageProv142>>(&m_frame.m_host));
        page.SetDlgItemText(kIds.Cell(0), kHz);
        return page;
    }
    // The output by the distance from 100 kHz: flat to 900 Hz, 0.75 at 1050 Hz, 0.69 at 1200 Hz,
    // 0.5 beyond; the generator's frequencies as they were set.
    void Answer()
    {
        m_frame.onMessage = [this](const Sent& s) {
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF) {
                m_dHz = FrequencyOfParam(s.value);
                m_setHz.push_back(m_dHz);
            }
            if (s.message == UM_HFMULT && s.code == CMD_READ_U) {
                const double away = std::round(std::fabs(m_dHz - 100000.0));
                m_frame.m_pribor.m_HMult.m_dU = away <= 900 ? 1.0 : away <= 1050 ? 0.75 : away <= 1200 ? 0.69 : 0.5;
                ++m_nReadings;
            }
        };
    }
    double m_dHz = 0.0;
    std::vector<double> m_setHz;
    int m_nReadings = 0;
};

TEST_F(PassbandPage, TheSweepBothWaysAndTheEdgesAtSevenTenthsOfTheCentresOutput)
{
    auto& page = Page("100");
    Answer();
    Click(kIds.nStartStop);
    const std::vector<Sent> start = m_frame.Take();
    const int code = int(m_frame.m_setup.m_nTizm[2].Get());
    ASSERT_GE(start.size(), 6u);
    EXPECT_EQ(std::vector<Sent>(start.begin(), start.begin() + 6),
              (std::vector<Sent>{{UM_HFMULT, CMD_ON, code}, {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFGEN, CMD_ON, code},
                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10000000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 1000}}));
    EXPECT_EQ(page.m_strCell[1], "3.0...3.0");
    EXPECT_EQ(page.m_strCell[5], "1,3...2,2");
    EXPECT_EQ(page.m_strCell[2], "не изм.");
    EXPECT_EQ(page.TimerMs(), unsigned(halvorsk::GetTime(code)));

    int ticks = 0;
    for (; ticks < 200 && page.IsRunning(); ++ticks) {
        page.Tick();
        if (ticks == 40) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_passband_running.png"));
        }
    }
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_nReadings, 43) << "22 points up from f0, 21 down from it";
    EXPECT_EQ(ticks, 2 * 43);
    ASSERT_EQ(m_setHz.size(), 43u);
    EXPECT_DOUBLE_EQ(m_setHz[21], 103150.0) << "the turn past f0 + 3 kHz";
    EXPECT_DOUBLE_EQ(m_setHz[22], 99850.0);
    EXPECT_DOUBLE_EQ(m_setHz.back(), 96850.0);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 43);
    EXPECT_DOUBLE_EQ(page.m_dValue0, 1.0);
    const std::vector<std::string> cells(page.m_strCell.begin() + 1, page.m_strCell.begin() + 7);
    EXPECT_EQ(cells, (std::vector<std::string>{"3.0...3.0", "98.825", "101.175", "2.350", "1,3...2,2", "99.993"}));
    const std::vector<Sent> stop = m_frame.Take();
    ASSERT_GE(stop.size(), 2u);
    EXPECT_EQ(std::vector<Sent>(stop.end() - 2, stop.end()),
              (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}}));
    EXPECT_TRUE(Enabled(kIds.Cell(0)));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_passband_after_run.png"));
}

// f0 at 25 kHz: the sweep down leaves the generator's band below 24 kHz; the message, then the
// stop with whatever was measured: the upper edge only, no band.
TEST_F(PassbandPage, ASweepLeavingTheGeneratorsBandStopsWithTheMessage)
{
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, "Частота на выходе вышла за границы рабочего диапазона (24000.0...630000.0 Гц), "
                                "\nпроверьте правильность подключения");
    auto& page = Page("25");
    m_frame.onMessage = [this](const Sent& s) {
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dHz = FrequencyOfParam(s.value);
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = m_dHz > 26000.0 ? 0.3 : 1.0;
    };
    Click(kIds.nStartStop);
    for (int tick = 0; tick < 200 && page.IsRunning(); ++tick)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_DOUBLE_EQ(m_dHz, 24100.0) << "nothing is sent past the band";
    EXPECT_NE(page.m_strCell[3], "не изм.");
    EXPECT_EQ(page.m_strCell[2], "не изм.");
    EXPECT_EQ(page.m_strCell[4], "не изм.");
}

}  // namespace passband_page_test
