// The check page kit on the manual clock and a recording frame: the commands' values, the waits
// and the busy flag, the page timer and its busy indicator, the range step, the switching off,
// the readings and requests in the records, the placing over placeholders, the interpolation
// and the current point's colours.
#include "CheckPageKit.h"

#include "Contact.h"
#include "GraphWnd.h"
#include "LinearInterpolate.h"
#include "PageTimerRule.h"
#include "PointColours.h"
#include "RecordingPageFrame.h"
#include "RowWalk.h"
#include "ZemilMessages.h"
#include "platform/dialog.h"
#include "platform/dialogtemplate.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using pagetest::Sent;
using plat::DialogControl;

constexpr int kSpin = 1060;
constexpr int kContactPlace = 1034;
constexpr int kGraphPlace = 1100;

class KitPage : public plat::CDialog {
public:
    KitPage() : plat::CDialog(179) {}

protected:
    void BuildTemplate() override
    {
        // The contact label and the graph frame only mark rectangles for the windows laid over
        // them; edits 999 and 1000 are the two cells that the colour test paints.
        plat::BuildDialogTemplate(*this, {300, 200,
                                          {{DialogControl::label, kSpin, {4, 4, 10, 8}, "|"},
                                           {DialogControl::label, kContactPlace, {20, 30, 24, 14}, "contact"},
                                           {DialogControl::frame, kGraphPlace, {60, 30, 200, 120}},
                                           {DialogControl::edit, 999, {4, 160, 40, 12}},
                                           {DialogControl::edit, 1000, {50, 160, 40, 12}}}});
    }
};

class PageKitTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The controls exist only once the dialog is created, and the kit works on them through
        // the page.
        ASSERT_TRUE(m_page.CreateModeless("KitPage"));
        m_kit.m_pFrame = &m_frame;
    }

    pagetest::RecordingPageFrame m_frame;
    KitPage m_page;
    // Declared last because it keeps to the page and the frame above, which have to outlive it.
    CCheckPageKit m_kit{m_page, m_frame.m_host};
};

TEST_F(PageKitTest, CommandsCarryLevelsInMillivoltsAndFrequenciesInCentihertzTruncated)
{
    // Truncation is toward zero: 80.9999 mV becomes 80 and -1.9 mV becomes -1, where rounding down
    // would give -2. In the same way 24000.129 Hz is 2400012.9 hundredths and goes out as 2400012.
    // A plain integer such as range 3 passes unchanged.
    m_kit.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{0.0809999});
    m_kit.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{-0.0019});
    m_kit.SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{455000.0});
    m_kit.SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{24000.129});
    m_kit.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 3);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_SET_LEVEL_HF, 80},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, -1},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 45500000},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 2400012},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 3}}));
    // With no frame set a command is dropped, so a kit may be used before it has one.
    m_kit.m_pFrame = nullptr;
    m_kit.SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    EXPECT_TRUE(m_frame.Take().empty());
}

TEST_F(PageKitTest, AWaitPassesOnTheClockAndTellsWhetherAStopClearedTheBusyFlag)
{
    // The wait reports whether this flag is still set at its end, so it has to be 1 beforehand or
    // the result would read as a stop.
    m_kit.m_bBusy = 1;
    const int64_t start = m_frame.m_clock.Now();
    EXPECT_TRUE(m_kit.WaitStillBusy(0.4));
    EXPECT_GE(m_frame.m_clock.Now() - start, 400);
    EXPECT_LE(m_frame.m_clock.Now() - start, 402);

    // A click handled inside the wait, as "Стоп" is.
    QMetaObject::invokeMethod(&m_page, [this] { m_kit.m_bBusy = 0; }, Qt::QueuedConnection);
    // The queued call can't run before the wait handles events, so the flag is still 1 on entry
    // and is cleared during the wait.
    EXPECT_FALSE(m_kit.WaitStillBusy(2.0));
}

TEST_F(PageKitTest, ThePageTimersTicksTurnTheIndicatorByEitherWrap)
{
    struct Case {
        CCheckPageKit::SpinWrap wrap;
        std::vector<std::string> shown;
    };
    // Under pastFour the cycle is five ticks long and shows the bar on the first and the fifth,
    // hence twice running at the wrap. Under modFour it is four ticks and the bar comes once in
    // each.
    const Case cases[] = {
        {CCheckPageKit::SpinWrap::pastFour, {"|", "\\", "--", "/", "|", "|", "\\"}},
        {CCheckPageKit::SpinWrap::modFour, {"|", "\\", "--", "/", "|", "\\", "--"}},
    };
    for (const Case& c : cases) {
        // A new kit for each case starts the count from its beginning.
        CCheckPageKit kit(m_page, m_frame.m_host, c.wrap);
        ASSERT_TRUE(kit.StartPageTimer(100));
        EXPECT_EQ(kit.m_nTimerId, CCheckPageKit::kPageTimer);
        std::vector<std::string> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            // Passing the timer's id stands for its tick; no real time has to go by.
            EXPECT_TRUE(kit.TurnSpinner(kit.m_nTimerId, kSpin));
            shown.push_back(m_page.GetDlgItemText(kSpin).toStdString());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(kit.TurnSpinner(7, kSpin));  // another timer's tick
        kit.KillPageTimer();
        // After the timer is killed even its own id is refused, so a tick that was still queued at
        // that moment does not count.
        EXPECT_FALSE(kit.TurnSpinner(CCheckPageKit::kPageTimer, kSpin));
    }
}

