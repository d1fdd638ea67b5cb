// Check 138's page over a recording frame on the manual clock, the test playing the receiver (its
// output contact on D1 closed below the level it trips at), the LF multimeter (the generator's
// level on the generator's output, twice it on the limiter's sockets once the user moved it
// there) and the user's answers.
#include "PageProv81.h"

#include "HostInputScans.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace sensitivity_page_test {

using gorlimb::CPageProv81;
using pagetest::Sent;

using Page = TickedPage<CPageProv81>;

class SensitivityPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter's 100 ms pace the page
        m_frame.m_setup.m_dLGenUMax = 10.0;
        m_frame.onMessage = [this](const Sent& s) { Device(s); };
        m_answerer.SetShownObserver([this](const plat::ShownBox& box) {
            if (box.text == CPageProv81::kLimiterPrompt)
                m_bOnLimiter = true;
            else if (box.text == CPageProv81::kOscilloscopePrompt)
                m_bOnLimiter = false;
        });
        m_page = &Open(std::make_unique<Page>(&m_frame.m_host));
    }
    void Device(const Sent& s)
    {
        if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
            m_dLevel = double(s.value) / 1000.0;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = 0xFFFE | (m_tripped(m_dLevel, m_nReads++) ? 1u : 0u);
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = m_bOnLimiter ? 2.0 * m_dLevel : m_dLevel;
    }
    void Start(int threshold)
    {
        m_page->CheckDlgButton(CPageProv81::IDC_SENSITIVITY, threshold & 1);
        m_page->CheckDlgButton(CPageProv81::IDC_LIMITING, threshold & 2);
        m_page->SendCommand(CPageProv81::IDC_SENSITIVITY);
        m_page->SendCommand(CPageProv::IDC_START_STOP);
    }
    // Ticks while the page runs (at most `ticks`).
    void Run(int ticks = 400)
    {
        for (int i = 0; i < ticks && m_page->IsRunning(); ++i)
            m_page->Tick();
    }
    std::string Cell(int i) const { return m_page->m_strCell[size_t(i)]; }
    // A cell's millivolts: the level goes to the generator in whole millivolts, truncated, so a
    // level summed from hundredths may lose one.
    void ExpectMillivolts(int cell, double mv) const
    {
        EXPECT_NEAR(std::atof(Cell(cell).c_str()), mv, 2.01) << cell << ": " << Cell(cell);
    }
    void ExpectSwitchedOff()
    {
        const std::vector<Sent>& sent = m_frame.Sent_();
        for (const Sent& off : {Sent{UM_LFMULT, CMD_OFF, CMD_OFF}, Sent{UM_LFGEN, CMD_OFF, CMD_OFF}, Sent{UM_RELAYS, CMD_OFF, 0}})
            EXPECT_NE(std::find(sent.begin(), sent.end(), off), sent.end()) << off;
    }

    plat::TestAnswerer m_answerer;
    Page* m_page = nullptr;
    double m_dLevel = 0.0;
    int m_nReads = 0;
    bool m_bOnLimiter = false;
    // D1 by the generator's level and the count of reads so far: tripped at 0.675 V.
    std::function<bool(double, int)> m_tripped = [](double level, int) { return level >= 0.675; };
};

// Both thresholds: the level climbs 0.1 V a tick to 0.7, goes back to 0.6 and climbs a hundredth
// a tick; D1 holding at 0.68 V for five ticks gives the sensitivity "680.0" on the generator's
// output and "1360.0" on the limiter's. The limiting search asks at every step and reads at "Да".
TEST_F(SensitivityPage, TheSensitivityIsWhereD1TripsAndHoldsTheLimitingWhereTheUserSaysSo)
{
    m_answerer.Answer(plat::IDOK, CPageProv81::kGeneratorPrompt);
    m_answerer.Answer(plat::IDOK, CPageProv81::kLimiterPrompt);
    m_answerer.Answer(plat::IDOK, CPageProv81::kOscilloscopePrompt);
    for (int i = 0; i < 3; ++i)
        m_answerer.Answer(plat::IDNO, "Есть ограничение?");
    m_answerer.Answer(plat::IDYES, "Есть ограничение?");
    m_answerer.Answer(plat::IDOK, CPageProv81::kLimiterPrompt);
    Start(3);
    ASSERT_TRUE(m_page->IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0}, {UM_LFMULT, CMD_ON, 2344},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 2}, {UM_LFMULT, CMD_RESTART_FREQ, 0},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER}, {UM_LFGEN, CMD_ON, 2344},
                                                 {UM_LFGEN, CMD_SET_FREQ_LF, 312000}, {UM_LFGEN, CMD_SET_LEVEL_LF, 0}}));
    EXPECT_EQ(m_page->GetDlgItemText(CPageProv81::IDC_SEARCHED), "Ищем напряжение U чувс");
    EXPECT_EQ(m_page->GetDlgItem(CPageProv::IDC_FIRST_CELL)->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_FALSE(m_page->GetDlgItem(CPageProv81::IDC_SENSITIVITY)->isEnabled());
    for (int i = 0; i < 40 && m_page->m_nThreshold == CPageProv81::sensitivity; ++i)
        m_page->Tick();
    ExpectMillivolts(0, 680.0);
    ExpectMillivolts(1, 1360.0);
    EXPECT_EQ(m_page->GetDlgItemText(CPageProv81::IDC_SEARCHED), "Ищем напряжение U огр");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "gorlimb_page_81_limiting.png"));
    Run();
    EXPECT_FALSE(m_page->IsRunning());
    // Asked at 0.68, 0.78, 0.88 V: "Нет"; at 0.98 V "Да".
    ExpectMillivolts(2, 980.0);
    ExpectMillivolts(3, 1960.0);
    EXPECT_EQ(m_page->GetDlgItemText(CPageProv81::IDC_SEARCHED), "");
    ExpectSwitchedOff();
    EXPECT_EQ(m_answerer.Texts().size(), 8u);
}

