// Check 137's page over a recording frame on the manual clock, with an input whose resistance the
// test gives by frequency: the start's commands, the voltage range by the level, the tick's waits,
// R = U / I, the five ticks without a reading, the transmitters' rows passed over and the
// receivers' refusal, fill button and norm.
#include "AkaPageProv72.h"

#include "CommandValue.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace input_resistance_rows_test {

using aka::CPageProv72;
using pagetest::Sent;
using Page = TickedPage<CPageProv72>;

constexpr CCheckPageIds kIds = CPageProv72::kIds;
constexpr double kLowest = 20000.0, kHighest = 2000000.0, kMostVolts = 10.0;
const char* const kBadRows = "Условия проверки заданы не верно !!!";

class InputResistanceRows : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_dHFreqMin = kLowest;
        m_frame.m_setup.m_dHFreqMax = kHighest;
        m_frame.m_setup.m_dHGenUMax = kMostVolts;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    Page& OpenTransmitters() { return Open(std::make_unique<Page>(aka::TransmitterInputResistanceRows(), &m_frame.m_host)); }
    Page& OpenReceivers() { return Open(std::make_unique<Page>(aka::ReceiverInputResistanceRows(), &m_frame.m_host)); }
    // Row r typed: its frequency (kHz) and level (V) in the page's columns of `rows` rows.
    void Row(int rows, int r, const std::string& kHz, const std::string& volts)
    {
        m_pPage->SetDlgItemText(kIds.Cell(r), QString::fromStdString(kHz));
        m_pPage->SetDlgItemText(kIds.Cell(2 * rows + r), QString::fromStdString(volts));
    }
    // The input: 50 Ω plus 1 Ω every 10 kHz; the generator an ideal source. While
    // `m_bNoReading`, the meter has no value.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dHertz = FrequencyOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_dVolts = LevelOfParam(s.value);
        halvorsk::tagHMULT_W& meter = m_frame.m_pribor.m_HMult;
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            meter.m_dI = m_bNoReading ? -9999.0 : m_dVolts / Ohms(m_dHertz);
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            meter.m_dU = m_bNoReading ? -9999.0 : m_dVolts;
    }
    static double Ohms(double hertz) { return 50.0 + hertz / 10000.0; }
    std::vector<double> FrequenciesSent(const std::vector<Sent>& sent) const
    {
        std::vector<double> hertz;
        for (const Sent& s : sent)
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
                hertz.push_back(FrequencyOfParam(s.value));
        return hertz;
    }
    void RunToTheEnd(Page& page)
    {
        for (int ticks = 0; page.IsRunning() && ticks < 80; ++ticks)
            page.Tick();
        EXPECT_FALSE(page.IsRunning());
    }

    plat::TestAnswerer m_answerer;
    double m_dHertz = 0.0, m_dVolts = 0.0;
    bool m_bNoReading = false;
};

// Row 1 at "100" kHz and "2.0" V: both HF instruments on the code 11719, the ammeter on range 1,
// the voltmeter on range 3, then the generator; the results "не изм." and a 250 ms timer.
TEST_F(InputResistanceRows, StartSwitchesOnTheMultimeterThenTheGeneratorAtTheFirstRow)
{
    Page& page = OpenTransmitters();
    Row(10, 0, "100", "2.0");
    EXPECT_EQ(page.TimerMs(), 250u);
    Click(kIds.nStartStop);
    ASSERT_TRUE(page.IsRunning());
    const std::vector<Sent> expected = {
        {UM_HFMULT, CMD_ON, 11719}, {UM_HFMULT, CMD_SET_RANGE_I, 1},       {UM_HFMULT, CMD_ON, PART_AMMETER},
        {UM_HFMULT, CMD_SET_RANGE_U, 3}, {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFGEN, CMD_ON, 11719},
        {UM_HFGEN, CMD_SET_FREQ_HF, 10000000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 2000},
    };
    EXPECT_EQ(m_frame.Take(), expected);
    EXPECT_EQ(Text(kIds.nStartStop), "Стоп");
    EXPECT_EQ(Text(CPageProv72::IDC_FREQ_KHZ), "100.000");
    EXPECT_EQ(Text(CPageProv72::IDC_LEVEL), "2.000");
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(page.m_strCell[size_t(10 + r)], "не изм.") << r;
    EXPECT_TRUE(Enabled(kIds.nBack)) << "the hidden Back, while the run lasts";
}