TEST_F(PageKitTest, ARangeStepSetsTheNewRangeAndSettlesTwoSeconds)
{
    // On range 3 a reading of 0.5 V is left alone, with no command sent, while 0.004 V is too
    // small and steps down by one, to range 2.
    m_frame.m_pribor.m_HMult.m_nRangeU = 3;
    EXPECT_FALSE(m_kit.AutoRange(UM_HFMULT, 0.5, CMD_READ_U));
    EXPECT_TRUE(m_frame.Take().empty());

    const int64_t start = m_frame.m_clock.Now();
    EXPECT_TRUE(m_kit.AutoRange(UM_HFMULT, 0.004, CMD_READ_U));
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_SET_RANGE_U, 2}}));
    EXPECT_GE(m_frame.m_clock.Now() - start, 2000);

    // A current steps the ammeter's own range: up past 1.1 of range 1's 0.1 A.
    m_frame.m_pribor.m_HMult.m_nRangeI = 1;
    // The limit is 1.1 · 0.1 = 0.11 A: 0.105 A is over the nominal range but stays, 0.12 A goes
    // up. The voltage range still stands at 3, so a mix-up of the two would show in the command
    // sent.
    EXPECT_FALSE(m_kit.AutoRange(UM_HFMULT, 0.105, CMD_READ_I));
    EXPECT_TRUE(m_kit.AutoRange(UM_HFMULT, 0.12, CMD_READ_I));
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_SET_RANGE_I, 2}}));
}

TEST_F(PageKitTest, ARowWalkRetunesEachNextRowAndSettlesUntilItPassesTheLast)
{
    CRowWalk walk(m_kit, {3, 1});
    walk.Start();
    // The kit keeps the point, counted from 1, and the walk derives its row from it, counted from
    // 0.
    EXPECT_EQ(m_kit.m_nPoint, 1);
    EXPECT_EQ(walk.Row(), 0);
    std::vector<int> retuned;
    const auto retune = [&](int row) { retuned.push_back(row); };
    // Advance tells a finished settling from a stop by this flag, so it has to be set before the
    // first step.
    m_kit.m_bBusy = 1;
    const int64_t start = m_frame.m_clock.Now();
    EXPECT_EQ(walk.Advance(retune, 1.5), CRowWalk::Next::retuned);
    EXPECT_GE(m_frame.m_clock.Now() - start, 1500);
    EXPECT_EQ(walk.Advance(retune, 1.5), CRowWalk::Next::retuned);
    EXPECT_EQ(walk.Advance(retune, 1.5), CRowWalk::Next::pastLast);
    // Row 0 is not passed to the callback, so whoever starts a walk tunes the first row. The third
    // Advance moves the point to 4, past the three rows, and returns without retuning.
    EXPECT_EQ(retuned, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_kit.m_nPoint, 4);

    // A stop while the instruments settle ends the tick.
    walk.Start();
    EXPECT_EQ(walk.Advance([&](int) { m_kit.m_bBusy = 0; }, 0.5), CRowWalk::Next::stopped);
}

TEST_F(PageKitTest, SwitchingOffSendsEveryPartOffAndTheRelaysZero)
{
    m_kit.SwitchOff({UM_HFMULT, UM_HFGEN, UM_RELAYS});
    // The order of the list is the order of sending. The instruments get CMD_OFF as the value too,
    // but the relays get 0.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF},
                                                 {UM_HFGEN, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OFF, 0}}));
}

