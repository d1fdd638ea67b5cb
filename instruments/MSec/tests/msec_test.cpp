// The millisecond timer window: times from the instrument's count, a series with its pause,
// statistics and table, the wait time running out, the contact outputs of mode 1, the request
// record and the update codes, and a picture of the window.
#include "MSec.h"

#include "DlgTable.h"

#include "../../Skeleton/tests/InstrumentTestKit.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

namespace corvinel {
namespace {

using instrtest::Posted;

// Drives the real timer window with a recording frame, plain records and a clock moved by hand. A
// test clicks buttons, sets combos, sends update codes and timer ticks, then compares the window's
// texts and members and the messages the frame received. Taking the frame's messages also empties
// its list, so each comparison covers what was posted since the last Take. The window holds
// pointers to the fixture's records, so a test can change a setting there, or read the request
// back, without going through the window.
class MSecTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock goes in before the window is made, so that time moves for the window as the
        // test advances it.
        plat::InstallClock(&m_clock);
        m_wnd = std::make_unique<CMSec>(&m_frame, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
        ASSERT_EQ(m_wnd->Create(), 1);
        // Drops whatever creation posted, so a test's first Take shows its own actions.
        m_frame.Take();
    }
    void TearDown() override
    {
        if (m_wnd->HasWindow())
            m_wnd->plat::CDialog::DestroyWindow();
        // The installed pointer refers to a member of this fixture, so it must be withdrawn before
        // the fixture is destroyed.
        plat::InstallClock(nullptr);
    }
    void Click(int id) { m_wnd->Item<QAbstractButton>(id)->click(); }
    // setCurrentIndex does not emit activated, so the close-up command (8) is sent by hand. The
    // tests ask for it with the mode combo, whose change is handled on that command.
    void Choose(int combo, int index, bool closeUp = false)
    {
        m_wnd->Item<QComboBox>(combo)->setCurrentIndex(index);
        if (closeUp)
            m_wnd->SendCommand(combo, 8);
    }
    void Update(int code, long value) { m_wnd->SendMessage(UM_STOPWATCH_UPDATE, code, value); }
    // Timer 1 is the tick that watches a run; timer 2 marks the end of the pause between two runs.
    void Tick(plat::UINT_PTR id = 1) { m_wnd->SendMessage(plat::WM_TIMER, id, 0); }
    // The press alone is enough to switch a contact; no release is sent.
    void ContactClick(contact::CContact& c)
    {
        const QPointF at(c.width() / 2.0, c.height() / 2.0);
        QMouseEvent e(QEvent::MouseButtonPress, at, c.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&c, &e);
    }
    // The message carries the address of the shared request record, so an equal Posted also shows
    // that the window passed on the record it was given.
    Posted Start() const { return {UM_STOPWATCH, CMD_ON, reinterpret_cast<long>(&m_rec.msec)}; }
    static Posted W(long w, long l) { return {UM_STOPWATCH, w, l}; }
    static Posted R(long w, long l) { return {UM_RELAYS, w, l}; }
    std::string Text(int id) const { return m_wnd->GetDlgItemText(id).toStdString(); }

    plat::ManualClock m_clock;
    instrtest::Records m_rec;
    instrtest::TestFrame m_frame;
    std::unique_ptr<CMSec> m_wnd;
};

// The time is count * 256 / clock: 6000 * 256 / 6000000 = 0.256 s. Mode 1 takes off 0.005 s, which
// gives 0.251; a count of 100 is 0.0043 s before that and so ends at 0.
TEST_F(MSecTest, TimeFromTheCount)
{
    struct Case {
        int mode;
        double clock;  // Hz
        int count;
        double seconds;
        const char* shown;
    };
    const Case cases[] = {
        {0, 6000000.0, 6000, 0.256, "  0.256 с"},
        {1, 6000000.0, 6000, 0.251, "  0.251 с"},  // the relay's own delay is taken off
        {1, 6000000.0, 100, 0.0, "  0.000 с"},     // but never below 0
        {0, 12000000.0, 6000, 0.128, "  0.128 с"},
    };
    for (const Case& c : cases) {
        m_rec.setup.m_dTimerClockFreq = c.clock;
        Choose(1045, c.mode, true);
        Click(1053);
        Update(CMD_STOPWATCH_TIME_1, c.count);
        EXPECT_NEAR(m_wnd->m_dTime, c.seconds, 1e-12) << c.count;
        EXPECT_EQ(m_wnd->m_pScreenTime->GetText().toStdString(), c.shown);
        EXPECT_EQ(Text(1048), std::to_string(c.count));
        EXPECT_EQ(m_wnd->m_nRun, 0);  // a series of one run has ended
        EXPECT_TRUE(m_wnd->GetDlgItem(1053)->isEnabled());
    }
}

// Three runs with counts 6000, 12000 and 3000 last 0.256, 0.512 and 0.128 s, so the average is
// 0.896 / 3 = 0.2987. The first count arrives through the member, the second and third through two
// different update codes.
TEST_F(MSecTest, SeriesWithPauseStatisticsAndTable)
{
    m_wnd->SetDlgItemText(1040, QStringLiteral("3"));
    m_wnd->SetDlgItemText(1021, QStringLiteral("5"));
    Click(1053);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{Start()});
    EXPECT_FALSE(m_wnd->GetDlgItem(1053)->isEnabled());
    EXPECT_TRUE(m_wnd->GetDlgItem(1028)->isEnabled());
    EXPECT_EQ(m_wnd->m_pScreenTime->m_strLabel.toStdString(), "10.00 с");

