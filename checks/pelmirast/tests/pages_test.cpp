// Pelmirast's measuring pages as its own check table makes them, in a sheet over a recording
// frame on the manual clock, the test playing the instrument: the sensitivity check's start at
// F0 + 3060 Hz, the selectivity's norms above F0, the command parameters' band up to 1 MHz,
// their skipped rows and the stop-watch's count in milliseconds; the line filter's sweep, its
// attenuation and a sweep stopped early; the input resistance's points, its three significant
// digits and its pass band; the source voltages' start and norms.
#include "AkaPageProv102.h"
#include "AkaPageProv122.h"
#include "AkaPageProv511.h"
#include "AkaPageProv52.h"
#include "AkaPageProv82.h"
#include "AkaPageProv91.h"
#include "PelmirastProfile.h"

#include "CheckTable.h"
#include "CommandList.h"
#include "ImpedanceInput.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pages_test {

using pagetest::Sent;

constexpr int kHeader = CPageProtocolView::kHeaderType;

class PelmirastPagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // 100 ms
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.m_setup.m_dTimerClockFreq = 6000000.0;
        Header(1, "100");
    }
    void TearDown() override { Close(); }
    // The page before the sheet: the sheet still knows its pages as it goes.
    void Close()
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
        m_pPage.reset();
        m_pSheet.reset();
    }
    void Header(int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_table, kHeader, cell, text)); }
    // The check's page as Pelmirast's table makes it, with the cells given, opened in the sheet.
    template <class Page>
    Page& Open(unsigned checkId, const std::vector<std::string>& cells = {})
    {
        Close();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка"), &m_frame);
        const CSheetRow* sheet = pelmirast::PelmirastProfile().m_pCheckTable->FindSheet(checkId);
        EXPECT_NE(sheet, nullptr);
        m_pPage = sheet->pages.back().make({m_frame.m_host, m_view});
        auto* page = dynamic_cast<Page*>(m_pPage.get());
        EXPECT_NE(page, nullptr);
        for (size_t i = 0; i < cells.size(); ++i)
            page->m_strCell[i] = cells[i];
        m_pSheet->AddPage(page);
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        page->m_pFrame = &m_frame;
        m_frame.Take();
        return *page;
    }
    void Expect(unsigned stringId) { m_answerer.Answer(plat::IDOK, plat::LoadString(stringId)); }

    const CCheckProfile& m_profile = pelmirast::PelmirastProfile();
    ProtocolData m_table{m_profile};
    const CPageProtocolView m_view{m_table, {}};
    pagetest::RecordingPageFrame m_frame;
    plat::TestAnswerer m_answerer;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    std::unique_ptr<plat::CPropertyPage> m_pPage;
};

