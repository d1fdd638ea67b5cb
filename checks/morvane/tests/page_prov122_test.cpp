// The input impedance page of the ten rows in a sheet over a recording frame on the manual
// clock, with an input whose impedance grows with frequency: the start's commands, one row a
// tick with its voltage range, R = U / I in every row and the stop after the tenth, the rows the
// start refuses, the rows without a reading, the fill button and what closing switches off.
#include "PageProv122.h"

#include "CommandValue.h"
#include "PointPageTestKit.h"
#include "platform/text.h"

#include <QMetaObject>

#include <cstdlib>

namespace {

using morvane::CPageProv122;
using pagetest::Sent;

class PageProv122Test : public PageOnFrameTest<CPageProv122> {
protected:
    void SetUp() override
    {
        PageOnFrameTest::SetUp();
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        for (int row = 0; row < 10; ++row) {
            P().m_strCell[size_t(row)] = plat::Format("%d", 100 + 10 * row);
            P().m_strCell[size_t(20 + row)] = "1.5";
        }
    }

    // The input: Z = 50 Ω + 1 Ω per kHz above 100 kHz, fed from an ideal source.
    static double Impedance(double hertz) { return 50.0 + (hertz - 100000.0) / 1000.0; }

    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_freq = FrequencyOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_level = LevelOfParam(s.value);
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            Pribor().m_HMult.m_dI = m_misses > 0 ? (--m_misses, -1.0) : m_level / Impedance(m_freq) * m_currentFactor;
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            Pribor().m_HMult.m_dU = m_level;
    }

    void RunToEnd()
    {
        for (int ticks = 0; P().IsRunning() && ticks < 100; ++ticks)
            P().Tick();
    }

    static std::vector<Sent> Ranges(const std::vector<Sent>& sent)
    {
        std::vector<Sent> ranges;
        for (const Sent& s : sent)
            if (s.code == CMD_SET_RANGE_U)
                ranges.push_back(s);
        return ranges;
    }

    double m_freq = 0.0, m_level = 0.0, m_currentFactor = 1.0;
    int m_misses = 0;
};

TEST_F(PageProv122Test, ARunMeasuresOneRowATickOnItsRangeAndStopsAfterTheTenth)
{
    P().m_strCell[20] = "2.0";
    P().m_strCell[21] = "2.001";
    Open();
    Click(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 4688},
                                                 {UM_HFMULT, CMD_SET_RANGE_I, 1},
                                                 {UM_HFMULT, CMD_ON, PART_AMMETER},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFGEN, CMD_ON, 4688},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10000000},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 2000}}));
    EXPECT_EQ(Text(1070), "2.000");
    EXPECT_EQ(Text(1073), "100.000");
    EXPECT_EQ(Cells(10, 10), std::vector<std::string>(10, "не изм."));

    P().Tick();
    EXPECT_EQ(P().m_strCell[10], "50.000");
    EXPECT_EQ(Text(1110), "40.000");  // mA
    EXPECT_EQ(Text(1112), "2.000");
    // The second row, 2.001 V, is set on range 4 before its tick, typed texts shown as they are.
    EXPECT_EQ(Ranges(m_frame.Take()), (std::vector<Sent>{{UM_HFMULT, CMD_SET_RANGE_U, 4}}));
    EXPECT_EQ(Text(1070), "2.001");
    EXPECT_EQ(Text(1073), "110");
    RunToEnd();
    EXPECT_FALSE(P().IsRunning());
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(P().m_strCell[size_t(10 + row)], plat::Format("%0.3f", Impedance(100000.0 + 10000.0 * row))) << row;
    const std::vector<Sent> sent = m_frame.Take();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(std::vector<Sent>(sent.end() - 2, sent.end()),
              (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}}));
    for (int id : {1070, 1073, 1110, 1112})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(Text(1059), "Старт");
    EXPECT_TRUE(Picture("morvane_page122_done.png"));
}

TEST_F(PageProv122Test, EveryRowMustHoldAFrequencyInTheBandAndAVoltageTheGeneratorGives)
{
    struct Case {
        int cell;
        const char* text;
    };
    const Case cases[] = {
        {5, "700"},  // above the HF band (630 kHz)
        {9, "23"},   // below it
        {0, ""},     // a row left empty
        {27, "0"},   // no voltage
        {29, "10.5"},  // above the generator's 10 V
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string kept = P().m_strCell[size_t(c.cell)];
        P().SetDlgItemText(998 + c.cell, QString::fromUtf8(c.text));
        P().SetDlgItemText(1010, "77.000");
        m_answerer.Answer(plat::IDOK, "Условия проверки заданы не верно !!!");
        Click(1059);
        EXPECT_FALSE(P().IsRunning());
        EXPECT_EQ(Text(1059), "Старт");
        EXPECT_TRUE(m_frame.Take().empty());
        EXPECT_EQ(P().m_strCell[12], "77.000");  // the results stay
        P().SetDlgItemText(998 + c.cell, QString::fromStdString(kept));
    }
}

TEST_F(PageProv122Test, ARowWithoutAReadingIsReadAgainAndSkippedAfterFiveMisses)
{
    Open();
    Click(1059);
    m_misses = 4;  // the fifth tick reads the first row
    for (int i = 0; i < 5; ++i)
        P().Tick();
    EXPECT_EQ(P().m_strCell[10], "50.000");
    EXPECT_EQ(P().m_nPoint, 2);
    m_misses = 5;  // the second row is given up
    for (int i = 0; i < 5; ++i)
        P().Tick();
    EXPECT_EQ(P().m_strCell[11], "не изм.");
    EXPECT_EQ(P().m_nPoint, 3);
    m_currentFactor = 0.0;  // no current at all: no resistance
    P().Tick();
    EXPECT_EQ(P().m_strCell[12], "не опр.");
}

TEST_F(PageProv122Test, TheFillButtonCopiesTheFirstVoltageDownAndResetsTheResults)
{
    Open();
    P().SetDlgItemText(1018, "1.5");
    P().SetDlgItemText(1019, "3");
    P().SetDlgItemText(1008, "51.000");
    Click(1133);
    EXPECT_EQ(Cells(20, 10), std::vector<std::string>(10, "1.5"));
    EXPECT_EQ(Cells(10, 10), std::vector<std::string>(10, "не изм."));
    EXPECT_EQ(Text(1027), "1.5");
    EXPECT_EQ(Text(1133), "Заполнить столбец Uвых по первому значению");
}

TEST_F(PageProv122Test, AStopDuringATickRecordsNothingAndClosingSwitchesTheRelaysOffToo)
{
    Open();
    Click(1059);
    QMetaObject::invokeMethod(&P(), [this] { Click(1059); }, Qt::QueuedConnection);
    P().Tick();
    EXPECT_FALSE(P().IsRunning());
    EXPECT_EQ(P().m_strCell[10], "не изм.");
    m_frame.Take();
    Sheet().DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF},
                                                 {UM_HFGEN, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OFF, 0}}));
}

}  // namespace