TEST_F(PageKitTest, ReadingsAndRequestsSitAtTheirPlacesInTheRecords)
{
    m_frame.m_setup.m_nTizm[2] = 4688;
    m_frame.m_setup.m_nTizm[3] = 23438;
    m_frame.m_pribor.m_HMult.m_dU = -9999.0;
    m_frame.m_pribor.m_DigInOut.m_nInputs = 0b10;
    m_frame.m_pribor.m_SelV.m_dU = 0.25;
    m_frame.m_pribor.m_SelV.m_nRange = 5;
    // The fixed byte offsets below pin the layout of the record: a field added or resized ahead of
    // one of them would shift it and fail here.
    const char* base = reinterpret_cast<const char*>(&m_frame.m_pribor);
    m_frame.m_pribor.m_MSec.m_nAux12 = 1;
    m_frame.m_pribor.m_MSec.m_nAux18 = 23437;

    CPageRecords& r = m_kit.Records();
    EXPECT_EQ(r.MeasureTimeCode(2), 4688);
    // A negative voltage is handed on as it stands, neither clamped nor turned into 0.
    EXPECT_LT(r.HfVoltage(), 0.0);
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(base + 400), r.Inputs());
    EXPECT_EQ(r.Inputs(), 0b10u);
    EXPECT_EQ(*reinterpret_cast<const double*>(base + 256), r.SelVLevel());
    EXPECT_EQ(r.MeterRange(UM_SELV), 5);
    // The relays have no range, and asking for one gives 0.
    EXPECT_EQ(r.MeterRange(UM_RELAYS), 0);
    EXPECT_EQ(*reinterpret_cast<const int*>(base + 528), r.StopwatchStarted());
    EXPECT_EQ(*reinterpret_cast<const int*>(base + 568), r.StopwatchCount());

    const char* selv = static_cast<const char*>(r.RequestSelV(5, 0, 24000.0, r.MeasureTimeCode(3)));
    // The request is written into the frame's own record and its address returned, so a later
    // request overwrites the earlier one.
    EXPECT_EQ(static_cast<const void*>(selv), &m_frame.m_selv);
    EXPECT_EQ(*reinterpret_cast<const int*>(selv + 0), 5);
    EXPECT_EQ(*reinterpret_cast<const int*>(selv + 8), 0);
    EXPECT_EQ(*reinterpret_cast<const double*>(selv + 40), 24000.0);
    EXPECT_EQ(*reinterpret_cast<const int*>(selv + 72), 23438);

    CStopwatchRequest request;
    request.nStartMode = 1;
    request.nStopInput = 0;
    request.dActionTime = 60.0;
    request.dGenLevel = 15.0;
    const char* msec = static_cast<const char*>(r.RequestStopwatch(request));
    // Only four fields were set above, but the whole block is checked, including the values that
    // the request supplies by itself, such as 50.0 at 64 and 100000.0 at 72.
    const int ints[][2] = {{8, 1}, {12, 1}, {24, 1}, {28, 1}, {32, 0}, {36, 0}, {48, 2}, {52, 2}, {56, 0}, {60, 0}};
    for (const auto& [offset, value] : ints)
        EXPECT_EQ(*reinterpret_cast<const int*>(msec + offset), value) << offset;
    const double doubles[][2] = {{16, 0.0}, {40, 60.0}, {64, 50.0}, {72, 100000.0}, {80, 15.0}};
    for (const auto& [offset, value] : doubles)
        EXPECT_EQ(*reinterpret_cast<const double*>(msec + int(offset)), value) << offset;
}