// The band's lower edge 21 kHz: the relays, the HF multimeter and the HF generator switched on
// at 24 060 Hz and 0 V, in the page's order; 20 kHz (23 060 Hz) is refused with 32862 and
// nothing is sent.
TEST_F(PelmirastPagesTest, SensitivityStartsAtTheFirstControlFrequency)
{
    using Page = aka::CPageProv102;
    Page& page = Open<Page>(140);
    const std::vector<Sent> started = {
        {UM_RELAYS, CMD_ON, 0},           {UM_HFMULT, CMD_ON, 2344}, {UM_HFMULT, CMD_SET_RANGE_U, 2},
        {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFMULT, CMD_RESTART_FREQ, 1}, {UM_HFGEN, CMD_ON, 2344},
        {UM_HFGEN, CMD_SET_FREQ_HF, 2406000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 0}};
    const struct {
        const char* band;
        bool runs;
    } cases[] = {{"20", false}, {"21", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        Header(1, c.band);
        if (!c.runs)
            Expect(32862);
        page.SendCommand(Page::IDC_START_STOP);
        EXPECT_EQ(page.IsRunning(), c.runs);
        EXPECT_EQ(m_frame.Take(), c.runs ? started : std::vector<Sent>{});
    }
    EXPECT_EQ(page.GetDlgItemText(Page::IDC_FREQUENCY), "24060");
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
}

// F0 = 100 kHz: the lower frequency passes up to 600 Hz above F0, the upper from 3400 Hz; stored
// cells out of their norm are red when the page opens.
TEST_F(PelmirastPagesTest, SelectivityNormsAboveTheBandsLowerEdge)
{
    using Page = aka::CPageProv122;
    Page& page = Open<Page>(142, {"100601", "103399"});
    for (int cell : {0, 1})
        EXPECT_EQ(page.GetDlgItem(Page::IDC_FIRST_CELL + cell)->palette().color(QPalette::Base), QColor(255, 0, 0))
            << cell;
    const struct {
        int cell;
        double offset;
        int norm;
    } cases[] = {{0, 600, 1}, {0, 601, 0}, {1, 3400, 1}, {1, 3399, 0}};
    for (const auto& c : cases) {
        page.CheckNorm(c.cell, c.offset);
        EXPECT_EQ(page.m_bNorm[size_t(c.cell)], c.norm) << c.cell << ": " << c.offset;
    }
}

class PelmirastCommandParameters : public PelmirastPagesTest {
protected:
    void SetUp() override
    {
        PelmirastPagesTest::SetUp();
        Header(0, "16");
        m_frame.onMessage = [this](const Sent& s) {
            if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
                m_frame.m_pribor.m_DigInOut.m_nInputs = 0xFFFF;  // every output open
        };
    }
    aka::CPageProv91& OpenPage()
    {
        std::vector<std::string> cells;
        for (int i = 1; i <= aka::CPageProv91::kCells; ++i)
            cells.push_back("T" + std::to_string(i));
        return Open<aka::CPageProv91>(139, cells);
    }
    void Start(aka::CPageProv91& page)
    {
        Expect(aka::CPageProv91::kPressStart);
        page.SendCommand(aka::CPageProv91::IDC_START_STOP);
    }
    // The stop-watch's count arriving `count` periods of 256 clock ticks after its start.
    void Measure(aka::CPageProv91& page, int count)
    {
        halvorsk::tagMSEC_W& watch = m_frame.m_pribor.m_MSec;
        watch.m_nAux12 = 0;
        watch.m_nAux18 = 0;
        Poll(page);
        watch.m_nAux12 = 1;
        Poll(page);
        watch.m_nAux18 = count;
        Poll(page);
    }
    void Poll(aka::CPageProv91& page)
    {
        m_frame.m_clock.Advance(1);
        page.SendMessage(plat::WM_TIMER, CStopwatchArming::kPollTimer, 0);
    }
    std::vector<plat::LPARAM> Frequencies()
    {
        std::vector<plat::LPARAM> hz;
        for (const Sent& s : m_frame.Take())
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
                hz.push_back(s.value);
        return hz;
    }
};

// A band edge of 1000 kHz starts; 1000.001 kHz and one below 24 kHz start nothing and send
// nothing.
TEST_F(PelmirastCommandParameters, TheBandEdgeMayReachOneMegahertz)
{
    aka::CPageProv91& page = OpenPage();
    for (const char* band : {"1000.001", "23.9"}) {
        Header(1, band);
        page.SendCommand(aka::CPageProv91::IDC_START_STOP);
        EXPECT_FALSE(page.IsRunning()) << band;
        EXPECT_TRUE(m_frame.Take().empty()) << band;
    }
    Header(1, "1000");
    Start(page);
    EXPECT_TRUE(page.IsRunning());
    EXPECT_EQ(Frequencies(), (std::vector<plat::LPARAM>{100306000, 100114000}));
}

// With ПА2 and ПА3 unticked the run times ПА1, then ПА4, the generator back at F0 + 3060 Hz
// between; a count of 3000 at a 6 MHz clock is 128.0 ms.
TEST_F(PelmirastCommandParameters, UntickedRowsAreSkippedAndTheCountIsMilliseconds)
{
    aka::CPageProv91& page = OpenPage();
    ASSERT_EQ(page.List()->GetItemCount(), 16);
    page.List()->SetCheck(1, false);
    page.List()->SetCheck(2, false);
    for (int row = 4; row < 16; ++row)
        page.List()->SetCheck(row, false);
    Start(page);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(Frequencies(), (std::vector<plat::LPARAM>{10306000, 10114000}));
    Expect(aka::CPageProv91::kPressStart);
    Measure(page, 3000);
    EXPECT_EQ(page.m_strCell[size_t(aka::CPageProv91::TimeCell(0))], "128.0");
    EXPECT_EQ(Frequencies(), (std::vector<plat::LPARAM>{10306000, 10150000})) << "ПА4 after the rest frequency";
    EXPECT_EQ(page.m_nRow, 3);
    Measure(page, 1500);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[size_t(aka::CPageProv91::TimeCell(3))], "64.0");
    EXPECT_EQ(page.m_strCell[size_t(aka::CPageProv91::TimeCell(1))], "T5") << "not measured";
    EXPECT_EQ(page.m_strCell[size_t(aka::CPageProv91::TimeCell(2))], "T8") << "not measured";
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
}

