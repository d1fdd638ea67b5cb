// The receiver sensitivity page in a sheet over a recording frame on the manual clock, with a
// scripted device whose D1 and D2 close at given generator levels and a multimeter that reads
// the generator's level: the start commands, the search and its results, the refusals and
// their messages, a stop inside a wait, the close while running, the first activation's
// cells, and pictures of the page during and after a run.
#include "PageProv102.h"

#include "CommandValue.h"
#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace page_prov102_test {

using morvane::CPageProv102;
using pagetest::Sent;

// Drives the page through a closed loop without hardware. A command the page sends reaches the
// fixture's Answer, which keeps the generator's level and writes the inputs and the multimeter's
// reading into the frame's instrument; the page's next tick acts on them. Tests call Open first,
// start with command 1059, then call the timer handler themselves, so a run takes no real time.
// They judge it by the recorded messages, the page's cells and controls, and the message boxes.
// The recorder's Take also empties it, so a test takes away earlier messages before the part it
// checks.
class TestPage : public Testable<CPageProv102> {
public:
    using Testable::Testable;
    using CPageProv102::OnDestroy;
};

// The page starts with a frequency of 455 kHz in cell 0 and "не изм." in the four result cells; a
// test that needs other cells sets them before Open, since the first activation already works on
// them.
class PageProv102Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 4688;  // 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        m_pPage = Made<TestPage>();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка чувствительности приемника"), &m_frame);
        Page().m_strCell[0] = "455";
        for (int i = 1; i < 5; ++i)
            Page().m_strCell[size_t(i)] = "не изм.";
    }

    TestPage& Page() const { return *m_pPage; }
    plat::CPropertySheet& Sheet() { return *m_pSheet; }

    void Open()
    {
        Sheet().AddPage(m_pPage.get());
        ASSERT_TRUE(Sheet().CreateModeless("CSheetProv10"));
        // Drops whatever opening the sheet sent, so that a test's first Take begins with its own
        // commands.
        m_frame.Take();
    }

    // The device: D1 and D2 close at their levels (mV as the generator is set), the multimeter
    // reads the generator's level.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_level = LevelOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_OFF)
            m_level = 0.0;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = int(Inputs());
        // While m_noReadings is above zero a read uses one up and gives -9999, which the page must
        // take as no value; after that the reading is the generator's level.
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = m_noReadings > 0 && m_noReadings-- ? -9999.0 : m_level;
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
        // The hook runs after the device has answered, so a test's hook sees the new level, inputs
        // and reading.
        if (onSent)
            onSent(s);
    }
    uint32_t Inputs() const
    {
        // The tolerance is for levels built up in small steps: a sum meant to be 0.123 may come
        // out a hair below it in binary, and the contact would then close one step late.
        const bool d1 = m_level >= m_trip[0] - 1e-9;
        const bool d2 = m_level >= m_trip[1] - 1e-9;
        // Bit 0 is D1 and bit 1 is D2. With the default levels 0.123 V gives 1 and 0.2 V gives 3.
        return (d1 != m_restD1 ? 1u : 0u) | (d2 ? 2u : 0u);
    }

    // Ticks until the page stops (or the limit).
    int RunToEnd(int limit = 5000)
    {
        int ticks = 0;
        // The limit keeps a page that never stops from hanging the test. The loop does not fail by
        // itself, so tests check IsRunning or the results afterwards.
        while (Page().IsRunning() && ticks++ < limit)
            Page().OnTimer(Page().m_nTimerId);
        return ticks;
    }
    // The levels in the order they were set, which is the path of the search; the final switch-off
    // is another command and does not appear here.
    std::vector<double> GeneratorLevels(const std::vector<Sent>& sent) const
    {
        std::vector<double> levels;
        for (const Sent& s : sent)
            if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
                levels.push_back(LevelOfParam(s.value));
        return levels;
    }
    // Cells 1 to 4: the two trip voltages, their ratio and the ratio in decibels.
    std::vector<std::string> Results()
    {
        return {Page().m_strCell.begin() + 1, Page().m_strCell.begin() + 5};
    }

    // Declared before the sheet, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the page outlives the sheet.
    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_level = 0.0;
    double m_trip[2] = {0.123, 0.2};
    int m_noReadings = 0;  // reads the multimeter answers without a value
    bool m_restD1 = false;  // D1 rests closed (and opens at its level)
    std::function<void(const Sent&)> onSent;
};

