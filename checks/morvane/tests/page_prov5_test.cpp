// The power supply check's pages on the recording frame: the LF multimeter's start and its
// range by point, the steps, the highlight and the caption of the current point, the reading
// recorded, the reversed-polarity warning, the thresholds page's remarks, and the ripple page's
// millivolts and typed readings that hold the refresh.
#include "PageProv51.h"
#include "PageProv52.h"
#include "PageProv53.h"

#include "PointPageTestKit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

using morvane::CPageProv51;
using morvane::CPageProv52;
using morvane::CPageProv53;
using pagetest::Sent;

class PageProv51Test : public PageOnFrameTest<CPageProv51> {
protected:
    // The voltage the simulated LF multimeter answers with; the handler reads it at each request,
    // so a test changes it between ticks.
    double m_reading = 0.0;
};

TEST_F(PageProv51Test, StartSwitchesTheLfMultimeterOnAtPointOneWithoutWaiting)
{
    Open();
    const int64_t before = m_frame.m_clock.Now();
    Click(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1}}));
    // The clock moves only when something waits on it, so an unchanged time proves that Start does
    // not block.
    EXPECT_EQ(m_frame.m_clock.Now(), before);
    EXPECT_EQ(P().m_rule.timer.Period(P().Records()), 100u);
    // Points count from 1 on this page and 0 means stopped. Cell and control follow as point − 1
    // and 998 + point − 1.
    EXPECT_EQ(P().m_nPoint, 1);
    EXPECT_EQ(Text(1059), "Стоп");
    EXPECT_EQ(Text(1061), "Измерение \"5 В\", при ОП = 0,8 Uном, В");
    EXPECT_FALSE(Enabled(1057));
    EXPECT_TRUE(Enabled(1056));
    EXPECT_TRUE(Enabled(1058));
    EXPECT_EQ(Background(998), Blue());
    EXPECT_NE(Background(999), Blue());
}

// Points 5, 10 and 15 (the 100 V socket) on range 4, the others on 3, whichever button led there.
TEST_F(PageProv51Test, TheHundredVoltSocketIsReadOnRangeFourByBackAndNext)
{
    Open();
    Click(1059);
    // Discards the start's messages, so that each later Take holds what a single step has sent.
    m_frame.Take();
    std::vector<int> ranges;
    const auto range = [&] {
        const std::vector<Sent> sent = m_frame.Take();
        // A step must send the range command and nothing else. The -1 stands for a missing message
        // and keeps the list aligned with the points.
        EXPECT_EQ(sent.size(), 1u);
        ranges.push_back(sent.empty() ? -1 : int(sent.back().value));
    };
    for (int point = 2; point <= 15; ++point) {
        Click(1056);
        range();
    }
    EXPECT_EQ(P().m_nPoint, 15);
    EXPECT_FALSE(Enabled(1056));
    EXPECT_EQ(Text(1061), "Измерение \"100 В\", при ОП = 1,1 Uном, В");
    for (int point = 14; point >= 1; --point) {
        Click(1057);
        range();
    }
    EXPECT_FALSE(Enabled(1057));
    // The entries belong to points 2 to 15, so the fours stand for 5, 10 and 15. The way back
    // below covers 14 to 1 and meets only 10 and 5.
    const std::vector<int> up = {3, 3, 3, 4, 3, 3, 3, 3, 4, 3, 3, 3, 3, 4};
    std::vector<int> down = {3, 3, 3, 3, 4, 3, 3, 3, 3, 4, 3, 3, 3, 3};
    std::vector<int> expected = up;
    expected.insert(expected.end(), down.begin(), down.end());
    EXPECT_EQ(ranges, expected);
}