TEST_F(PageKitTest, TimerPeriodsFollowTheirRules)
{
    m_frame.m_setup.m_nTizm[2] = 4688;   // 200 ms
    m_frame.m_setup.m_nTizm[3] = 23438;  // 1000 ms
    struct Case {
        CPageTimerRule rule;
        unsigned ms;
    };
    // The first argument and those after the factor pick measure times; the longest of them times
    // the factor is the period. Times 2 and 3 are 200 and 1000 ms, so (2, 1.0, 3) and (3, 1.0, 2)
    // both give 1000, and a factor of 0.5 gives 500. A fixed period ignores the records.
    const Case cases[] = {
        {CPageTimerRule::MeasureTime(2, 0.5), 100},   {CPageTimerRule::MeasureTime(2, 1.0), 200},
        {CPageTimerRule::MeasureTime(2, 2.0), 400},   {CPageTimerRule::MeasureTime(2, 1.0, 3), 1000},
        {CPageTimerRule::MeasureTime(3, 1.0, 2), 1000}, {CPageTimerRule::Fixed(100), 100},
        {CPageTimerRule::Fixed(1), 1},                 {CPageTimerRule::Fixed(250), 250},
        {CPageTimerRule::MeasureTime(1, 0.5, 2, 3), 500}, {CPageTimerRule::MeasureTime(3, 0.5, 1, 2), 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.Period(m_kit.Records()), c.ms);
}

TEST_F(PageKitTest, IndicatorsAndGraphsCoverTheirPlaceholders)
{
    // The local windows become children of the page but are destroyed first, at the end of the
    // test, and so leave it before it could delete them.
    contact::CContact contact;
    EXPECT_TRUE(m_kit.CreateContactOverControl(&contact, kContactPlace));
    EXPECT_EQ(contact.parentWidget(), &m_page);
    EXPECT_EQ(contact.GetDlgCtrlID(), 0u);
    EXPECT_TRUE(contact.isEnabled());
    EXPECT_FALSE(contact.isHidden());
    const plat::CRect place = m_page.GetItemRect(kContactPlace);
    EXPECT_EQ(contact.geometry(), QRect(place.left, place.top, place.right - place.left, place.bottom - place.top));

    graph::CGraphWnd shown, hidden;
    EXPECT_TRUE(m_kit.CreateGraphOverControl(&shown, kGraphPlace));
    EXPECT_TRUE(m_kit.CreateHiddenGraphOverControl(&hidden, kGraphPlace));
    EXPECT_FALSE(shown.isHidden());
    EXPECT_TRUE(hidden.isHidden());
    EXPECT_EQ(hidden.geometry(), shown.geometry());
    const plat::CRect graphPlace = m_page.GetItemRect(kGraphPlace);
    // Just the corner is compared, not the size.
    EXPECT_EQ(shown.geometry().topLeft(), QPoint(graphPlace.left, graphPlace.top));

    contact::CContact stray;
    // With no such control the result is false, yet the window has been created and is visible on
    // the page: false does not mean that there is nothing there.
    EXPECT_FALSE(m_kit.CreateContactOverControl(&stray, 4242));
    EXPECT_EQ(stray.parentWidget(), &m_page);
    EXPECT_FALSE(stray.isHidden());
}

TEST_F(PageKitTest, TheCurrentPointsCellIsWhiteOnBlueAndTheOthersOnTheButtonFace)
{
    CPointColours colours;
    // The values keep red in the lowest byte, so 0xFF0000 is blue and 0x0000FF red, the reverse of
    // the usual web notation.
    EXPECT_EQ(colours.m_crCell[CPointColours::blue], 0xFF0000u);
    EXPECT_EQ(colours.m_crCell[CPointColours::green], 0x007F00u);
    EXPECT_EQ(colours.m_crCell[CPointColours::red], 0x0000FFu);
    const std::vector<QWidget*> cells = {m_page.GetDlgItem(999), m_page.GetDlgItem(1000)};
    colours.Paint(cells, 1);
    EXPECT_EQ(cells[1]->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(cells[1]->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(plat::FromQColor(cells[0]->palette().color(QPalette::Base)), colours.m_crCell[CPointColours::face]);
    EXPECT_EQ(cells[0]->palette().color(QPalette::Text), QColor(0, 0, 0));
    // An index of -1 means no current point: the cell goes back to the default palette's
    // background, not to the button face that the other cells have while one is current.
    colours.Paint(cells, -1);
    EXPECT_EQ(cells[1]->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
}

TEST(LinearInterpolate, TheLineThroughTwoPointsEitherWayAndNoValueWhenItIsFlat)
{
    double x = 2, y = 0, x1 = 1, y1 = 10, x2 = 3, y2 = 30;
    // Each point is passed with y before x. The last argument chooses the unknown: 0 finds y, here
    // 10 + (2 - 1) · 20 / 2 = 20, and 1 finds x. The result is both returned and stored through
    // the pointer.
    EXPECT_DOUBLE_EQ(LinearInterpolate(&x, &y, &y1, &x1, &y2, &x2, 0), 20.0);
    EXPECT_DOUBLE_EQ(y, 20.0);
    x = 0;
    y = 20;
    EXPECT_DOUBLE_EQ(LinearInterpolate(&x, &y, &y1, &x1, &y2, &x2, 1), 2.0);
    EXPECT_DOUBLE_EQ(x, 2.0);

    double same = 1;
    y = 7;
    // Equal x values leave no slope to find y from, and equal y values none to find x from. Either
    // way the result is NaN and the caller's variable keeps its old value.
    EXPECT_TRUE(std::isnan(LinearInterpolate(&x, &y, &y1, &x1, &y2, &same, 0)));
    EXPECT_EQ(y, 7.0);
    double flat = 10;
    EXPECT_TRUE(std::isnan(LinearInterpolate(&x, &y, &y1, &x1, &flat, &x2, 1)));
    EXPECT_EQ(x, 2.0);

    EXPECT_EQ(FormatResult("%0.3f", 1.37), "1.370");
    // A division by zero upstream therefore shows as the "undefined" text and not as a number.
    EXPECT_EQ(FormatResult("%0.3f", std::numeric_limits<double>::infinity()), "не опр.");
    EXPECT_EQ(FormatResult("%0.3f", std::nan("")), "не опр.");
}

}  // namespace
