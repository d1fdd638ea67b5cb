// The receiver selectivity page in a sheet over a recording frame on the manual clock: the
// norms on the offsets from F0, the stored cells judged at the first activation unless still
// "T…", the two hand-tuned frequencies with the up-down reaching the generator on the next
// tick, the modes the check boxes choose, and a picture of the sheet after a run.
#include "PageProv122.h"

#include "QuilbrexPageTestKit.h"

#include "CommandValue.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using pagetest::Sent;
using quilbrex::CPageProv122;

class TestPage : public CPageProv122 {
public:
    using CPageProv122::CPageProv122;
    using CCheckPageKit::m_nTimerId;
};

class SelectivityTest : public QuilbrexPageTest {
protected:
    void SetUp() override
    {
        QuilbrexPageTest::SetUp();
        m_page.m_strCell[0] = "T1";
        m_page.m_strCell[1] = "T2";
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    void Open()
    {
        m_page.Attach(m_app->PageContext());
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("CSheetProv12"));
        m_page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    void Tick() { m_page.SendMessage(plat::WM_TIMER, m_page.m_nTimerId, 0); }
    // The user tunes by `delta` Hz and the next tick sends it; what it sent.
    std::vector<Sent> TuneBy(int delta)
    {
        m_frame.Take();
        m_page.OnDeltaPos(CPageProv122::IDC_UPDOWN, delta);
        EXPECT_TRUE(m_frame.Sent_().empty()) << "the up-down sends nothing itself";
        Tick();
        return m_frame.Take();
    }

    TestPage m_page{&m_frame.m_host};
    plat::CPropertySheet m_sheet{QStringLiteral("Проверка избирательности приемника"), &m_frame};
};

TEST_F(SelectivityTest, NormsOnTheOffsetFromTheBandFrequency)
{
    const struct {
        int index;
        double offset;
        int pass;
    } kCases[] = {{0, 600, 1}, {0, 601, 0}, {0, -50, 1}, {1, 3400, 1}, {1, 3399, 0}, {1, 4000, 1}};
    for (const auto& c : kCases) {
        m_page.m_bNorm = {1, 1};
        m_page.CheckNorm(c.index, c.offset);
        EXPECT_EQ(m_page.m_bNorm[size_t(c.index)], c.pass) << c.index << ": " << c.offset;
        EXPECT_EQ(m_page.m_bNorm[size_t(1 - c.index)], 1);
    }
    m_page.CheckNorm(2, 0);
    EXPECT_EQ(m_page.m_bNorm, (std::array<int, 2>{1, 1}));
}

TEST_F(SelectivityTest, StoredCellsJudgedUnlessStillUnfilled)
{
    m_page.m_strCell[1] = "103399";
    Open();
    EXPECT_EQ(m_page.m_bNorm, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv122::IDC_LEVEL).toStdString(), "2.5");
    EXPECT_TRUE(m_page.IsDlgButtonChecked(CPageProv122::IDC_LOWER));
    EXPECT_TRUE(m_page.IsDlgButtonChecked(CPageProv122::IDC_UPPER));
}

// The second line's up-down steps within 0 .. 1000 from the first activation on.
TEST_F(SelectivityTest, TheUpDownStepsWithinItsRange)
{
    Open();
    EXPECT_EQ(m_page.UpDownRange(CPageProv122::IDC_UPDOWN), std::pair(0, 1000));
    auto arrow = [&](Qt::ArrowType type) {
        for (auto* button : m_page.GetDlgItem(CPageProv122::IDC_UPDOWN)->findChildren<QToolButton*>())
            if (button->arrowType() == type)
                button->click();
    };
    arrow(Qt::DownArrow);
    EXPECT_EQ(m_page.UpDownPosition(CPageProv122::IDC_UPDOWN), 0) << "not below the range";
    arrow(Qt::UpArrow);
    arrow(Qt::UpArrow);
    EXPECT_EQ(m_page.UpDownPosition(CPageProv122::IDC_UPDOWN), 2);
}

// F0 + 600 passes cell 0, F0 + 3400 cell 1; the run ends after the upper frequency.
TEST_F(SelectivityTest, BothFrequenciesTunedByHand)
{
    Open();
    Expect(32856);
    m_page.SendCommand(CPageProv122::IDC_START_STOP);
    ASSERT_TRUE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_ON, 2344}, {UM_HFGEN, CMD_SET_LEVEL_HF, 2500},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10000000}}));
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv122::IDC_LEVEL).toStdString(), "2.500");
    EXPECT_EQ(TuneBy(600), (std::vector<Sent>{{UM_HFGEN, CMD_SET_FREQ_HF, 10060000}}));
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv122::IDC_FREQ).toStdString(), "100600");
    Expect(32857);
    m_page.SendCommand(CPageProv122::IDC_NEXT);
    EXPECT_EQ(m_page.m_strCell[0], "100600");
    EXPECT_EQ(m_page.m_bNorm[0], 1);
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv122::IDC_FIRST_CELL).toStdString(), "100600");
    EXPECT_EQ(TuneBy(-600), (std::vector<Sent>{{UM_HFGEN, CMD_SET_FREQ_HF, 10340000}}));
    m_page.SendCommand(CPageProv122::IDC_NEXT);
    EXPECT_EQ(m_page.m_strCell[1], "103400");
    EXPECT_EQ(m_page.m_bNorm[1], 1);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "quilbrex_selectivity_after_run.png"));
}

TEST_F(SelectivityTest, TheCheckBoxesChooseWhatIsMeasured)
{
    Open();
    // Only the upper: the generator starts 4000 Hz above F0, one frequency recorded.
    m_page.CheckDlgButton(CPageProv122::IDC_LOWER, 0);
    Expect(32857);
    m_page.SendCommand(CPageProv122::IDC_START_STOP);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFGEN, CMD_SET_FREQ_HF, 10400000}));
    TuneBy(-700);
    m_page.SendCommand(CPageProv122::IDC_NEXT);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_strCell, (std::vector<std::string>{"T1", "103300"}));
    EXPECT_EQ(m_page.m_bNorm[1], 0);
    // Only the lower: the run ends after it.
    m_page.CheckDlgButton(CPageProv122::IDC_LOWER, 1);
    m_page.CheckDlgButton(CPageProv122::IDC_UPPER, 0);
    Expect(32856);
    m_frame.Take();
    m_page.SendCommand(CPageProv122::IDC_START_STOP);
    EXPECT_EQ(m_frame.Take()[1], (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 2500})) << "the level kept from the last run";
    m_page.SendCommand(CPageProv122::IDC_NEXT);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_strCell[0], "100000");
    // Neither: no start, no word.
    m_page.CheckDlgButton(CPageProv122::IDC_LOWER, 0);
    m_frame.Take();
    m_page.SendCommand(CPageProv122::IDC_START_STOP);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
}

}  // namespace