TEST_F(PageProv102Test, StartSwitchesTheInstrumentsOnInOrderAndWaitsTwoMeasurementTimes)
{
    Open();
    EXPECT_EQ(Page().m_rule.timer.Period(Page().Records()), 100u);
    const int64_t before = m_frame.m_clock.Now();
    Page().SendCommand(1059);
    // The whole list is compared, so an added or moved command fails here. The frequency goes out
    // in hundredths of a hertz, 455 kHz as 45500000, and the first level in millivolts, 80 for
    // 0.08 V.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0},
                                                 {UM_HFMULT, CMD_ON, 4688},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFGEN, CMD_ON, 4688},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 45500000},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 80}}));
    // Two waits of 4688 counts of 256 / 6000 ms come to about 400.04 ms; the upper bound leaves
    // room for rounding up to whole milliseconds.
    EXPECT_GE(m_frame.m_clock.Now() - before, 400);
    EXPECT_LE(m_frame.m_clock.Now() - before, 402);
    EXPECT_TRUE(Page().IsRunning());
    EXPECT_EQ(Page().m_bBusy, 0);
    EXPECT_EQ(Page().GetDlgItemText(1059), "Стоп");
    EXPECT_EQ(Results(), std::vector<std::string>(4, "не изм."));
    EXPECT_EQ(Page().GetDlgItemText(1065), "Ищем напряжение срабатывания, В");
    EXPECT_FALSE(Page().GetDlgItem(1077)->isEnabled());
    EXPECT_TRUE(Page().GetDlgItem(1057)->isEnabled() == false);  // point 1: nothing to go back to
    EXPECT_FALSE(Page().GetDlgItem(1058)->isEnabled());
}

TEST_F(PageProv102Test, ARunFindsBothTripsAndWritesTheReadingsRatioAndDecibels)
{
    Open();
    Page().SendCommand(1059);
    m_frame.Take();
    bool pictured = false;
    // Takes the picture in the middle of a tick, once the search for the second trip reads the
    // inputs; the flag keeps later reads from taking it again.
    onSent = [&](const Sent& s) {
        if (!pictured && Page().m_nPoint == 2 && s.code == CMD_READ_INPUTS) {
            pictured = zemiltest::SavePicture(Sheet(), "morvane_page102_running.png");
        }
    };
    RunToEnd();
    EXPECT_TRUE(pictured);
    const std::vector<Sent> sent = m_frame.Take();
    const std::vector<double> levels = GeneratorLevels(sent);
    // 0.01 V every second tick from 0.08 V; one step back and 0.001 V at the first trip.
    const std::vector<double> start = {0.09, 0.10, 0.11, 0.12, 0.13, 0.12, 0.121, 0.122, 0.123};
    // More levels must follow these, since the search goes on from the first trip to D2's.
    ASSERT_GT(levels.size(), start.size());
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_NEAR(levels[i], start[i], 1e-9) << i;
    // The ratio is 0.200 / 0.123 = 1.626, and 20 * log10(1.626) = 4.222 dB.
    EXPECT_EQ(Results(), (std::vector<std::string>{"0.123", "0.200", "1.626", "4.222"}));
    EXPECT_FALSE(Page().IsRunning());
    const std::vector<Sent> off(sent.end() - 3, sent.end());
    EXPECT_EQ(off, (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_RELAYS, CMD_OFF, 0}}));
    // Each reading came after five held ticks at the level it was taken at.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_HFMULT, CMD_READ_U, 4688}), 2);
    EXPECT_EQ(Page().GetDlgItemText(1059), "Старт");
    EXPECT_TRUE(Page().GetDlgItem(1077)->isEnabled());
    EXPECT_TRUE(zemiltest::SavePicture(Sheet(), "morvane_page102_done.png"));
}