// Up to 2 V the voltmeter's range 3, above it range 4: at the start and for each next row.
TEST_F(InputResistanceRows, TheVoltageRangeFollowsTheRowsLevel)
{
    Page& page = OpenTransmitters();
    const struct {
        const char* level;
        int range;
    } rows[] = {{"2.01", 4}, {"2.0", 3}, {"5", 4}, {"0.5", 3}};
    for (int r = 0; r < 4; ++r)
        Row(10, r, std::to_string(100 + r), rows[r].level);
    Click(kIds.nStartStop);
    std::vector<int> ranges;
    for (int ticks = 0; ticks < 3; ++ticks)
        page.Tick();
    for (const Sent& s : m_frame.Take())
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            ranges.push_back(int(s.value));
    EXPECT_EQ(ranges, (std::vector<int>{4, 3, 4, 3}));
}

// A tick waits 0.5 s, asks the current and waits 1 s, asks the voltage and waits 1.667 s, writes
// R = U / I; the next row's output then settles 0.5 s. (A wait on the manual clock may end a
// millisecond past its time.)
TEST_F(InputResistanceRows, ATickReadsCurrentThenVoltageAndWritesTheirRatio)
{
    Page& page = OpenTransmitters();
    Row(10, 0, "100", "2.0");
    Row(10, 1, "104", "3.0");
    Click(kIds.nStartStop);
    m_frame.Take();
    const int64_t tick = m_frame.m_clock.Now();
    page.Tick();
    const std::vector<Sent> sent = m_frame.Sent_();
    const std::vector<int64_t> times = m_frame.Times();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], (Sent{UM_HFMULT, CMD_READ_I, 11719}));
    EXPECT_NEAR(double(times[0] - tick), 500.0, 1.0);
    EXPECT_EQ(sent[1], (Sent{UM_HFMULT, CMD_READ_U, 11719}));
    EXPECT_NEAR(double(times[1] - times[0]), 1000.0, 1.0);
    EXPECT_EQ(sent[2], (Sent{UM_HFMULT, CMD_SET_RANGE_U, 4}));
    EXPECT_NEAR(double(times[2] - times[1]), 1000.0 * 5.0 / 3.0, 1.5);
    EXPECT_EQ(sent[3], (Sent{UM_HFGEN, CMD_SET_FREQ_HF, 10400000}));
    EXPECT_EQ(sent[4], (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 3000}));
    EXPECT_NEAR(double(m_frame.m_clock.Now() - times[4]), 500.0, 1.0);
    EXPECT_EQ(page.m_strCell[10], "60.000");
    EXPECT_EQ(Text(kIds.Cell(10)), "60.000");
    EXPECT_EQ(page.m_strCell[11], "не изм.");
    EXPECT_EQ(Text(CPageProv72::IDC_VOLTAGE), "2.000");
    EXPECT_EQ(Text(CPageProv72::IDC_CURRENT), "33.333");  // mA
    EXPECT_EQ(Text(CPageProv72::IDC_FREQ_KHZ), "104") << "the next row's texts as typed";
    EXPECT_EQ(Text(CPageProv72::IDC_LEVEL), "3.0");
}

// Four ticks without a reading read the row again and send nothing else; the fifth leaves it
// "не изм." and moves on. A current of 0 gives no resistance either.
TEST_F(InputResistanceRows, FiveTicksWithoutAReadingLeaveTheRowUnmeasured)
{
    Page& page = OpenTransmitters();
    Row(10, 0, "100", "2.0");
    Row(10, 1, "101", "2.0");
    Row(10, 2, "102", "2.0");
    Click(kIds.nStartStop);
    m_frame.Take();
    m_bNoReading = true;
    for (int tick = 1; tick <= 4; ++tick) {
        page.Tick();
        EXPECT_TRUE(FrequenciesSent(m_frame.Take()).empty()) << tick;
    }
    page.Tick();
    EXPECT_EQ(FrequenciesSent(m_frame.Take()), (std::vector<double>{101000.0}));
    EXPECT_EQ(page.m_strCell[10], "не изм.");
    m_bNoReading = false;
    m_frame.onMessage = [this](const Sent& s) {
        Answer(s);
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            m_frame.m_pribor.m_HMult.m_dI = 0.0;
    };
    page.Tick();
    EXPECT_EQ(page.m_strCell[11], "не изм.") << "I = 0";
    EXPECT_TRUE(page.IsRunning());
}

