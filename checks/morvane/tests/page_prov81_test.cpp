// The transmitter residual voltage page in a sheet over a recording frame on the manual clock,
// with a selective voltmeter that reads a set level: the start's request and commands, the K1
// indicator switching the relay and the range, the record in millivolts, the working frequency
// from the protocol header and its refusal, the retune on leaving the edit, and pictures of
// the page during and after a run.
#include "PageProv81.h"

#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace page_prov81_test {

using morvane::CPageProv81;
using pagetest::Sent;

using TestPage = Testable<CPageProv81>;

// SetUp prepares the frame, the header and the page but leaves the sheet closed, so a test can
// still change the header before Open shows the page. From then on a test drives the page through
// its controls, Tick and ClickK1, and compares what the recording frame collected. Take hands over
// the messages since the previous Take, so each comparison covers just the steps between the two.
class PageProv81Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        // This value comes back in the start request as m_nAux4.
        m_frame.m_setup.m_nTizm[3] = 4688;
        // The header holds kilohertz: 455 becomes 455000.0 Hz in the page. It has to be in place
        // before Open.
        m_app->m_protocol.m_arrays[0].cells[8] = "455";
        // The level reaches the frame in answer to a read command, so a change of m_reading shows
        // after the next Tick and not at once.
        m_frame.onMessage = [this](const Sent& s) {
            if (s.message == UM_SELV && s.code == CMD_READ_U)
                m_frame.m_pribor.m_SelV.m_dU = m_reading;
        };
        m_pPage = Made<TestPage>();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Остаточное напряжение передатчика"), &m_frame);
    }

    TestPage& Page() const { return *m_pPage; }

    void Open()
    {
        m_pSheet->AddPage(m_pPage.get());
        // A failed ASSERT leaves Open but not the test that called it.
        ASSERT_TRUE(m_pSheet->CreateModeless("CSheetProv8"));
        m_frame.Take();
    }
    // Calls the timer handler directly, so a test decides how many ticks there are and waits for
    // none.
    void Tick() { Page().OnTimer(Page().m_nTimerId); }
    // A left click on the K1 indicator, as the user gives it.
    void ClickK1()
    {
        QWidget& k1 = Page().m_contactK1;
        const QPointF at(k1.width() / 2.0, k1.height() / 2.0);
        QMouseEvent e(QEvent::MouseButtonPress, at, k1.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the press before it returns, so the commands it causes can be checked
        // on the next line.
        QApplication::sendEvent(&k1, &e);
    }
    bool RecordEnabled() const { return Page().GetDlgItem(1058)->isEnabled(); }

    // Declared before the sheet, which is given a plain pointer to the page: members are destroyed
    // in reverse order, so the sheet goes first while the page still exists.
    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_reading = 0.25;
};

TEST_F(PageProv81Test, ARunReadsTheVoltmeterK1SwitchesRelayAndRangeAndTheRecordIsInMillivolts)
{
    Open();
    EXPECT_DOUBLE_EQ(Page().m_dFreq, 455000.0);
    EXPECT_EQ(Page().m_contactK1.GetOnOffContact(), 2);
    Page().SendCommand(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_OUTPUT_ON, 0}, {UM_SELV, CMD_ON, 0}, {UM_SELV, CMD_OUTPUT_ON, 0}}));
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 5);
    EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), 0);
    EXPECT_DOUBLE_EQ(m_frame.m_selv.m_dFreq.Get(), 455000.0);
    EXPECT_EQ(m_frame.m_selv.m_nAux4.Get(), 4688);
    EXPECT_EQ(Page().GetDlgItemText(1059), "Стоп");
    EXPECT_EQ(Page().m_contactK1.GetOnOffContact(), 0);
    EXPECT_FALSE(RecordEnabled());

    Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_READ_U, 0}}));
    EXPECT_EQ(Page().GetDlgItemText(1112), "0.25000");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page81_running.png"));

    // Opened: the transmitter runs and nothing is to be recorded; closed again: it is stopped.
    ClickK1();
    // An exact list: it also shows that a click causes no reading of its own.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_OUTPUT_OFF, 0}, {UM_SELV, CMD_SET_RANGE_U, 5}}));
    EXPECT_FALSE(RecordEnabled());
    ClickK1();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_OUTPUT_ON, 0}, {UM_SELV, CMD_SET_RANGE_U, 1}}));
    EXPECT_TRUE(RecordEnabled());
    // 0.0012 V × 1000 = 1.2 mV, stored with three decimals as "1.200". Without the Tick the
    // voltmeter would still hold 0.25.
    m_reading = 0.0012;
    Tick();
    Page().SendCommand(1058);
    EXPECT_EQ(Page().m_strCell[0], "1.200");
    EXPECT_EQ(Page().GetDlgItemText(998), "1.200");

    Page().SendCommand(1059);
    // The first entry belongs to the Tick before the record, as nothing was taken since. Recording
    // itself sends nothing, and the other three are the stop.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_READ_U, 0},
                                                 {UM_RELAYS, CMD_OUTPUT_OFF, 0},
                                                 {UM_SELV, CMD_OFF, CMD_OFF},
                                                 {UM_SELV, CMD_OUTPUT_OFF, 0}}));
    EXPECT_EQ(Page().GetDlgItemText(1059), "Старт");
    EXPECT_EQ(Page().GetDlgItemText(1112), "");
    EXPECT_EQ(Page().m_contactK1.GetOnOffContact(), 2);
    EXPECT_FALSE(RecordEnabled());
    EXPECT_EQ(Page().m_nTimerId, 0u);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page81_done.png"));
}