// A contact that chatters while the level is below 0.70 V (every fourth read open) is never
// taken there: only five reads on in a row take the level, at 0.70 V.
TEST_F(SensitivityPage, AChatteringContactIsTakenOnlyAfterFiveHeldTicks)
{
    m_tripped = [](double level, int read) { return level >= 0.675 && (level >= 0.695 || read % 4 != 3); };
    m_answerer.Answer(plat::IDOK, CPageProv81::kGeneratorPrompt);
    m_answerer.Answer(plat::IDOK, CPageProv81::kLimiterPrompt);
    Start(1);
    Run();
    ExpectMillivolts(0, 700.0);
    ExpectMillivolts(1, 1400.0);
    EXPECT_TRUE(Cell(2).empty());
}

// The refusals: no threshold chosen; D1 closed at the first tick of the sensitivity (the run ends
// without a word); "Нет" to every question until the level passes the generator's highest.
TEST_F(SensitivityPage, TheRunsRefusalsAndTheLevelsBound)
{
    m_answerer.Answer(plat::IDOK, CPageProv81::kChooseCheck);
    Start(0);
    EXPECT_FALSE(m_page->IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());

    m_tripped = [](double, int) { return true; };
    m_answerer.Answer(plat::IDOK, CPageProv81::kGeneratorPrompt);
    Start(1);
    m_page->Tick();
    EXPECT_FALSE(m_page->IsRunning());
    ExpectSwitchedOff();
    EXPECT_EQ(m_answerer.Texts().size(), 2u);

    m_frame.m_setup.m_dLGenUMax = 1.0;
    m_answerer.Answer(plat::IDOK, CPageProv81::kOscilloscopePrompt);
    for (int i = 0; i <= 10; ++i)
        m_answerer.Answer(plat::IDNO, "Есть ограничение?");
    m_answerer.Answer(plat::IDOK, CPageProv81::kOverVoltage);
    Start(2);
    EXPECT_EQ(m_page->GetDlgItemText(CPageProv81::IDC_SEARCHED), "Ищем напряжение U огр");
    Run();
    EXPECT_FALSE(m_page->IsRunning());
    EXPECT_EQ(m_answerer.Texts().back(), "Напряжение превысило максимум, \nпроверьте правильность подключения");
    EXPECT_EQ(m_answerer.Texts().size(), 2u + 1u + 11u + 1u);
    EXPECT_TRUE(Cell(2).empty());
    EXPECT_NEAR(m_dLevel, 1.0, 0.0015) << "the level past the bound is never sent";
}

// The host answers a read of the inputs with its last scan, one every 75 ms of the clock from the
// phase given; the receiver's D1 follows each level at once. The page's timer ticks on the clock
// at its period, every 50 ms with the 100 ms LF multimeter, and steps the level at a tick's end.
class Page81OnScanningHost : public SensitivityPage, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SensitivityPage::SetUp();
        m_scans = HostInputScans(GetParam());
        m_frame.onMessage = [this](const Sent& s) {
            m_scans.CatchUp(m_frame.m_clock.Now(), m_dLevel >= 0.675);
            if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
                m_dLevel = double(s.value) / 1000.0;
            if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
                m_frame.m_pribor.m_DigInOut.m_nInputs = 0xFFFE | (m_scans.Scanned() ? 1u : 0u);
            if (s.message == UM_LFMULT && s.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU = m_dLevel;
        };
    }
    void RunOnTimer()
    {
        const int64_t period = m_page->TimerMs();
        for (int i = 0; i < 2000 && m_page->IsRunning() && m_page->m_nThreshold == CPageProv81::sensitivity; ++i) {
            m_frame.m_clock.Advance(period - m_frame.m_clock.Now() % period);
            m_page->Tick();
        }
    }

    HostInputScans m_scans;
};

// Whatever the scans' phase against the page's ticks, the sensitivity is the level that trips
// D1: each tick reads D1 from a scan made after the level of the tick before.
TEST_P(Page81OnScanningHost, TheSensitivityIsTheLevelThatTripsD1)
{
    m_answerer.Answer(plat::IDOK, CPageProv81::kGeneratorPrompt);
    m_answerer.Answer(plat::IDOK, CPageProv81::kLimiterPrompt);
    Start(1);
    RunOnTimer();
    ExpectMillivolts(0, 680.0);
}

INSTANTIATE_TEST_SUITE_P(FirstScanAt, Page81OnScanningHost, testing::Range(0, int(HostInputScans::kScanMs), 5));

}  // namespace sensitivity_page_test