    // The owner's start and count arrive through the members; each tick looks at them.
    m_wnd->m_bStarted = 1;
    // The first tick notices the start and the second shows the time since then: 0.250, not the
    // 0.500 that has passed since the click.
    m_clock.Advance(250);
    Tick();
    m_clock.Advance(250);
    Tick();
    EXPECT_EQ(Text(1049), "0.250");
    m_wnd->m_nTimeCount = 6000;
    Tick();
    EXPECT_EQ(Text(1031), "0.2560");
    EXPECT_EQ(Text(1033), "0.2560");
    // Runs are numbered from 1 and the number moves on as soon as a count is taken, before the
    // pause ends; 0 means no series is running.
    EXPECT_EQ(m_wnd->m_nRun, 2);
    EXPECT_TRUE(m_frame.Take().empty());  // the pause runs
    Tick(2);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{Start()});

    Update(CMD_STOPWATCH_TIME_1, 12000);
    Tick(2);
    // CMD_REFRESH brings a count just as CMD_STOPWATCH_TIME_1 does. This is the last run, so no
    // pause follows and the Start button comes back at once.
    Update(CMD_REFRESH, 3000);
    EXPECT_EQ(Text(1031), "0.1280");
    EXPECT_EQ(Text(1033), "0.5120");
    EXPECT_EQ(Text(1032), "0.2987");
    EXPECT_EQ(m_wnd->m_nRun, 0);
    EXPECT_TRUE(m_wnd->GetDlgItem(1053)->isEnabled());
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{Start()});

    // The table lists the three runs; the test closes it as the user would.
    std::vector<std::pair<std::string, std::string>> rows;
    // The click on the table button does not return until the table is closed, so the rows have to
    // be read from a timer that fires inside it. The timer repeats, which covers a tick that comes
    // before the table is visible.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&rows, &closer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* table = dynamic_cast<CDlgTable*>(w);
            if (!table || !table->isVisible())
                continue;
            auto* list = table->findChild<QTreeWidget*>();
            for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                rows.emplace_back(list->topLevelItem(i)->text(0).toStdString(),
                                  list->topLevelItem(i)->text(1).toStdString());
            table->reject();
            closer.stop();
        }
    });
    closer.start(10);
    Click(1044);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"  1", "   0.25600"}, {"  2", "   0.51200"}, {"  3", "   0.12800"}};
    EXPECT_EQ(rows, expected);

    // A count that comes after the series is shown but not kept.
    Update(CMD_STOPWATCH_TIME_1, 60000);
    // 60000 * 256 / 6000000 = 2.56 s reaches the indicator, while the stored results and the
    // maximum stay as the series left them.
    EXPECT_EQ(m_wnd->m_pScreenTime->GetText().toStdString(), "  2.560 с");
    EXPECT_DOUBLE_EQ(m_wnd->m_dResults[0], 0.256);
    EXPECT_EQ(Text(1033), "0.5120");
}