// The line filter for a band edge of 100 kHz: the test frequency 102 kHz in the range 60.5 to
// 120 kHz with its norm of 4 to 6 kHz. The start switches the meters and the generator on in the
// page's order and asks the selective voltmeter for range 4 at 96 kHz; the sweep's 21 points run
// from 96 to 108 kHz by 600 Hz, the 11th giving the attenuation at the test frequency.
TEST_F(PelmirastPagesTest, TheLineFilterSweepsAcrossItsTestFrequency)
{
    using Page = aka::CPageProv82;
    m_frame.m_setup.m_nTizm[3] = 2344;
    m_frame.m_setup.m_dHFreqMin = 24000.0;
    m_frame.m_setup.m_dHFreqMax = 2600000.0;
    m_frame.m_pribor.m_HMult.m_nRangeU = 4;
    m_frame.m_pribor.m_SelV.m_nRange = 4;
    std::vector<plat::LPARAM> sweep;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            sweep.push_back(s.value);
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_SelV.m_nRange = int(s.value);
        // 1 V from the generator, a quarter of it on the load: 6.021 dB everywhere.
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = 0.25;
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            m_frame.m_pribor.m_SelV.m_dU = 1.0;
    };
    Page& page = Open<Page>(138);
    EXPECT_EQ(page.m_strCell[0], "102");
    EXPECT_EQ(page.m_strCell[1], "60.5...120.0");
    EXPECT_EQ(page.m_strCell[5], "4.0...6.0");
    EXPECT_EQ(plat::Format("%0.3f", page.Attenuation(0.25, 1.0)), "6.021");
    EXPECT_EQ(plat::Format("%0.3f", page.Attenuation(0.0005, 1.0)), "53.979") << "below 1 mV the load counts 1 mV";
    page.SendCommand(Page::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 2344}, {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFGEN, CMD_ON, 2344},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 9600000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 10000},
                                                 {UM_SELV, CMD_ON, plat::LPARAM(&m_frame.m_selv)}}));
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 4);
    EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), 0) << "the 3100 Hz band";
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 96000.0);
    // Stopped at the tenth point, below the test frequency: no band.
    for (int tick = 0; tick < 200 && sweep.size() < 10; ++tick)
        page.SendMessage(plat::WM_TIMER, CCheckPageKit::kPageTimer, 0);
    ASSERT_EQ(sweep.size(), 10u);
    page.SendCommand(Page::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    for (int cell : {2, 3, 4, 6, 7})
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не изм.") << cell;
    sweep.clear();
    page.SendCommand(Page::IDC_START_STOP);
    for (int tick = 0; tick < 200 && page.IsRunning(); ++tick)
        page.SendMessage(plat::WM_TIMER, CCheckPageKit::kPageTimer, 0);
    EXPECT_FALSE(page.IsRunning());
    ASSERT_EQ(sweep.size(), 21u);
    for (size_t k = 0; k < sweep.size(); ++k)
        EXPECT_EQ(sweep[k], plat::LPARAM(9600000 + 60000 * k)) << k;
    EXPECT_EQ(page.m_strCell[7], "6.021");
    EXPECT_EQ(page.m_strCell[8 + 2 * 10], "102000.000") << "the 11th point";
}

// A band never filled in: 32862 and no command.
TEST_F(PelmirastPagesTest, TheLineFilterRefusesABandNeverFilledIn)
{
    using Page = aka::CPageProv82;
    Header(1, "0");
    Page& page = Open<Page>(138);
    Expect(32862);
    page.SendCommand(Page::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
}

// The points around the header's band in a fresh protocol: 96-100 kHz gives 92 .. 104 kHz, an
// empty header 94 .. 106 kHz.
TEST_F(PelmirastPagesTest, TheInputResistancesPointsLieAroundTheBand)
{
    using Page = aka::CPageProv511;
    const struct {
        const char* low;
        const char* high;
        int first;
    } cases[] = {{"96", "100", 92}, {"", "", 94}};
    std::vector<std::string> fresh;
    for (int i = 1; i <= 26; ++i)
        fresh.push_back("T" + std::to_string(i));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low);
        Header(1, c.low);
        Header(2, c.high);
        Page& page = Open<Page>(154, fresh);
        for (int k = 0; k < 13; ++k) {
            EXPECT_EQ(page.m_strCell[size_t(k)], std::to_string(c.first + k)) << k;
            EXPECT_EQ(page.m_strCell[size_t(13 + k)], "---") << k;
        }
    }
}

