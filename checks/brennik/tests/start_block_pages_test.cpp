// Brennik's start block pages in a sheet over the recording frame on the manual clock, the block
// played by the test: D1 (input bit 1, open at rest) closes at 6.5 V rising and opens again below
// 5.0 V. The pick-up searched up by 1 V a tick, the source's rest at 0 V, the drop-out searched
// down by 0.2 V from 1.5 times the pick-up less a step; the return delay's request record, its
// count, a transmitter that did not start and an action time that ran out.
#include "PageProv92.h"
#include "PageProv93.h"

#include "MeasurementHelpers.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace start_block_pages_test {

using namespace brennik;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr int kLfCode = 2344;  // 100 ms
constexpr int kHfCode = 4688;  // 200 ms

class BrennikStartBlockPages : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = kLfCode;
        m_frame.m_setup.m_nTizm[2] = kHfCode;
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
            m_levelTimes.push_back(m_frame.Times().back());
        }
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            p.m_LMult.m_dU = m_bMeterReads ? m_dLevel : -9999.0;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS && m_bBlock) {
            if (m_dLevel >= m_dPickup)
                m_bClosed = true;
            if (m_dLevel < m_dRelease)
                m_bClosed = false;
            p.m_DigInOut.m_nInputs = m_bClosed ? 0 : 1;
            ++m_nInputReads;
        }
        if (s.message == UM_STOPWATCH && s.code == CMD_ON)
            std::memcpy(m_request, &m_frame.m_msec, sizeof m_request);
    }
    // The record as the stop-watch found it at its CMD_ON: the int or the double at an offset.
    int RequestInt(size_t offset) const
    {
        int value = 0;
        std::memcpy(&value, m_request + offset, sizeof value);
        return value;
    }
    double RequestDouble(size_t offset) const
    {
        double value = 0.0;
        std::memcpy(&value, m_request + offset, sizeof value);
        return value;
    }

    double m_dPickup = 6.5, m_dRelease = 5.0;
    double m_dLevel = 0.0;
    bool m_bClosed = false;
    bool m_bBlock = true;
    bool m_bMeterReads = true;
    int m_nInputReads = 0;
    std::vector<int> m_levels;
    std::vector<int64_t> m_levelTimes;
    unsigned char m_request[88] = {};
};

// The levels in mV as the source gets them: 1 V steps to 7 V, held six ticks; 0 V for
// GetTime(HF multimeter) / 300 s; from 10.3 V down by 0.2 V to 4.9 V, held six ticks. The cells
// are the LF multimeter's readings at the two changes.
TEST_F(BrennikStartBlockPages, ThePickUpClimbsByAVoltAndTheDropOutFallsByAFifthAfterTheSourceRested)
{
    auto& page = OpenPage<CPageProv92>();
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, kLfCode},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                                 {UM_DCSOURCE, CMD_ON, kLfCode},
                                                 {UM_DCSOURCE, CMD_SET_LEVEL_DC, 0},
                                                 {UM_RELAYS, CMD_ON, 0}}));
    EXPECT_EQ(page.TimerMs(), 200u) << "twice the LF multimeter's measurement time";
    EXPECT_EQ(Text(kIds.nHint), "Ищем напряжение срабатывания, В");
    m_levels.clear();
    m_levelTimes.clear();
    for (int ticks = 0; page.IsRunning() && ticks < 200; ++ticks) {
        page.Tick();
        if (m_levels.size() == 12 && m_nInputReads % 2 == 0) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page92_running.png"));
        }
    }
    // D1's readings after each level until the next.
    std::vector<int> readsAtLevel;
    for (const Sent& s : m_frame.Sent_()) {
        if (s.message == UM_DCSOURCE && s.code == CMD_SET_LEVEL_DC)
            readsAtLevel.push_back(0);
        else if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS && !readsAtLevel.empty())
            ++readsAtLevel.back();
    }
    std::vector<int> expected = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 0};
    for (int mV = 10300; mV >= 4900; mV -= 200)
        expected.push_back(mV);
    EXPECT_EQ(m_levels, expected);
    ASSERT_EQ(m_levelTimes.size(), expected.size());
    EXPECT_GE(m_levelTimes[8] - m_levelTimes[7], int64_t(halvorsk::GetTime(kHfCode) / 300.0 * 1000.0))
        << "the source rests at 0 V";
    ASSERT_EQ(readsAtLevel.size(), expected.size());
    EXPECT_EQ(readsAtLevel[6], 6) << "D1 read six times changed at 7 V";
    EXPECT_EQ(readsAtLevel[7], 0) << "none while the source rests";
    EXPECT_EQ(readsAtLevel.back(), 6) << "D1 read six times changed at 4.9 V";
    EXPECT_EQ(page.m_strCell[0], "7.000");
    EXPECT_EQ(page.m_strCell[1], "4.900");
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Text(kIds.nHint), "");
    const std::vector<Sent>& stop = m_frame.Sent_();
    EXPECT_EQ(std::vector<Sent>(stop.end() - 3, stop.end()),
              (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}, {UM_DCSOURCE, CMD_OFF, CMD_OFF}, {UM_RELAYS, CMD_OFF, 0}}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page92_done.png"));
}

