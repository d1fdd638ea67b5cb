// Dastrel's start unit pages in a sheet over the recording frame on the manual clock, the unit
// played by the test: D1 (input bit 1, open at rest) closes at 7.35 V rising and opens again
// below 6.0 V. The start voltage's search up by 1 V, the back-off by 1 V and 0.5 V, the 0.1 V
// search, the stop voltage's search down from 1.1 times it; the return delay's request record,
// its count and the transmitter that did not start.
#include "PageOnSheetTest.h"
#include "PageProv92.h"
#include "PageProv93.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace start_unit_pages_test {

using namespace dastrel;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr double kPickup = 7.35;
constexpr double kRelease = 6.0;

class DastrelStartUnitPages : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // LF multimeter, 100 ms
        m_frame.m_setup.m_dOperTokUMax = 250.0;
        m_frame.m_setup.m_dTimerClockFreq = 6e6;
        m_frame.m_pribor.m_DigInOut.m_nInputs = 1;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    template <class Page>
    TickedPage<Page>& OpenPage()
    {
        return Open(std::make_unique<TickedPage<Page>>(&m_frame.m_host));
    }
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_DCSOURCE && s.code == CMD_SET_LEVEL_DC) {
            m_dLevel = double(s.value) / 1000.0;
            m_levels.push_back(int(s.value));
        }
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            p.m_LMult.m_dU = m_dLevel;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS && m_bUnit) {
            if (m_dLevel >= kPickup)
                m_bClosed = true;
            if (m_dLevel < kRelease)
                m_bClosed = false;
            p.m_DigInOut.m_nInputs = m_bClosed ? 0 : 1;
        }
    }

    double m_dLevel = 0.0;
    bool m_bClosed = false;
    bool m_bUnit = true;
    std::vector<int> m_levels;
};

// The levels in mV as the source gets them: 1 V steps up to 8 V, six ticks held, 7 V, 6.5, 6.0
// and 5.5 V (each after six ticks of the held change), then 0.1 V steps to 7.4 V; six ticks at
// 7.4 V record the start voltage, sent once more; the stop search goes down from 8.14 V. The levels go as
// whole millivolts, truncated, as the first line sends every level.
TEST_F(DastrelStartUnitPages, TheStartAndStopVoltagesAreSoughtWithTheUnitsSteps)
{
    auto& page = OpenPage<CPageProv92>();
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                                 {UM_DCSOURCE, CMD_ON, 2344},
                                                 {UM_DCSOURCE, CMD_SET_LEVEL_DC, 0},
                                                 {UM_RELAYS, CMD_ON, 0}}));
    EXPECT_EQ(Text(kIds.nHint), "Ищем напряжение срабатывания, В");
    m_levels.clear();
    int ticks = 0;
    while (page.IsRunning() && ticks < 400) {
        page.Tick();
        ++ticks;
        if (page.m_strCell[0] != "не изм." && Text(kIds.nHint) == "Ищем напряжение возврата, В" && ticks % 50 == 0) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page92_running.png"));
        }
    }
    std::vector<int> expected = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 7000, 6500, 6000, 5500};
    double level = 5.5;
    for (int step = 0; step < 19; ++step) {
        level += 0.1;
        expected.push_back(int(level * 1000.0));
    }
    expected.push_back(int(level * 1000.0));
    level *= 1.1;
    while (level >= kRelease) {
        level -= 0.1;
        expected.push_back(int(level * 1000.0));
    }
    EXPECT_EQ(m_levels, expected);
    EXPECT_EQ(m_levels[13], 5699);
    EXPECT_EQ(m_levels[30], 7399);
    EXPECT_EQ(m_levels[31], 7399) << "the start voltage sent again";
    EXPECT_EQ(m_levels[32], 8039);
    EXPECT_EQ(m_levels.back(), 5940);
    EXPECT_EQ(page.m_strCell[0], "7.399");
    EXPECT_EQ(page.m_strCell[1], "5.940");
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_RELAYS, CMD_OFF, 0}));
}

// The search held up to the set-up's top: the range message, the run stops.
TEST_F(DastrelStartUnitPages, TheStartVoltageSearchStopsAtTheSourcesTop)
{
    m_bUnit = false;
    m_frame.m_setup.m_dOperTokUMax = 3.5;
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK);
    auto& page = OpenPage<CPageProv92>();
    Click(kIds.nStartStop);
    for (int tick = 0; tick < 6 && page.IsRunning(); ++tick)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].text,
              "Напряжение на выходе вышло за границы рабочего диапазона (0.0...3.5 В), \nпроверьте правильность подключения");
    EXPECT_EQ(m_levels, (std::vector<int>{0, 1000, 2000, 3000}));
}

TEST_F(DastrelStartUnitPages, TheReturnDelayWritesItsRequestAndStoresTheCount)
{
    auto& page = OpenPage<CPageProv93>();
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0},
                                                 {UM_RELAYS, CMD_OUTPUT_ON, 0},
                                                 {UM_DCSOURCE, CMD_ON, 2344},
                                                 {UM_DCSOURCE, CMD_SET_LEVEL_DC, 15000}}));
    page.Tick();  // D1 closed at 15 V: the transmitter runs
    page.Tick();
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_STOPWATCH, CMD_ON, 0}));
    const halvorsk::tagMSEC_W& r = m_frame.m_msec;
    EXPECT_EQ((std::vector<double>{r.m_dAux2.Get(), r.m_dAux3.Get(), r.m_dAux4.Get(), r.m_dAux5.Get()}),
              (std::vector<double>{60.0, 50.0, 100000.0, 15.0}));
    m_frame.m_pribor.m_MSec.m_nAux12 = 1;
    page.Tick();
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page93_running.png"));
    m_frame.m_pribor.m_MSec.m_nAux18 = 3000;
    page.Tick();
    EXPECT_EQ(page.m_strCell[0], "128.00000");
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page93_done.png"));
}

TEST_F(DastrelStartUnitPages, ATransmitterThatDidNotStartStopsTheReturnDelay)
{
    m_bUnit = false;
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK);
    auto& page = OpenPage<CPageProv93>();
    Click(kIds.nStartStop);
    page.Tick();
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].text, "Передатчик не запустился");
    EXPECT_FALSE(page.IsRunning());
}

}  // namespace start_unit_pages_test
