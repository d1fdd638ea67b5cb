// The frequency grid generator's pages on the recording frame: both meters set up at Start,
// sockets 1 and 2 read by the HF multimeter and socket 3 by the LF multimeter after its waits,
// the frequency formats, the captions, the steps, and the socket voltages of the second page.
#include "PageProv61.h"
#include "PageProv63.h"

#include "PointPageTestKit.h"

namespace {

using morvane::CPageProv61;
using morvane::CPageProv63;
using pagetest::Sent;

// The two meters answer with different voltages and frequencies, so each recorded value tells
// which of them was read.
class PageProv61Test : public PageOnFrameTest<CPageProv61> {
protected:
    void SetUp() override
    {
        PageOnFrameTest::SetUp();
        m_frame.onMessage = [this](const Sent& s) {
            if (s.message == UM_HFMULT && s.code == CMD_READ_U)
                Pribor().m_HMult.m_dU = 0.9123;
            // The extra digits test the formats: the HF frequency keeps one decimal (1024000.0),
            // the LF one three (1000.012).
            if (s.message == UM_HFMULT && s.code == CMD_READ_F_U)
                Pribor().m_HMult.m_dFreqU = 1024000.04;
            if (s.message == UM_LFMULT && s.code == CMD_READ_U)
                Pribor().m_LMult.m_dU = 2.3141;
            if (s.message == UM_LFMULT && s.code == CMD_READ_F_U)
                Pribor().m_LMult.m_dFreqU = 1000.0123;
        };
    }
};

TEST_F(PageProv61Test, SocketsOneAndTwoAreReadByTheHfMultimeterAndTheThirdByTheLfMultimeter)
{
    Open();
    Click(1059);
    // Both meters are configured at Start, so stepping between sockets needs no further setup of
    // either.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 46875},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 2},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 0},
                                                 {UM_HFMULT, CMD_ON, 4688},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFMULT, CMD_ON, PART_FREQ_U}}));
    EXPECT_EQ(Text(1063), "Гнездо Х4 \"ВЧ\"");
    EXPECT_EQ(Text(1113), "Измерено ВЧ Мультиметром");
    P().Tick();
    // At sockets 1 and 2 a tick asks only the HF multimeter, although the LF one is switched on
    // too.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_U, 2344}, {UM_HFMULT, CMD_READ_F_U, 0}}));
    EXPECT_EQ(Text(1111), "1024000.0");
    Click(1058);
    Click(1056);
    // Cells 0 to 2 hold the voltages and 3 to 5 the frequencies, so socket 2 highlights the pair
    // 999 and 1002, and 1001 belongs to socket 1.
    EXPECT_EQ(Background(999), Blue());
    EXPECT_EQ(Background(1002), Blue());
    EXPECT_NE(Background(1001), Blue());
    P().Tick();
    Click(1058);
    Click(1056);
    EXPECT_FALSE(Enabled(1056));
    EXPECT_EQ(Text(1063), "Гнездо Х3 \"1 кГц\"");
    EXPECT_EQ(Text(1113), "Измерено НЧ Мультиметром");
    m_frame.Take();
    // The clock is manual, so the difference is the time the page itself has asked to wait, and
    // the test takes no real ten seconds.
    const int64_t before = m_frame.m_clock.Now();
    P().Tick();
    // 2000 ms of the sample count / 400 in seconds, twice.
    EXPECT_GE(m_frame.m_clock.Now() - before, 10000);
    EXPECT_LE(m_frame.m_clock.Now() - before, 10002);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_READ_U, 46875}, {UM_LFMULT, CMD_READ_F_U, 0}}));
    EXPECT_EQ(Text(1111), "1000.012");
    // Record writes both values of the socket at once, the voltage to cell 2 and the frequency to
    // cell 5.
    Click(1058);
    EXPECT_EQ(Cells(0, 6), (std::vector<std::string>{"0.912", "0.912", "2.314", "1024000.0", "1024000.0", "1000.012"}));
    EXPECT_TRUE(Picture("morvane_page61_socket3.png"));
    Click(1057);
    Click(1057);
    EXPECT_FALSE(Enabled(1057));
    Click(1059);
    // One press of Stop has to switch off both meters, whichever socket was last read.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}, {UM_HFMULT, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(Text(1111), "");
    EXPECT_EQ(Text(1063), "");
}

TEST_F(PageProv61Test, AStopDuringTheLfMultimetersWaitEndsTheTickWithoutTheReading)
{
    Open();
    Click(1059);
    Click(1056);
    Click(1056);
    // Replaces the fixture's handler, so no reading is filled in during this test.
    m_frame.onMessage = [this](const Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            QMetaObject::invokeMethod(m_pPage.get(), [this] { Click(1059); }, Qt::QueuedConnection);
    };
    P().Tick();
    EXPECT_FALSE(P().IsRunning());
    // The tick must notice the stop after its wait and leave before the frequency is taken over.
    EXPECT_EQ(P().m_dMeasFreq, 0.0);
    // The early exit has to clear the busy flag as well as the normal one.
    EXPECT_EQ(P().m_bBusy, 0);
}

using PageProv63Test = PageOnFrameTest<CPageProv63>;

TEST_F(PageProv63Test, TheFourSocketsAreReadByTheLfMultimeterAndRecordedAsShown)
{
    Open();
    // Captured by reference, so each new value in the loop is what the next tick reads.
    double volts = 2.318;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            Pribor().m_LMult.m_dU = volts;
    };
    Click(1059);
    // Only the voltmeter part is switched on after the range; unlike the first page, no
    // PART_FREQ_U is requested.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 2},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1}}));
    // Outside the norm, shown and stored like any other.
    for (double reading : {2.318, 2.6, 2.021, 1.974}) {
        volts = reading;
        P().Tick();
        Click(1058);
        // The fourth socket is the last and 1056 is disabled there, so the loop must not press it
        // again.
        if (P().m_nPoint < 4)
            Click(1056);
    }
    // The voltage read is the last message of all: the tick asks for no frequency after it, and
    // recording sends nothing.
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_LFMULT, CMD_READ_U, 0}));
    EXPECT_FALSE(Enabled(1056));
    EXPECT_EQ(Text(1063), "Гнездо 2К2");
    EXPECT_EQ(Cells(0, 4), (std::vector<std::string>{"2.318", "2.600", "2.021", "1.974"}));
    EXPECT_TRUE(Picture("morvane_page63_socket4.png"));
}

}  // namespace