// The line filter's input at 6 V: the selective voltmeter reads 0.6 V, the ammeter the current
// into the resistance the test gives by kHz.
class PelmirastInputResistance : public PelmirastPagesTest {
protected:
    void SetUp() override
    {
        PelmirastPagesTest::SetUp();
        m_frame.m_setup.m_nTizm[3] = 2344;
        m_input.ohms = [this](int kHz) { return ohms.count(kHz) ? ohms.at(kHz) : 75.0; };
        m_input.Attach(m_frame);
    }
    // The 13 points 96 .. 108 kHz measured, the band's upper edge `high` kHz.
    aka::CPageProv511& Run(const char* high)
    {
        Header(2, high);
        std::vector<std::string> cells;
        for (int k = 0; k < 13; ++k)
            cells.push_back(std::to_string(96 + k));
        auto& page = Open<aka::CPageProv511>(154, cells);
        page.SendCommand(aka::CPageProv511::IDC_START_STOP);
        for (int tick = 0; tick < 100 && page.IsRunning(); ++tick)
            page.SendMessage(plat::WM_TIMER, CCheckPageKit::kPageTimer, 0);
        EXPECT_FALSE(page.IsRunning());
        return page;
    }
    bool Red(aka::CPageProv511& page, int point)
    {
        return page.GetDlgItem(aka::CPageProv511::IDC_FIRST_CELL + 13 + point)->palette().color(QPalette::Base) ==
               QColor(255, 0, 0);
    }

    std::map<int, double> ohms;
    pagetest::ImpedanceInput m_input;
};

// Three significant digits, never fewer than no decimals: 1234.4 Ω is "1234". In the band 100 to
// 104 kHz (widened to 99.25 .. 104.75 kHz) 59.9 Ω at 100 kHz is red, 60 Ω is not, nor 59.9 Ω at
// 105 kHz outside it. The note under the points gives the norm as (75±15) Ω.
TEST_F(PelmirastInputResistance, ThreeSignificantDigitsAndTheNormInsideTheBand)
{
    ohms = {{96, 75.1234}, {97, 123.4}, {98, 5.678}, {99, 0.0421}, {100, 59.9}, {101, 60.0},
            {102, 1234.4},  {103, 9.9996}, {105, 59.9}};
    aka::CPageProv511& page = Run("104");
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label) { return label->text().contains(QStringLiteral("(75±15) Ом")); }));
    const std::vector<std::string> texts = {"75.1", "123", "5.68", "0.04", "59.9", "60.0", "1234", "10.00",
                                            "75.0", "59.9", "75.0", "75.0", "75.0"};
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(page.m_strCell[size_t(13 + k)], texts[size_t(k)]) << 96 + k;
    std::vector<int> red;
    for (int k = 0; k < 13; ++k)
        if (Red(page, k))
            red.push_back(96 + k);
    EXPECT_EQ(red, (std::vector<int>{100, 102, 103})) << "1234 and 10.00 Ω lie in the band too";
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "pelmirast_input_resistance_digits.png"));
}

// A band of 8 kHz is judged as it stands: 59.9 Ω at 104 kHz is red.
TEST_F(PelmirastInputResistance, AWideBandIsJudgedAsItStands)
{
    ohms = {{104, 59.9}, {109, 59.9}};
    aka::CPageProv511& page = Run("108");
    EXPECT_EQ(page.m_dPassLow, 100000.0);
    EXPECT_EQ(page.m_dPassHigh, 108000.0);
    EXPECT_TRUE(Red(page, 104 - 96));
    for (int k : {0, 3, 12})
        EXPECT_FALSE(Red(page, k)) << 96 + k;
}

// The source voltages: the LF multimeter switched on at T1 as a voltmeter with its frequency,
// range 3; +5 V passes from 4.85 to 5.15 V.
TEST_F(PelmirastPagesTest, TheSourceVoltagesSwitchTheLfMultimeterOn)
{
    using Page = aka::CPageProv52;
    m_frame.m_setup.m_nTizm[1] = 4688;
    Page& page = Open<Page>(135);
    page.SendCommand(Page::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 4688}, {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1}, {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U}}));
    const struct {
        double volts;
        int norm;
    } cases[] = {{4.84, 0}, {4.85, 1}, {5.15, 1}, {5.16, 0}};
    for (const auto& c : cases) {
        page.CheckNorm(0, 0, c.volts);
        EXPECT_EQ(page.Norms()[0], c.norm) << c.volts;
    }
}

}  // namespace pages_test