// Run n gets the count 100 * n, so the shortest is 100 * 256 / 6000000 = 0.0043 s and the longest,
// run 60 at index 59, is 0.256 s. The pause tick after the last run must not post a 61st start.
TEST_F(MSecTest, EveryRunOfALongSeriesIsKept)
{
    m_wnd->SetDlgItemText(1040, QStringLiteral("60"));
    Click(1053);
    for (int run = 1; run <= 60; ++run) {
        Update(CMD_STOPWATCH_TIME_1, 100 * run);
        Tick(2);
    }
    EXPECT_EQ(m_frame.Take().size(), 60u);  // one start for each run
    EXPECT_EQ(m_wnd->m_nRun, 0);
    EXPECT_DOUBLE_EQ(m_wnd->m_dResults[59], 6000 * 256 / 6000000.0);
    EXPECT_EQ(Text(1033), "0.2560");  // the sixtieth run is the longest
    EXPECT_EQ(Text(1031), "0.0043");
    // Stop in the pause ends the series at the pause's end; no run starts.
    m_wnd->SetDlgItemText(1040, QStringLiteral("3"));
    Click(1053);
    Update(CMD_STOPWATCH_TIME_1, 100);
    Click(1028);
    Tick(2);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{Start()});
    EXPECT_EQ(m_wnd->m_nRun, 0);
}

// The wait time is 10 s here, counted from the click: nothing happens at 9999 ms and the message
// comes at 10000, even where the start is first noticed by the tick at 9999. In mode 0 the started
// flag decides which contact is named; in mode 1 it is the stop contact. Combo index 2 reads as
// D3.
TEST_F(MSecTest, WaitTimeRunsOut)
{
    struct Case {
        int mode;
        int started;
        int startBy;  // combo index
        int stopBy;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 2, 4, "\"Стартовый\" контакт D3 не изменил своего сотояния."},
        {0, 1, 2, 4, "\"Стоповый\" контакт D5 не изменил своего сотояния.\r\n"
                     "Проверьте правильность подключения или увеличте время воздействия."},
        {1, 0, 1, 7, "\"Стоповый\" контакт D8 не изменил своего сотояния.\r\n"
                     "Проверьте правильность подключения или увеличте время воздействия."},
    };
    for (const Case& c : cases) {
        // The answerer must be in place before the wait runs out, since it answers the message box
        // that the tick opens.
        plat::TestAnswerer answerer({plat::IDOK});
        Choose(1045, c.mode, true);
        Choose(1046, c.startBy);
        Choose(1047, c.stopBy);
        m_frame.Take();
        Click(1053);
        m_wnd->m_bStarted = c.started;
        m_clock.Advance(9999);
        Tick();
        EXPECT_TRUE(answerer.Texts().empty());
        m_clock.Advance(1);
        Tick();
        ASSERT_EQ(answerer.Texts().size(), 1u);
        EXPECT_EQ(answerer.Texts()[0], c.text);
        const std::vector<Posted> posted = m_frame.Take();
        // The start comes first and the switch-off second; posts after these two are allowed and
        // not compared.
        ASSERT_GE(posted.size(), 2u);
        EXPECT_EQ(posted[1], W(CMD_OFF, 0));
        EXPECT_EQ(m_wnd->m_nRun, 0);
        EXPECT_TRUE(m_wnd->GetDlgItem(1053)->isEnabled());
    }
}

TEST_F(MSecTest, ContactOutputsOfModeOne)
{
    Choose(1046, 5);  // D6
    Choose(1045, 1, true);
    // The new mode brings a shorter list, so the former index 5 cannot stay and the choice falls
    // back to the first output.
    EXPECT_EQ(m_wnd->m_nStartBy, 0);  // K1
    auto* startBy = m_wnd->Item<QComboBox>(1046);
    ASSERT_EQ(startBy->count(), 2);
    EXPECT_EQ(startBy->itemText(1).toStdString(), "K2");
    // The start contact shows 0 (closed): its output goes on.
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{R(CMD_OUTPUT_ON, 0)});

    Choose(1046, 1);  // K2
    ContactClick(m_wnd->m_ContactStart);
    ContactClick(m_wnd->m_ContactStop);
    // Outputs are numbered from 0, so K2 is 1. Opening the start contact switches it off, while
    // the choice of K2 and the click on the stop contact post nothing.
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{R(CMD_OUTPUT_OFF, 1)});

    // The frame's echo marks the start contact only for the chosen output (low 16 bits).
    struct Case {
        int code;
        long lParam;
        short shown;
    };
    // The cases build on each other. Code 0x10001 has 1 in its low 16 bits, so it means K2 and
    // opens the contact; the switch-off of output 0 concerns K1 and leaves the picture closed. The
    // last case closes it again.
    const Case cases[] = {{CMD_OUTPUT_ON, 1, 0}, {CMD_OUTPUT_OFF, 0, 0}, {CMD_OUTPUT_OFF, 0x10001, 1},
                          {CMD_ALL_METERS_ON, 1, 0}};
    for (const Case& c : cases) {
        Update(c.code, c.lParam);
        EXPECT_EQ(m_wnd->m_ContactStart.GetOnOffContact(), c.shown) << c.code << " " << c.lParam;
    }
    EXPECT_EQ(m_wnd->m_bProcessSeen, 1);

    // Back in mode 0 both outputs go off, and the contacts switch nothing.
    Choose(1045, 0, true);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{R(CMD_OUTPUT_OFF, 0), R(CMD_OUTPUT_OFF, 1)}));
    ContactClick(m_wnd->m_ContactStart);
    Update(CMD_OUTPUT_OFF, 0);
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(m_wnd->m_ContactStart.GetOnOffContact(), 1);
}

