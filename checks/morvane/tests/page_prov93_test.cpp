// The start input block's return delay page in a sheet over a recording frame on the manual
// clock: the 15 V and relay 0 at Start, the transmitter's start checked on D1, the stop-watch
// armed on relay 0 and polled to its count, the refusal of a transmitter that did not start,
// the time-out before the start, and pictures of the page during and after a run.
#include "PageProv93.h"

#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

namespace page_prov93_test {

using morvane::CPageProv93;
using pagetest::Sent;

using TestPage = Testable<CPageProv93>;

// What the page sends at the end of a run, in this order, whether it ended with a result, a
// refusal or a time-out. A time-out puts one more stop-watch command in front.
const std::vector<Sent> kSwitchOff = {
    {UM_STOPWATCH, CMD_OFF, CMD_OFF}, {UM_DCSOURCE, CMD_OFF, CMD_OFF}, {UM_RELAYS, CMD_OUTPUT_OFF, 0}, {UM_RELAYS, CMD_OFF, 0}};

// The page is opened in SetUp, and a test then moves it on with Start and Tick, one phase after
// another: check of the start, arming, polling. Stopwatch puts the start flag and the count where
// the page looks for them, so it has to be called before the Tick that is to see them. Opening
// sends nothing, which is why SetUp needs no Take.
class PageProv93Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[1] = 4688;
        m_pPage = Made<TestPage>();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка блока УПР"), &m_frame);
        m_pSheet->AddPage(m_pPage.get());
        EXPECT_TRUE(m_pSheet->CreateModeless("CSheetProv9"));
    }

    TestPage& Page() const { return *m_pPage; }
    void Tick()
    {
        // The clock moves before the handler runs, so the handler already sees the new
        // millisecond.
        m_frame.m_clock.Advance(1);
        Page().OnTimer(Page().m_nTimerId);
    }
    void Stopwatch(int started, int count)
    {
        m_frame.m_pribor.m_MSec.m_nAux12 = started;
        m_frame.m_pribor.m_MSec.m_nAux18 = count;
    }

    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
};

TEST_F(PageProv93Test, ARunFeedsTheBlockChecksTheStartArmsTheStopwatchAndStoresTheDelay)
{
    EXPECT_EQ(Page().m_contactD1.GetOnOffContact(), 3);
    const int64_t before = m_frame.m_clock.Now();
    Page().SendCommand(1059);
    // The relay output is on before the source gets its level; 15000 is 15 V in millivolts.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0},
                                                 {UM_RELAYS, CMD_OUTPUT_ON, 0},
                                                 {UM_DCSOURCE, CMD_ON, 4688},
                                                 {UM_DCSOURCE, CMD_SET_LEVEL_DC, 15000}}));
    // The test has not advanced the clock here, so the whole second is spent inside Start.
    EXPECT_GE(m_frame.m_clock.Now() - before, 1000);
    EXPECT_EQ(Page().m_phase, CPageProv93::Phase::checkStart);

    Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_READ_INPUTS, 0}}));
    // An input that reads 0 counts as a started transmitter; a 1 is the refusal in the next test.
    EXPECT_EQ(Page().m_contactD1.GetOnOffContact(), 0);
    EXPECT_EQ(Page().m_phase, CPageProv93::Phase::arm);
    const int64_t armed = m_frame.m_clock.Now();
    Tick();
    // Tick adds one millisecond; the rest of the second passes inside the arming step.
    EXPECT_GE(m_frame.m_clock.Now() - armed, 1000);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_ON, 0}}));
    const halvorsk::tagMSEC_W& r = m_frame.m_msec;
    EXPECT_EQ((std::vector<int>{r.m_nAux2.Get(), r.m_nAux3.Get(), r.m_nAux4.Get(), r.m_nAux5.Get(), r.m_nAux6.Get(),
                                r.m_nAux7.Get(), r.m_nAux8.Get(), r.m_nAux9.Get(), r.m_nAux10.Get(), r.m_nAux11.Get()}),
              (std::vector<int>{1, 1, 1, 1, 0, 0, 2, 2, 0, 0}));
    EXPECT_EQ((std::vector<double>{r.m_dAux1.Get(), r.m_dAux2.Get(), r.m_dAux3.Get(), r.m_dAux4.Get(), r.m_dAux5.Get()}),
              (std::vector<double>{0.0, 60.0, 50.0, 100000.0, 15.0}));

    // Without a start the reading still runs, from the poll's start.
    Tick();
    EXPECT_EQ(Page().GetDlgItemText(1112), "0.000");
    Stopwatch(1, 0);
    for (int i = 0; i < 20; ++i)
        Tick();
    // The reading begins again at the first tick that sees the start flag: that one gives 0.000
    // and the other 19 give 0.019. Counted on from the poll's start it would be 0.020.
    EXPECT_EQ(Page().GetDlgItemText(1112), "0.019");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page93_running.png"));
    Stopwatch(1, 3000);
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    // 3000 counts make 128 ms, about 0.0427 ms a count.
    EXPECT_EQ(Page().m_strCell[0], "128.00000");
    EXPECT_EQ(Page().GetDlgItemText(998), "128.00000");
    // Nothing stands before the switch-off, so the polls themselves sent no messages.
    EXPECT_EQ(m_frame.Take(), kSwitchOff);
    EXPECT_EQ(Page().m_contactD1.GetOnOffContact(), 3);
    EXPECT_TRUE(m_answerer.Texts().empty());
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page93_done.png"));
}

TEST_F(PageProv93Test, ATransmitterThatDidNotStartOrAStopwatchThatNeverStartedStopsThePage)
{
    m_frame.onMessage = [this](const Sent& s) {
        if (s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = 1;
    };
    m_answerer.Answer(plat::IDOK, "Передатчик не запустился");
    Page().SendCommand(1059);
    m_frame.Take();
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{"Передатчик не запустился"});
    // The refusal comes before the arming, yet the stop-watch is switched off along with the rest.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_READ_INPUTS, 0}, kSwitchOff[0], kSwitchOff[1],
                                                 kSwitchOff[2], kSwitchOff[3]}));

    // An action time already over when the polling starts: the first poll ends the run.
    m_frame.onMessage = nullptr;
    // The 1 from the first half would otherwise still be there and the start would be refused
    // again.
    m_frame.m_pribor.m_DigInOut.m_nInputs = 0;
    Page().SetDlgItemText(1074, "0");
    Page().SendCommand(1059);
    // These two ticks are the check of the start and the arming. The message belongs to the third,
    // the first poll, so its answer is queued just before that.
    Tick();
    Tick();
    m_frame.Take();
    const std::string noStart = "\"Стартовый\" контакт D1 не изменил своего состояния.";
    m_answerer.Answer(plat::IDOK, noStart);
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(m_answerer.Texts().back(), noStart);
    // The time-out sends its own stop-watch command with value 0 ahead of the common switch-off,
    // whose value is CMD_OFF.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, 0}, kSwitchOff[0], kSwitchOff[1],
                                                 kSwitchOff[2], kSwitchOff[3]}));
    EXPECT_EQ(Page().m_strCell[0], "");
}

}  // namespace page_prov93_test
