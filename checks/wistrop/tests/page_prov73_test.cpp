// The transmitter frequency page on the recording frame: the start's commands, the idle first
// tick, one measurement every second tick, the range one lower for the frequency and restored,
// the verdict within 0.1 % of the header's frequency, and the run's end after one result or ten
// readings without a value.
#include "PageOnSheetTest.h"

#include "PageProtocolView.h"
#include "PageProv73.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "WistropProfile.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

namespace page_prov73_test {

using pagetest::Sent;
using wistrop::CPageProv73;

class FrequencyPage : public PageOnSheetTest {
protected:
    // The page on a protocol whose "Частота приемопередатчика" reads `header` (kHz); the HF
    // multimeter reads `volts` and the frequency `hertz`, and takes every range it is set to.
    TickedPage<CPageProv73>& OpenOn(const std::string& header, double volts, double hertz)
    {
        m_dHertz = hertz;
        SetProtocolValue(m_table, 2, 9, header);
        auto page = std::make_unique<TickedPage<CPageProv73>>(&m_frame.m_host);
        page->Attach({m_frame.m_host, m_view});
        m_frame.m_pribor.m_HMult.m_nRangeU = 3;
        m_frame.onMessage = [this, volts](const Sent& s) {
            if (s.message != UM_HFMULT)
                return;
            if (s.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = volts;
            if (s.code == CMD_READ_F_U)
                m_frame.m_pribor.m_HMult.m_dFreqU = m_dHertz;
            if (s.code == CMD_SET_RANGE_U)
                m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
        };
        return Open(std::move(page));
    }
    // Ticks until the page stops by itself (at most 40).
    static int RunToEnd(TickedPage<CPageProv73>& page)
    {
        int ticks = 0;
        while (page.IsRunning() && ticks < 40) {
            page.Tick();
            ++ticks;
        }
        return ticks;
    }
    std::vector<std::string> Cells(const CPageProv73& page) const
    {
        return {page.m_strCell.begin(), page.m_strCell.begin() + 4};
    }

    double m_dHertz = 0.0;
    ProtocolData m_table{wistrop::WistropProfile()};
    CPageProtocolView m_view{m_table, {}};
};

TEST_F(FrequencyPage, StartSwitchesTheMultimeterOnAndTheFirstTickIsIdle)
{
    auto& page = OpenOn("100", 1.2, 100080.0);
    EXPECT_EQ(page.NominalHz(), 100000.0);
    EXPECT_EQ(page.m_strCell[0], "36") << "the constructor's, until the dispatcher's come";
    m_frame.m_setup.m_nTizm[2] = 1;
    Click(CPageProv73::IDC_START_STOP);
    const long t2 = m_frame.m_setup.m_nTizm[2];
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, t2},
                                                  {UM_HFMULT, CMD_SET_RANGE_U, 2},
                                                  {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                  {UM_HFMULT, CMD_ON, PART_FREQ_U}}));
    EXPECT_EQ(Text(CPageProv73::IDC_START_STOP), "Стоп");
    EXPECT_EQ(Cells(page), std::vector<std::string>(4, "не изм."));
    page.Tick();
    EXPECT_TRUE(m_frame.Take().empty()) << "the first tick measures nothing";
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_U, 0}, {UM_HFMULT, CMD_SET_RANGE_U, 3}}))
        << "1.2 V is above range 2: the range goes up and a later tick reads again";
    page.Tick();
    EXPECT_TRUE(m_frame.Take().empty()) << "every other tick is idle";
    page.Tick();
    const std::vector<Sent> measured = m_frame.Take();
    ASSERT_GE(measured.size(), 5u);
    EXPECT_EQ(measured[0], (Sent{UM_HFMULT, CMD_READ_U, 0}));
    EXPECT_EQ(measured[1], (Sent{UM_HFMULT, CMD_SET_RANGE_U, 2})) << "one range lower";
    EXPECT_EQ(measured[2], (Sent{UM_HFMULT, CMD_READ_F_U, 0}));
    EXPECT_EQ(measured[3], (Sent{UM_HFMULT, CMD_READ_F_U, 0}));
    EXPECT_EQ(measured[4], (Sent{UM_HFMULT, CMD_SET_RANGE_U, 3})) << "the range restored";
    EXPECT_EQ(measured.back(), (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_FALSE(page.IsRunning()) << "one result ends the run";
    EXPECT_EQ(Cells(page), (std::vector<std::string>{"100.080", "1.200", "0.080", "в допуске"}));
    EXPECT_EQ(Text(1000), "100.080");
    EXPECT_EQ(Text(CPageProv73::IDC_START_STOP), "Старт");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_73.png"));
}

// The verdict at the edges of 0.1 % of 100 kHz, and a reading without a frequency, one run
// after another.
TEST_F(FrequencyPage, VerdictWithinATenthOfAPercent)
{
    const struct {
        double hertz;
        std::vector<std::string> cells;
    } cases[] = {
        {99900.0, {"99.900", "1.200", "0.100", "в допуске"}},
        {100100.0, {"100.100", "1.200", "0.100", "в допуске"}},
        {100101.0, {"100.101", "1.200", "0.101", "не в допуске"}},
        {0.0, {"не изм.", "1.200", "не изм.", "не изм."}},
    };
    auto& page = OpenOn("100", 1.2, 0.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hertz);
        m_dHertz = c.hertz;
        Click(CPageProv73::IDC_START_STOP);
        EXPECT_LE(RunToEnd(page), 4);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(Cells(page), c.cells);
    }
}

// Without the transceiver's frequency in the header the deviation cannot be told.
TEST_F(FrequencyPage, WithoutANominalFrequencyNotInTolerance)
{
    auto& page = OpenOn("T10", 1.2, 100080.0);
    EXPECT_EQ(page.NominalHz(), 0.0);
    Click(CPageProv73::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_EQ(Cells(page), (std::vector<std::string>{"100.080", "1.200", "не опр.", "не в допуске"}));
}

// Ten readings in a row without a value stop the page; the cells stay "не изм.".
TEST_F(FrequencyPage, TenInvalidReadingsInARowStopThePage)
{
    auto& page = OpenOn("100", -1.0, 100080.0);
    Click(CPageProv73::IDC_START_STOP);
    m_frame.Take();
    EXPECT_EQ(RunToEnd(page), 20) << "ten measuring ticks, each after an idle one";
    size_t reads = 0;
    for (const Sent& s : m_frame.Take())
        reads += s.code == CMD_READ_U;
    EXPECT_EQ(reads, 10u);
    EXPECT_EQ(Cells(page), std::vector<std::string>(4, "не изм."));
}

}  // namespace page_prov73_test