TEST_F(PageProv102Test, WithTheLastJumperTheMultimeterStartsOnRange4AndTheFineStepIsTenMillivolts)
{
    m_trip[0] = 1.234;
    m_trip[1] = 1.5;
    Open();
    Page().CheckDlgButton(1077, 0);
    // The old jumper's button is cleared by the test itself, so that just one of them is checked
    // when the start command reads them.
    Page().CheckDlgButton(1081, 1);
    Page().SendCommand(1059);
    EXPECT_EQ(m_frame.Take()[2], (Sent{UM_HFMULT, CMD_SET_RANGE_U, 4}));
    RunToEnd();
    const std::vector<double> levels = GeneratorLevels(m_frame.Take());
    // Coarse steps are 0.1 V here: 1.3 V is the first past the trip at 1.234 V, the search goes
    // back to 1.2 V and climbs by 0.01 V.
    const std::vector<double> start = {0.9, 1.0, 1.1, 1.2, 1.3, 1.2, 1.21, 1.22, 1.23, 1.24};
    ASSERT_GT(levels.size(), start.size());
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_NEAR(levels[i], start[i], 1e-9) << i;
    // The result is the first fine level at or above the trip, 1.240 and not 1.234: the step sets
    // how close it gets.
    EXPECT_EQ(Page().m_strCell[1], "1.240");
}

TEST_F(PageProv102Test, RefusalsStopThePageWithTheirMessages)
{
    struct Case {
        const char* name;
        int variant;
        bool restD1;
        double trip;
        const char* cell0;
        std::string message;
    };
    // The first case selects НДЗ while D1 rests open, the second puts D1's trip at 9 V, beyond the
    // 2.250 V end of the range, and the third leaves the frequency at zero.
    const Case cases[] = {
        {"НДЗ with D1 off", 2, false, 0.123, "455",
         "Начальное состояние контактов D1 и(или) D2 отличаются от заданого\nПроверьте схему подключения"},
        {"no trip", 0, false, 9.0, "455",
         "Напряжение на выходе вышло за границы рабочего диапазона (0.080...2.250 В), \nпроверьте правильность подключения"},
        {"no frequency", 0, false, 0.123, "0", "Укажите рабочую частоту проверки в графе частота приема"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_restD1 = c.restD1;
        m_trip[0] = c.trip;
        Page().CheckDlgButton(1082 + c.variant, 1);
        // Clears the other two variants, as the cases share one open page and the previous choice
        // would otherwise remain; the command then tells the page of the change.
        for (int i = 0; i < 3; ++i)
            if (i != c.variant)
                Page().CheckDlgButton(1082 + i, 0);
        Page().SendCommand(1082 + c.variant);
        Page().SetDlgItemText(998, c.cell0);
        // Queued before the start, because the message box may come up inside the start command
        // itself as well as in a later tick.
        m_answerer.Answer(plat::IDOK, c.message);
        Page().SendCommand(1059);
        RunToEnd();
        EXPECT_FALSE(Page().IsRunning());
        EXPECT_EQ(Page().GetDlgItemText(1059), "Старт");
        ASSERT_FALSE(m_answerer.Texts().empty());
        EXPECT_EQ(m_answerer.Texts().back(), c.message);
        const std::vector<Sent> sent = m_frame.Take();
        ASSERT_GE(sent.size(), 3u);
        // The switch-off ends with the relays after a refusal too, whichever stage it came from.
        EXPECT_EQ(sent.back(), (Sent{UM_RELAYS, CMD_OFF, 0}));
        if (std::string(c.cell0) == "0") {
            EXPECT_EQ(QApplication::focusWidget(), Page().GetDlgItem(998));
        }
    }
}

TEST_F(PageProv102Test, StopInsideAWaitSwitchesOffAndTheTickRecordsNothing)
{
    Open();
    Page().SendCommand(1059);
    // The stop is posted, not called, because the hook runs inside the page's own send. It is
    // delivered when events are next processed, which puts it inside the wait that follows the
    // read command.
    onSent = [this](const Sent& s) {
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            QMetaObject::invokeMethod(m_pPage.get(), [this] { Page().SendCommand(1059); }, Qt::QueuedConnection);
    };
    RunToEnd();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(Page().m_strCell[1], "не изм.");
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(sent.back(), (Sent{UM_RELAYS, CMD_OFF, 0}));
    // The read is directly followed by the three switch-off messages, so the interrupted tick sent
    // nothing more after its wait ended.
    EXPECT_EQ(sent[sent.size() - 4], (Sent{UM_HFMULT, CMD_READ_U, 4688}));
    EXPECT_EQ(Page().m_strMeasured, "");
}

TEST_F(PageProv102Test, AMissingReadingEndsTheTickAndTheTripIsConfirmedAgain)
{
    m_noReadings = 1;
    Open();
    Page().SendCommand(1059);
    RunToEnd();
    const std::vector<Sent> sent = m_frame.Take();
    // One read without a value and one good read for each of the two trips. The results equal
    // those of an undisturbed run, so the lost reading does not move the search.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_HFMULT, CMD_READ_U, 4688}), 3);
    EXPECT_EQ(Results(), (std::vector<std::string>{"0.123", "0.200", "1.626", "4.222"}));
}

TEST_F(PageProv102Test, ClosingTheSheetWhileRunningLeavesTheGeneratorOff)
{
    Open();
    Page().SendCommand(1059);
    for (int i = 0; i < 6; ++i)
        Page().OnTimer(Page().m_nTimerId);
    ASSERT_GT(m_level, 0.0);
    // Leaves just the messages of the close to compare, so the three switch-offs must come once
    // and in this order.
    m_frame.Take();
    Sheet().DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF},
                                                 {UM_HFGEN, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OFF, 0}}));
    EXPECT_EQ(m_level, 0.0);
}