TEST_F(PageProv81Test, AHeaderWithoutAFrequencyRefusesTheStartUntilOneIsEntered)
{
    // The text a fresh protocol has in this cell; it is no number, so the frequency becomes 0.
    m_app->m_protocol.m_arrays[0].cells[8] = "T9";
    Open();
    EXPECT_DOUBLE_EQ(Page().m_dFreq, 0.0);
    // Queued first, because the message is shown and answered inside the SendCommand that follows.
    m_answerer.Answer(plat::IDOK, "Укажите рабочую частоту проверки в графе измерено селективным вольтметром, Гц");
    Page().SendCommand(1059);
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(Page().GetDlgItemText(1059), "Старт");
    // The refusal comes before the relay or the voltmeter gets a command.
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(m_pSheet->focusWidget(), Page().GetDlgItem(1069));

    // The edit takes hertz, unlike the header, so 455000 goes into the request unchanged.
    Page().SetDlgItemText(1069, "455000");
    Page().SendCommand(1059);
    EXPECT_TRUE(Page().IsRunning());
    EXPECT_DOUBLE_EQ(m_frame.m_selv.m_dFreq.Get(), 455000.0);
    Page().SendCommand(1059);
}

TEST_F(PageProv81Test, TheFrequencyEditRetunesWhenLeftAndHoldsTheTicksWhileEdited)
{
    Open();
    // Also while stopped.
    Page().SetDlgItemText(1069, "460000.5");
    Page().SendCommand(1069, plat::EN_KILLFOCUS);
    // The command carries hundredths of a hertz: 460000.5 × 100 = 46000050, which keeps the half
    // hertz in an integer.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_SET_FREQ_HF, 46000050}}));

    Page().SendCommand(1059);
    m_frame.Take();
    // While the edit has the focus a tick sends nothing; leaving it sends the frequency first, and
    // the next tick reads again.
    Page().OnSetFocusFrequency();
    Tick();
    EXPECT_TRUE(m_frame.Take().empty());
    Page().SendCommand(1069, plat::EN_KILLFOCUS);
    Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_SET_FREQ_HF, 46000050}, {UM_SELV, CMD_READ_U, 0}}));
    Page().SendCommand(1059);
}

TEST_F(PageProv81Test, K1SwitchesWhileStoppedAMissingReadingIsNoResultAndClosingSwitchesOff)
{
    Open();
    ClickK1();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_OUTPUT_ON, 0}, {UM_SELV, CMD_SET_RANGE_U, 1}}));
    EXPECT_TRUE(RecordEnabled());

    Page().SendCommand(1059);
    m_reading = -9999.0;
    Tick();
    // The live reading shows -9999 as it is, while the record turns the same value into "не изм.".
    EXPECT_EQ(Page().GetDlgItemText(1112), "-9999.00000");
    Page().SendCommand(1058);
    EXPECT_EQ(Page().m_strCell[0], "не изм.");
    // Drops the commands of the start and the tick, so the list below holds just what closing
    // sends: the same three commands as a stop by the button.
    m_frame.Take();

    m_pSheet->DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_OUTPUT_OFF, 0}, {UM_SELV, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OUTPUT_OFF, 0}}));
}

}  // namespace page_prov81_test