// A block that never releases: the ramp down passes 0 V and the run stops with the range
// message, the pick-up kept.
TEST_F(BrennikStartBlockPages, ABlockThatNeverReleasesEndsWithTheRangeMessage)
{
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK,
                    "Напряжение на выходе вышло за границы рабочего диапазона (0.0...250.0 В), \nпроверьте правильность подключения");
    m_dRelease = 0.0;
    auto& page = OpenPage<CPageProv92>();
    Click(kIds.nStartStop);
    for (int tick = 0; tick < 400 && page.IsRunning(); ++tick)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(m_levels.back(), 100) << "nothing below 0 V is sent";
    EXPECT_EQ(page.m_strCell[0], "7.000");
    EXPECT_EQ(page.m_strCell[1], "не изм.");
}

// A change of D1 the LF multimeter gave no reading for is no voltage.
TEST_F(BrennikStartBlockPages, AChangeWithoutAReadingIsNotMeasured)
{
    m_bMeterReads = false;
    auto& page = OpenPage<CPageProv92>();
    Click(kIds.nStartStop);
    for (int tick = 0; tick < 400 && page.IsRunning(); ++tick)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    EXPECT_EQ(page.m_strCell[1], "не изм.");
}

// D1 closed at 15 V: the transmitter runs; 0.1 s later the request: started by relay 0 going
// off, stopped by D1 opening, the action time 60 s, the generator's 15 V; a count of 3000 at
// 6 MHz is 128 ms.
TEST_F(BrennikStartBlockPages, TheReturnDelayArmsTheStopwatchOnceTheTransmitterRuns)
{
    auto& page = OpenPage<CPageProv93>();
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0},
                                                 {UM_RELAYS, CMD_OUTPUT_ON, 0},
                                                 {UM_DCSOURCE, CMD_ON, kLfCode},
                                                 {UM_DCSOURCE, CMD_SET_LEVEL_DC, 15000}}));
    EXPECT_EQ(page.TimerMs(), 1u);
    page.Tick();
    page.Tick();
    const std::vector<int64_t> times = m_frame.Times();
    const std::vector<Sent> armed = m_frame.Take();
    ASSERT_FALSE(armed.empty());
    EXPECT_EQ(armed.front(), (Sent{UM_RELAYS, CMD_READ_INPUTS, 0}));
    EXPECT_EQ(armed.back(), (Sent{UM_STOPWATCH, CMD_ON, 0}));
    EXPECT_GE(times.back() - times.front(), 300) << "0.2 s for the inputs, 0.1 s before arming";
    EXPECT_LT(times.back() - times.front(), 1000) << "not the 1 s of the switching on";
    const std::vector<std::pair<size_t, int>> ints = {{8, 1}, {12, 1}, {24, 1}, {28, 1}, {32, 0}, {36, 0}, {48, 2}, {52, 2}};
    for (const auto& [offset, value] : ints)
        EXPECT_EQ(RequestInt(offset), value) << "+" << offset;
    const std::vector<std::pair<size_t, double>> doubles = {{16, 0.0}, {40, 60.0}, {56, 0.0}, {64, 50.0}, {72, 100000.0}, {80, 15.0}};
    for (const auto& [offset, value] : doubles)
        EXPECT_EQ(RequestDouble(offset), value) << "+" << offset;
    m_frame.m_pribor.m_MSec.m_nAux12 = 1;
    page.Tick();
    EXPECT_TRUE(page.IsRunning());
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page93_running.png"));
    m_frame.m_pribor.m_MSec.m_nAux18 = 3000;
    page.Tick();
    EXPECT_EQ(page.m_strCell[0], "128.00000");
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, CMD_OFF},
                                                 {UM_DCSOURCE, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OUTPUT_OFF, 0},
                                                 {UM_RELAYS, CMD_OFF, 0}}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page93_done.png"));
}

// D1 open once the 15 V are on: the transmitter did not start, no request.
TEST_F(BrennikStartBlockPages, ATransmitterThatDidNotStartStopsTheReturnDelay)
{
    m_bBlock = false;
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, "Передатчик не запустился");
    auto& page = OpenPage<CPageProv93>();
    Click(kIds.nStartStop);
    page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(answerer.Texts().size(), 1u);
    for (const Sent& s : m_frame.Take())
        EXPECT_FALSE(s.message == UM_STOPWATCH && s.code == CMD_ON);
}

// An action time of 5 s and no start: once 5 s have passed, the start contact's message; the
// cell stays empty.
TEST_F(BrennikStartBlockPages, AnActionTimeRunningOutWithoutAStartNamesTheStartContact)
{
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, "\"Стартовый\" контакт D1 не изменил своего состояния.");
    auto& page = OpenPage<CPageProv93>();
    page.SetDlgItemText(CPageProv93::IDC_ACTION_TIME, QStringLiteral("5"));
    Click(kIds.nStartStop);
    const int64_t started = m_frame.m_clock.Now();
    page.Tick();
    page.Tick();
    while (page.IsRunning() && m_frame.m_clock.Now() - started < 10000) {
        m_frame.m_clock.Advance(100);
        page.Tick();
    }
    EXPECT_FALSE(page.IsRunning());
    EXPECT_GE(m_frame.m_clock.Now() - started, 5000);
    EXPECT_LE(m_frame.m_clock.Now() - started, 5100);
    EXPECT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(page.m_strCell[0], "");
}

}  // namespace start_block_pages_test
