// The supply and stabiliser voltage pages of checks 150 and 151 in their sheets, reading on the
// worker thread through a stand-in of the host's control window: the remote mode and the LF
// multimeter switched on and off around the reads in the host's order, the sheet's buttons off
// while the worker runs, the columns the boxes choose with their prompts, the norms' bounds, and
// a negative reading shown as the polarity warning and stored as 0.
#include "CheckSheet.h"
#include "ControlWindowStandIn.h"
#include "FentraspChecks.h"
#include "PageProtocolView.h"
#include "PageProv202.h"
#include "PageProv212.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "SupplyDialogs.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace supply_pages_test {

using pagetest::Sent;

const char* const kSupply[] = {"Установите напряжение Uпит=220В", "Установите напряжение 0,8Uпит=176В",
                               "Установите напряжение 1,1Uпит=242В"};

class SupplySheet : public testing::Test {
protected:
    SupplySheet()
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter: 100 ms
        m_frame.m_host.m_hHostWnd = m_hostWindow.GetSafeHwnd();
    }
    ~SupplySheet() override
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
    }
    template <class Page>
    Page& Open(unsigned checkId)
    {
        m_pSheet = std::make_unique<CCheckSheet>(*fentrasp::FentraspCheckTable().FindSheet(checkId),
                                                 fentrasp::FentraspCheckTable().scheme, &m_frame, false,
                                                 CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        for (auto& page : m_pSheet->Pages())
            if (auto* made = dynamic_cast<Page*>(page.get())) {
                m_pSheet->SetActivePage(made);
                m_pPage = made;
                return *made;
            }
        ADD_FAILURE() << "no page";
        return dynamic_cast<Page&>(*m_pSheet->Pages().back());
    }
    void Click(int id) { m_pPage->SendCommand(unsigned(id)); }
    void TickBoxes(const std::vector<bool>& boxes)
    {
        for (size_t column = 0; column < boxes.size(); ++column)
            m_pPage->CheckDlgButton(fentrasp::kSupplyIds.nFirstSupply + int(column), boxes[column] ? 1 : 0);
    }
    // The worker's read of `volts`, taken by the page. A read under way when the value changed
    // brings the old one, and a wait the worker begins just after an advance of the clock needs
    // the next: the clock goes on until a read begun after the change is stored.
    void Read(double volts)
    {
        m_control.m_dReading = volts;
        const int reads = m_control.m_nReads;
        const double stored = volts < 0.0 ? 0.0 : volts;
        ASSERT_TRUE(WaitFor([&] {
            m_frame.m_clock.Advance(60);
            return m_control.m_nReads >= reads + 2 && m_pPage->Reading() == stored;
        }));
    }
    // A point read and taken with "Дальше".
    void Take(double volts)
    {
        Read(volts);
        Click(fentrasp::kSupplyIds.nNext);
    }
    static bool WaitFor(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 5000 && !condition(); ++i)
            plat::SleepWithMessages(1);
        return condition();
    }
    bool ButtonEnabled(int id) const { return m_pSheet->GetDlgItem(id)->isEnabled(); }
    QString Text(int id) const { return m_pPage->GetDlgItemText(id); }
    QColor Background(int id) const { return m_pPage->GetDlgItem(id)->palette().color(QPalette::Base); }

    pagetest::RecordingPageFrame m_frame;
    pagetest::HostWindowStandIn m_hostWindow;
    pagetest::ControlWindowStandIn m_control{m_hostWindow, m_frame.m_pribor};
    CCheckProfile m_profile;
    ProtocolData m_table{m_profile};
    CPageProtocolView m_view{m_table, {}};
    std::unique_ptr<CCheckSheet> m_pSheet;
    CSupplyVoltagePage* m_pPage = nullptr;
    plat::TestAnswerer m_answerer;
};

TEST_F(SupplySheet, TheWorkerReadsInTheHostsRemoteModeWhileTheSheetsButtonsAreOff)
{
    auto& page = Open<fentrasp::CPageProv202>(150);
    m_answerer.Answer(plat::IDOK, kSupply[0]);
    Click(CCheckPageIds::Dastrel().nStartStop);
    ASSERT_TRUE(page.IsMeasureThreadRunning());
    Read(6.123);
    EXPECT_EQ(Text(fentrasp::kSupplyIds.nReading), "6.12");
    for (int id : {int(plat::IDOK), int(plat::IDCANCEL), int(plat::IDHELP)})
        EXPECT_FALSE(ButtonEnabled(id)) << id;
    EXPECT_TRUE(page.GetDlgItem(fentrasp::kSupplyIds.nNext)->isEnabled());
    EXPECT_TRUE(m_frame.Take().empty()) << "nothing through the main frame";

    Click(CCheckPageIds::Dastrel().nStartStop);
    EXPECT_FALSE(page.IsMeasureThreadRunning());
    std::vector<Sent> expected = {{UM_REMOTE_MODE, CMD_ON, 0},       {UM_LFMULT, CMD_ON, 2344},
                                  {UM_LFMULT, CMD_SET_RANGE_U, 3},   {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                  {UM_LFMULT, CMD_ON, PART_VOLTMETER}};
    const size_t reads = m_control.Received().size() - expected.size() - 2;
    EXPECT_GE(reads, 1u);
    expected.insert(expected.end(), reads, {UM_LFMULT, CMD_READ_U, 0});
    expected.push_back({UM_LFMULT, CMD_OFF, CMD_OFF});
    expected.push_back({UM_REMOTE_MODE, CMD_OFF, 0});
    EXPECT_EQ(m_control.Received(), expected);
    EXPECT_EQ(Text(fentrasp::kSupplyIds.nReading), "");
    for (int id : {int(plat::IDOK), int(plat::IDCANCEL), int(plat::IDHELP)})
        EXPECT_TRUE(ButtonEnabled(id)) << id;

    // No box ticked: the page stays idle and the worker never starts.
    TickBoxes({false, false, false});
    const size_t before = m_control.Received().size();
    Click(CCheckPageIds::Dastrel().nStartStop);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_control.Received().size(), before);
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{kSupply[0]});
}