TEST_F(PageProv102Test, APageWithoutItsTimerStaysStopped)
{
    Open();
    // Without its window the page's timer cannot be made.
    Page().plat::Window::DestroyWindow();
    Page().SendCommand(1059);
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(Page().m_bBusy, 0);
    EXPECT_EQ(Page().m_nPoint, 0);
    EXPECT_EQ(Page().GetDlgItemText(1059), "Старт");
    EXPECT_TRUE(Page().GetDlgItem(1077)->isEnabled());
    // No instrument was switched on, so the timer has to be made before the first command goes
    // out; otherwise a failed start would leave them running.
    EXPECT_TRUE(m_frame.Take().empty());
}

TEST_F(PageProv102Test, TheFirstActivationFillsTheHeaderFrequencyAndTheDecibelsOfAStoredRatio)
{
    // The placeholder texts show what the activation replaces: T1 gives way to the header's
    // frequency, and T5 to the decibels of the stored ratio, 20 * log10(1.5) = 3.522.
    m_app->m_protocol.m_arrays[0].cells[9] = "455.5";
    Page().m_strCell[0] = "T1";
    Page().m_strCell[3] = "1.5";
    Page().m_strCell[4] = "T5";
    Open();
    // Shown with two decimals, and read back so by the page's first exchange.
    EXPECT_EQ(Page().GetDlgItemText(998), "455.50");
    EXPECT_EQ(Page().m_strCell[0], "455.50");
    EXPECT_EQ(Page().m_strCell[4], "3.522");
    EXPECT_EQ(Page().GetDlgItemText(1002), "3.522");
    EXPECT_EQ(Page().m_strCell[3], "1.5");  // the same frequency keeps the results

    // The frequency is compared as a number when the field loses focus: "455.5" equals the shown
    // "455.50" and keeps the results, while 455.6 makes them invalid and resets the four cells.
    Page().SetDlgItemText(998, "455.5");
    Page().SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(Page().m_strCell[3], "1.5");
    Page().SetDlgItemText(998, "455.6");
    Page().SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(Results(), std::vector<std::string>(4, "не изм."));
    // The field is in kilohertz and m_dFreq in hertz.
    EXPECT_DOUBLE_EQ(Page().m_dFreq, 455600.0);
}

}  // namespace page_prov102_test
