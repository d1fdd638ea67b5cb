// Pelmirast's measuring pages as its own check table makes them, in a sheet over a recording
// frame on the manual clock, the test playing the instrument: the sensitivity check's start at
// F0 + 3060 Hz, the selectivity's norms above F0, and the command parameters' band up to 1 MHz,
// their skipped rows and the stop-watch's count in milliseconds.
#include "AkaPageProv102.h"
#include "AkaPageProv122.h"
#include "AkaPageProv91.h"
#include "PelmirastProfile.h"

#include "CommandList.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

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
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    void Header(int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_table, kHeader, cell, text)); }
    // The check's page as Pelmirast's table makes it, with the cells given, opened in the sheet.
    template <class Page>
    Page& Open(unsigned checkId, const std::vector<std::string>& cells = {})
    {
        const CSheetRow* sheet = pelmirast::PelmirastProfile().m_pCheckTable->FindSheet(checkId);
        EXPECT_NE(sheet, nullptr);
        m_pPage = sheet->pages.back().make({m_frame.m_host, m_view});
        auto* page = dynamic_cast<Page*>(m_pPage.get());
        EXPECT_NE(page, nullptr);
        for (size_t i = 0; i < cells.size(); ++i)
            page->m_strCell[i] = cells[i];
        m_sheet.AddPage(page);
        EXPECT_TRUE(m_sheet.CreateModeless("#32770"));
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
    plat::CPropertySheet m_sheet{QStringLiteral("Проверка"), &m_frame};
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
                m_frame.m_pribor.m_DigInOut.m_nInputs = 0;  // every output closed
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

}  // namespace pages_test