TEST_F(PageProv51Test, RecordStoresTheLastReadingOfThePointAndAReversedOneRaisesTheWarning)
{
    Open();
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            Pribor().m_LMult.m_dU = m_reading;
    };
    Click(1059);
    m_reading = 4.9876;
    // The press of 1058 stores what the last tick has measured, so each new reading needs a tick
    // before it can be recorded.
    P().Tick();
    EXPECT_EQ(P().m_strMeasured, "4.988");
    Click(1058);
    m_reading = 4.991;
    P().Tick();
    Click(1058);  // the second press keeps the second reading
    EXPECT_EQ(P().m_strCell[0], "4.991");
    Click(1056);
    // A reading this far below zero counts as reversed polarity: the shown value stays at the
    // previous point's 4.991 and the two warning fields appear.
    m_reading = -9999.0 * 1000;
    P().Tick();
    EXPECT_EQ(P().m_strMeasured, "4.991");
    EXPECT_TRUE(P().GetDlgItem(1177)->isVisibleTo(&P()));
    EXPECT_TRUE(P().GetDlgItem(1178)->isVisibleTo(&P()));
    EXPECT_EQ(P().GetDlgItem(1177)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(P().GetDlgItem(1177)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_TRUE(Picture("morvane_page51_polarity.png"));
    Click(1058);
    // Recording under the warning writes "не изм." and not the 4.991 still on show. Cell 2, which
    // was never recorded, is seen to be empty further down, so this text comes from the press.
    EXPECT_EQ(P().m_strCell[1], "не изм.");
    // A normal reading takes the warning away by itself on the next tick.
    m_reading = 17.9;
    P().Tick();
    EXPECT_FALSE(P().GetDlgItem(1177)->isVisibleTo(&P()));
    Click(1058);
    EXPECT_EQ(Cells(0, 3), (std::vector<std::string>{"4.991", "17.900", ""}));
    // Six steps from point 2 lead to point 8, whose cell 7 is control 1005.
    for (int i = 0; i < 6; ++i)
        Click(1056);
    EXPECT_EQ(Text(1061), "Измерение \"24 В\", при ОП = Uном, В");
    EXPECT_EQ(Background(1005), Blue());
    EXPECT_TRUE(Picture("morvane_page51_point8.png"));

    m_frame.Take();
    Click(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(P().m_nPoint, 0);
    EXPECT_EQ(Text(1061), "");
    EXPECT_EQ(Text(1109), "");
    EXPECT_NE(Background(1005), Blue());
    for (int id : {1056, 1057, 1058})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(P().m_strCell[1], "17.900");  // Stop keeps what was recorded, and so does Start
    Click(1059);
    EXPECT_EQ(P().m_strCell[1], "17.900");
}

// The indicator goes through four signs and starts again, so the fifth tick shows the first sign
// once more.
TEST_F(PageProv51Test, TheBusyIndicatorTurnsOnEveryTickAndClosingSwitchesTheMeterOff)
{
    Open();
    Click(1059);
    std::string turns;
    for (int i = 0; i < 6; ++i) {
        P().Tick();
        turns += Text(1060) + " ";
    }
    EXPECT_EQ(turns, "| \\ -- / | \\ ");
    m_frame.Take();
    // The sheet is closed while the run is still on; the page has to switch the meter off itself,
    // as nobody has pressed Stop.
    Sheet().DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}}));
}

using PageProv52Test = PageOnFrameTest<CPageProv52>;

// Two points only, so a single step forward already disables 1056. The remarks are in cell 2,
// control 1000, and are locked from Start to Stop.
TEST_F(PageProv52Test, TheThresholdsAreReadOnRangeFourAndTheRemarksTypedOnlyWhileStopped)
{
    Open();
    EXPECT_TRUE(Enabled(1000));
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            Pribor().m_LMult.m_dU = 136.42;
    };
    Click(1059);
    EXPECT_EQ(m_frame.Sent_().at(1), (Sent{UM_LFMULT, CMD_SET_RANGE_U, 4}));
    EXPECT_FALSE(Enabled(1000));
    EXPECT_EQ(Text(1062), "порог откл. при снижении напряжения Uоткл, норма = 125 ... 145, В");
    P().Tick();
    Click(1058);
    Click(1056);
    EXPECT_FALSE(Enabled(1056));
    EXPECT_EQ(Text(1062), "порог вкл. при повышении напряжения Uвкл, норма = 135 ... 155, В");
    EXPECT_TRUE(Picture("morvane_page52_point2.png"));
    Click(1059);
    EXPECT_TRUE(Enabled(1000));
    P().SetDlgItemText(1000, "замечаний нет");
    // Setting the text does not store it; the page copies the edit into its cell on the
    // loss-of-focus notification.
    P().SendCommand(1000, plat::EN_KILLFOCUS);
    EXPECT_EQ(Cells(0, 3), (std::vector<std::string>{"136.420", "", "замечаний нет"}));
}