// The boxes choose the columns: the supply is asked for at each column's first point, the
// points run in order, and the page stops after the last ticked column's last point.
TEST_F(SupplySheet, TheBoxesChooseTheColumnsAndTheSupplyIsAskedAtEach)
{
    struct Case {
        std::vector<bool> boxes;
        std::vector<int> cells;  // the cells filled, in order
        std::vector<int> prompts;
    };
    const Case cases[] = {
        {{false, false, true}, {6, 7, 8}, {2}},
        {{true, false, true}, {0, 1, 2, 6, 7, 8}, {0, 2}},
    };
    auto& page = Open<fentrasp::CPageProv202>(150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.size());
        TickBoxes(c.boxes);
        const size_t shownBefore = m_answerer.Shown().size();
        for (int prompt : c.prompts)
            m_answerer.Answer(plat::IDOK, kSupply[prompt]);
        page.m_strCell.assign(9, "");
        Click(CCheckPageIds::Dastrel().nStartStop);
        for (size_t i = 0; i < c.cells.size(); ++i) {
            ASSERT_TRUE(page.IsRunning()) << i;
            EXPECT_EQ(page.m_nPoint, c.cells[i] + 1);
            Take(5.0 + 0.01 * c.cells[i]);
        }
        EXPECT_FALSE(page.IsRunning());
        EXPECT_FALSE(page.IsMeasureThreadRunning());
        for (int cell = 0; cell < 9; ++cell) {
            const bool filled = std::find(c.cells.begin(), c.cells.end(), cell) != c.cells.end();
            EXPECT_EQ(page.m_strCell[size_t(cell)], filled ? plat::Format("%0.2f", 5.0 + 0.01 * cell) : "") << cell;
        }
        EXPECT_EQ(m_answerer.Shown().size() - shownBefore, c.prompts.size());
    }
}

// The rows' bounds belong to their norms; a stored value outside turns its cell red.
TEST_F(SupplySheet, TheNormsBoundsPassAndAValueOutsideTurnsRed)
{
    auto& page = Open<fentrasp::CPageProv202>(150);
    const struct {
        int row;
        double volts;
        bool passes;
    } cases[] = {{0, 6.5, true}, {0, 6.51, false}, {1, 5.5, true}, {1, 5.49, false},
                 {2, 4.95, true}, {2, 5.05, true}, {2, 4.94, false}, {2, 5.06, false}};
    for (const auto& c : cases) {
        page.CheckNorm(c.row, 1, c.volts);
        EXPECT_EQ(page.Norms()[size_t(3 + c.row)], c.passes) << c.row << " " << c.volts;
    }
    auto& one = Open<fentrasp::CPageProv212>(151);
    for (const auto& [volts, passes] : {std::pair{4.5, true}, {5.5, true}, {5.51, false}, {4.49, false}}) {
        one.CheckNorm(0, 2, volts);
        EXPECT_EQ(one.Norms()[2], passes) << volts;
    }
    TickBoxes({true, false, false});
    m_answerer.Answer(plat::IDOK, kSupply[0]);
    Click(CCheckPageIds::Dastrel().nStartStop);
    Take(5.51);
    EXPECT_FALSE(one.IsRunning());
    EXPECT_EQ(one.m_strCell[0], "5.51");
    EXPECT_EQ(Background(CCheckPageIds::Dastrel().Cell(0)), QColor(255, 0, 0));
}

// A negative reading (the leads reversed) shows the polarity warning and clears the reading;
// "Дальше" then stores 0, which fails the norm.
TEST_F(SupplySheet, ANegativeReadingWarnsAndCountsAsZero)
{
    auto& page = Open<fentrasp::CPageProv212>(151);
    TickBoxes({false, true, false});
    m_answerer.Answer(plat::IDOK, kSupply[1]);
    Click(CCheckPageIds::Dastrel().nStartStop);
    Read(-4.9);
    QWidget* warning = page.GetDlgItem(fentrasp::kPolarityWarning);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Text(fentrasp::kSupplyIds.nReading), "");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_212_polarity.png"));
    Read(4.93);
    EXPECT_FALSE(warning->isVisible());
    EXPECT_EQ(Text(fentrasp::kSupplyIds.nReading), "4.93");
    Read(-4.9);
    Click(fentrasp::kSupplyIds.nNext);
    EXPECT_EQ(page.m_strCell[1], "0.00");
    EXPECT_FALSE(page.Norms()[1]);
    EXPECT_FALSE(page.IsRunning());
}

}  // namespace supply_pages_test