// Follows the window's settings into the request record, then checks the on and off codes and the
// two steps of closing. The starts (7), pause (0.5), wait (3) and stop index (6, for D7) have
// different values, so a swap among them would show.
TEST_F(MSecTest, RequestRecordCodesEscAndClosing)
{
    m_wnd->m_nAux4 = 4;
    m_wnd->m_nAux9 = 9;
    m_wnd->m_dGenFreq = 50000;
    m_wnd->m_dGenLevel = 2.5;
    Choose(1045, 1, true);
    Choose(1046, 1);
    Choose(1047, 6);
    m_wnd->SetDlgItemText(1040, QStringLiteral("7"));
    m_wnd->SetDlgItemText(1021, QStringLiteral("0.5"));
    m_wnd->SetDlgItemText(1022, QStringLiteral("3"));
    ContactClick(m_wnd->m_ContactStop);  // the stop contact open
    m_frame.Take();
    Click(1053);
    const halvorsk::tagMSEC_W& r = m_rec.msec;
    EXPECT_EQ(r.m_nAux2, 7);
    EXPECT_EQ(r.m_nAux3, 1);
    EXPECT_DOUBLE_EQ(r.m_dAux1, 0.5);
    EXPECT_EQ(r.m_nAux4, 4);
    EXPECT_EQ(r.m_nAux6, 6);
    EXPECT_EQ(r.m_nAux7, 1);
    EXPECT_DOUBLE_EQ(r.m_dAux2, 3.0);
    EXPECT_EQ(r.m_nAux9, 9);
    EXPECT_EQ(r.m_nAux10, 0);
    EXPECT_EQ(r.m_nAux11, 1);
    EXPECT_DOUBLE_EQ(r.m_dAux3, 50000);
    EXPECT_DOUBLE_EQ(r.m_dAux5, 2.5);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{Start()});

    // CMD_ON is repeated so that each of the two switch-off codes starts from the on state.
    for (auto [code, on] : {std::pair{CMD_ON, 1}, std::pair{CMD_OFF, 0}, std::pair{CMD_ON, 1},
                            std::pair{CMD_OFF_BY_HOST, 0}}) {
        Update(code, 0);
        EXPECT_EQ(m_wnd->m_bOn, on) << code;
    }
    Update(CMD_ON, 0);
    m_wnd->SendMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    EXPECT_EQ(m_wnd->m_bOn, 0);

    // Esc stops the run's display and asks the frame to close the window.
    m_wnd->close();
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{W(CMD_OPEN_WINDOW, 0)});
    EXPECT_EQ(m_wnd->m_bMeasuring, 0);
    EXPECT_TRUE(m_wnd->HasWindow());
    m_wnd->plat::CDialog::DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{R(CMD_OUTPUT_OFF, 0), R(CMD_OUTPUT_OFF, 1), W(CMD_OFF, CMD_OFF)}));
    EXPECT_EQ(m_wnd->m_nContactStop, 1);
    // Reopened, the contacts show what they showed.
    ASSERT_EQ(m_wnd->Create(), 1);
    EXPECT_EQ(m_wnd->m_ContactStop.GetOnOffContact(), 1);
    EXPECT_EQ(m_wnd->m_ContactStart.geometry(), m_wnd->GetItemRect(1050).ToQRect());
}

// One run of two is finished, so the picture shows a series waiting in its pause. The check is
// that the saved file loads as an image, not what it looks like.
TEST_F(MSecTest, Picture)
{
    Choose(1045, 1, true);
    m_wnd->SetDlgItemText(1040, QStringLiteral("2"));
    Click(1053);
    Update(CMD_STOPWATCH_TIME_1, 5430);
    const std::string path = instrtest::SaveShot(*m_wnd, "msec_series");
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

}  // namespace
}  // namespace corvinel