using PageProv53Test = PageOnFrameTest<CPageProv53>;

// Cells 0 to 4 take the measured ripple of the five points, 5 to 9 the typed outside readings of
// the same points, and cell 10 is a text that belongs to no point.
TEST_F(PageProv53Test, TheRippleIsReadInMillivoltsOnRangeTwoAndATypedReadingHoldsTheRefresh)
{
    P().m_strCell[10] = "В7-38";
    P().m_strCell[3] = "старое";
    Open();
    EXPECT_FALSE(Enabled(1008));  // as the dialog has it, until a run has started and stopped
    double volts = 0.0123;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            Pribor().m_HMult.m_dU = volts;
    };
    Click(1059);
    const std::vector<Sent> start = m_frame.Take();
    EXPECT_EQ(start, (std::vector<Sent>{{UM_HFMULT, CMD_ON, 4688},
                                        {UM_HFMULT, CMD_SET_RANGE_U, 2},
                                        {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                        {UM_HFMULT, CMD_ON, PART_FREQ_U}}));
    // Unlike the page of supply voltages, Start clears the old results here, including the
    // "старое" in cell 3, but leaves cell 10 alone.
    EXPECT_EQ(Cells(0, 10), std::vector<std::string>(10, "не изм."));
    EXPECT_EQ(P().m_strCell[10], "В7-38");
    EXPECT_FALSE(Enabled(1008));
    // Only the current point's outside reading can be edited: 1003 at point 1, 1004 at point 2.
    EXPECT_TRUE(Enabled(1003));
    EXPECT_FALSE(Enabled(1004));
    P().Tick();
    // The meter answers in volts and the page shows millivolts: 0.0123 V becomes 12.300.
    EXPECT_EQ(P().m_strMeasured, "12.300");
    Click(1058);
    EXPECT_EQ(P().m_strCell[0], "12.300");
    Click(1056);
    EXPECT_TRUE(m_frame.Take().size() == 1u);  // the tick's read only: no range by point
    EXPECT_TRUE(Enabled(1004));
    EXPECT_FALSE(Enabled(1003));

    // The focus in the outside reading holds the refresh until it leaves.
    auto* outside = P().Item<QLineEdit>(1004);
    QFocusEvent focusIn(QEvent::FocusIn);
    // The event is sent straight to the edit, so the test does not depend on the window really
    // having the keyboard focus.
    QApplication::sendEvent(outside, &focusIn);
    ASSERT_TRUE(P().IsEditing());
    volts = 0.0456;
    outside->setText("44");
    P().Tick();
    EXPECT_EQ(P().m_strMeasured, "12.300");
    // During editing the tick does not even ask the meter, so the new 0.0456 V stays unseen until
    // the focus has left.
    EXPECT_TRUE(m_frame.Take().empty());
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(outside, &focusOut);
    EXPECT_FALSE(P().IsEditing());
    // Leaving the edit stores its text in cell 6 and lets the next tick measure again.
    EXPECT_EQ(P().m_strCell[6], "44");
    P().Tick();
    EXPECT_EQ(P().m_strMeasured, "45.600");
    for (int i = 0; i < 3; ++i)
        Click(1056);
    EXPECT_FALSE(Enabled(1056));
    EXPECT_TRUE(Picture("morvane_page53_point5.png"));
    Click(1059);
    EXPECT_TRUE(Enabled(1008));
    // Point 5's outside reading is locked again by the stop, while the separate cell 10 becomes
    // editable.
    EXPECT_FALSE(Enabled(1007));
}

}  // namespace