// The transmitters check no row at Start: a row left empty, below the generator's band, above
// it, at level 0 or above the generator's most is passed over, nothing sent for it, "не изм.".
TEST_F(InputResistanceRows, TheTransmittersPassOverTheRowsTheyCannotDrive)
{
    Page& page = OpenTransmitters();
    const char* rows[10][2] = {{"", ""},    {"100", "2.0"}, {"19.999", "1"}, {"2000.001", "1"}, {"101", "0"},
                               {"102", "10.01"}, {"103", "10"}, {"20", "1"},     {"2000", "1"},     {"", ""}};
    for (int r = 0; r < 10; ++r)
        Row(10, r, rows[r][0], rows[r][1]);
    Click(kIds.nStartStop);
    RunToTheEnd(page);
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(FrequenciesSent(sent), (std::vector<double>{100000.0, 103000.0, 20000.0, 2000000.0}));
    EXPECT_EQ(sent.back(), (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
    const std::map<int, std::string> measured = {{1, "60.000"}, {6, "60.300"}, {7, "52.000"}, {8, "250.000"}};
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(page.m_strCell[size_t(10 + r)], measured.count(r) ? measured.at(r) : "не изм.") << r;
    EXPECT_TRUE(m_answerer.Texts().empty());
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "aka_page_72_transmitters_run.png"));
}

// With no row to measure the start sends nothing and the page stays stopped.
TEST_F(InputResistanceRows, AnEmptyTableStartsNothing)
{
    Page& page = OpenTransmitters();
    Click(kIds.nStartStop);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(Text(kIds.nStartStop), "Старт");
    EXPECT_EQ(page.m_strCell[19], "не изм.");
}

// The receivers' eleven rows must all lie in the generator's band and levels: a bound itself is
// inside, anything else refuses the start with the message and sends nothing.
struct RowCase {
    const char* name;
    const char* kHz;
    const char* volts;
    bool runs;
};

class ReceiversRowCheck : public InputResistanceRows, public testing::WithParamInterface<RowCase> {};

TEST_P(ReceiversRowCheck, TheEighthRow)
{
    const RowCase& c = GetParam();
    Page& page = OpenReceivers();
    for (int r = 0; r < 11; ++r)
        Row(11, r, std::to_string(100 + r), "1.5");
    Row(11, 7, c.kHz, c.volts);
    if (!c.runs)
        m_answerer.Answer(plat::IDOK, kBadRows);
    Click(kIds.nStartStop);
    EXPECT_EQ(page.IsRunning(), c.runs);
    EXPECT_EQ(m_frame.Take().empty(), !c.runs);
    EXPECT_EQ(Text(kIds.nStartStop), c.runs ? "Стоп" : "Старт");
    if (!c.runs)
        return;
    RunToTheEnd(page);
    EXPECT_NE(page.m_strCell[18], "не изм.");
    EXPECT_EQ(page.m_strCell[21], "61.000") << "the eleventh row";
}

INSTANTIATE_TEST_SUITE_P(BelowAboveAndAtTheBounds, ReceiversRowCheck,
                         testing::Values(RowCase{"BelowTheBand", "19.999", "1", false},
                                         RowCase{"AboveTheBand", "2000.001", "1", false},
                                         RowCase{"AtNoLevel", "100", "0", false},
                                         RowCase{"AboveTheGeneratorsMost", "100", "10.001", false},
                                         RowCase{"Empty", "", "", false},
                                         RowCase{"AtTheBandsLowest", "20", "1", true},
                                         RowCase{"AtTheBandsHighest", "2000", "1", true},
                                         RowCase{"AtTheGeneratorsMost", "100", "10", true}),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// "Заполнить столбец Uвых по первому значению": the eleven resistances "не изм.", every level
// the first's text.
TEST_F(InputResistanceRows, TheFillButtonCopiesTheFirstLevelAndClearsTheResistances)
{
    Page& page = OpenReceivers();
    for (int r = 0; r < 11; ++r)
        m_pPage->SetDlgItemText(kIds.Cell(11 + r), "75.000");
    Row(11, 0, "100", "2,5 В");
    Row(11, 10, "110", "1");
    Click(CPageProv72::IDC_FILL_OUTPUT);
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(page.m_strCell[size_t(11 + r)], "не изм.") << r;
        EXPECT_EQ(page.m_strCell[size_t(22 + r)], "2,5 В") << r;
        EXPECT_EQ(Text(kIds.Cell(22 + r)), "2,5 В") << r;
    }
    EXPECT_TRUE(m_frame.Take().empty());
    m_sheet.resize(m_sheet.sizeHint());
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "aka_page_72_receivers.png"));
}

// The transmitters' page has neither the fill button nor an eleventh row; closing the page
// switches the relays off too.
TEST_F(InputResistanceRows, TheTransmittersPageClosesWithTheRelaysOff)
{
    Page& page = OpenTransmitters();
    EXPECT_EQ(page.GetDlgItem(CPageProv72::IDC_FILL_OUTPUT), nullptr);
    EXPECT_EQ(page.GetDlgItem(kIds.Cell(30)), nullptr);
    m_sheet.DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OFF, 0}}));
}

}  // namespace input_resistance_rows_test
