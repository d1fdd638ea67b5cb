// The HF cable input impedance page: the prompt at Start, the settling tick, the one result
// with its verdicts by the working frequency, the readings without a value, the current's
// range step, and pictures of the page during and after a run.
#include "PageProv282.h"

#include "ChannelPageTestKit.h"

namespace {

using morvane::CPageProv282;
using pagetest::Sent;

using PageProv282Test = ChannelPageTest<CPageProv282>;

TEST_F(PageProv282Test, OneResultAfterTheSettlingTickWithThePowerNormOfTheFrequency)
{
    // The measured power is 20 W in all three cases, so the frequency alone decides the verdict:
    // up to and including 400 kHz at least 30 W is needed, above it 20 W is enough.
    const struct {
        const char* kHz;
        const char* powerVerdict;
    } cases[] = {{"455", "в допуске"}, {"400", "не в допуске"}, {"400.000001", "в допуске"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kHz);
        // The working frequency comes from the protocol's header and is set before the page is
        // made.
        m_app->m_protocol.m_arrays[0].cells[9] = c.kHz;
        m_pPage = Made<TestPage>();
        Open("CSheetProv28");
        EXPECT_EQ(Cell(0), "36");
        m_answerer.Answer(plat::IDOK, "Запустите передатчик, затем нажмите Ok.");
        Page().SendCommand(1059);
        EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 4688},
                                                     {UM_HFMULT, CMD_SET_RANGE_U, 5},
                                                     {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                     {UM_HFMULT, CMD_SET_RANGE_I, 2},
                                                     {UM_HFMULT, CMD_ON, PART_AMMETER}}));
        EXPECT_TRUE(Shows(std::vector<std::string>(7, "не изм.")));
        Tick();
        EXPECT_TRUE(Page().IsRunning());
        if (c.kHz[0] == '4' && c.kHz[1] == '5') {
            EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page282_running.png"));
        }
        Tick();
        EXPECT_FALSE(Page().IsRunning());
        // 10 V at 2 A is 20 W, or 10·lg(20 / 0.001) = 43.01 dB above a milliwatt. The impedance,
        // 10 / 2 = 5 Ω, is far below the 50 Ω bound.
        EXPECT_TRUE(Shows({"2000.00", "10.00", "20.00", "43.01", c.powerVerdict, "5.00", "не в допуске"}));
        EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
        if (c.kHz[0] == '4' && c.kHz[1] == '5') {
            EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page282_done.png"));
        }
        // Closes the window and empties the record before the next pass makes a new page.
        m_pSheet->DestroyWindow();
        m_frame.Take();
    }
}

TEST_F(PageProv282Test, TheNormsIncludeTheirBounds)
{
    // These take the power in watts and the frequency in hertz; 400000 itself belongs to the
    // stricter 30 W norm.
    EXPECT_EQ(CPageProv282::PowerVerdict(20.0, 400001.0), "в допуске");
    EXPECT_EQ(CPageProv282::PowerVerdict(19.99, 400001.0), "не в допуске");
    EXPECT_EQ(CPageProv282::PowerVerdict(30.0, 400000.0), "в допуске");
    EXPECT_EQ(CPageProv282::PowerVerdict(29.99, 400000.0), "не в допуске");
    for (double ohms : {50.0, 75.0, 100.0})
        EXPECT_EQ(CPageProv282::ImpedanceVerdict(ohms), "в допуске") << ohms;
    for (double ohms : {49.99, 100.01})
        EXPECT_EQ(CPageProv282::ImpedanceVerdict(ohms), "не в допуске") << ohms;
}

TEST_F(PageProv282Test, NineTicksWithoutAValueAreSkippedTheTenthGoesOnAndARangeStepDelaysTheResult)
{
    Open("CSheetProv28");
    m_answerer.Answer(plat::IDOK);
    Page().SendCommand(1059);
    // A reading of -1 means no value, unlike 0, which is a measured one.
    m_voltage = -1.0;
    Tick(9);
    EXPECT_EQ(m_frame.m_pribor.m_HMult.m_nRangeU.Get(), 5) << "no range step on a missing value";
    Tick();  // the tenth goes on: the settling tick
    // A current below the range's tenth: the range steps down and the tick ends.
    m_voltage = 10.0;
    m_current = 0.05;
    m_frame.Take();
    Tick();
    // The voltage isn't read in this tick: the range step after the current ends it, and no result
    // is written from the old range.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_I, 0}, {UM_HFMULT, CMD_SET_RANGE_I, 1}}));
    EXPECT_TRUE(Page().IsRunning());
    m_current = -1.0;
    // The count of misses has begun again: nine more are skipped although ten were used up before
    // the settling tick.
    Tick(9);
    EXPECT_TRUE(Page().IsRunning());
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    // The tenth miss ends the run with what there is. The voltage is shown, and whatever depends
    // on the current, both verdicts included, stays unmeasured.
    EXPECT_TRUE(Shows({"не изм.", "10.00", "не изм.", "не изм.", "не изм.", "не изм.", "не изм."}));
}

}  // namespace
