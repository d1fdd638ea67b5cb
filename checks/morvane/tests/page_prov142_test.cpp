// The receiver filters' page in a sheet over a recording frame on the manual clock, with a
// filter path whose output falls linearly from the centre, 2 V there, to nothing 4 kHz away: the
// frequencies the sweep sends, its kept curve, the edges at 0.7·U0 and the range rows of the
// three page indexes, the reset of a changed frequency, and a picture after a run.
#include "PageProv142.h"

#include "CommandValue.h"
#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace page_prov142_test {

using morvane::CPageProv142;
using pagetest::Sent;

using TestPage = Testable<CPageProv142>;

// The frame hands the page's messages to Answer, which turns the stored generator level and
// frequency into the voltmeter reading. Tests open a page by its index, press button 1059, run the
// timer by hand and compare the stored cells and the frequencies sent.
class PageProv142Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 4688;  // 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("АЧХ фильтров приемника"), &m_frame);
    }

    // The index is given to the page's constructor and decides which rows of the range table
    // apply. Commands sent while opening are dropped, so a test's first Take starts with those of
    // the sweep.
    TestPage& Open(int pageIndex, const char* kHz)
    {
        m_pPage = Made<TestPage>(pageIndex);
        m_pPage->m_strCell[0] = kHz;
        m_pSheet->AddPage(m_pPage.get());
        EXPECT_TRUE(m_pSheet->CreateModeless("CSheetProv14"));
        m_frame.Take();
        return *m_pPage;
    }

    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_level = LevelOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_freq = double(s.value) / 100.0;
        // 1200 Hz off the centre gives 2 · (1 - 0.3) = 1.4 V. The sweep's last points lie 4400 Hz
        // away, where the line would go negative; max holds the reading at zero.
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = m_level * std::max(0.0, 1.0 - std::fabs(m_freq - m_centre) / m_halfWidth);
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
    }

    // Ticks are given by hand, and the limit makes a sweep that never ends fail the test's checks
    // instead of hanging.
    void RunToEnd()
    {
        for (int ticks = 0; m_pPage->IsRunning() && ticks < 500; ++ticks)
            m_pPage->OnTimer(m_pPage->m_nTimerId);
    }

    static std::vector<double> Frequencies(const std::vector<Sent>& sent)
    {
        std::vector<double> hz;
        for (const Sent& s : sent)
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
                hz.push_back(double(s.value) / 100.0);
        return hz;
    }

    // Declared before the sheet and so destroyed after it: the sheet keeps a plain pointer to this
    // page.
    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_level = 0.0, m_freq = 0.0, m_centre = 100000.0, m_halfWidth = 4000.0;
};

TEST_F(PageProv142Test, TheSweepGoesUpThenDownByATenthOfTheWidthAndTheEdgesLieAtSevenTenths)
{
    TestPage& page = Open(0, "100");
    EXPECT_EQ(page.m_strCell[1], "36.0...120.0");
    EXPECT_EQ(page.m_strCell[5], "4.5...5.5");
    EXPECT_EQ(page.Width(), 5500.0);
    page.SendCommand(1059);
    const std::vector<Sent> start = m_frame.Take();
    // Guards the iterator arithmetic below, which would run past the end of a shorter list.
    ASSERT_GE(start.size(), 6u);
    EXPECT_EQ(std::vector<Sent>(start.begin(), start.begin() + 6),
              (std::vector<Sent>{{UM_HFMULT, CMD_ON, 4688},
                                 {UM_HFMULT, CMD_SET_RANGE_U, 3},
                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                 {UM_HFGEN, CMD_ON, 4688},
                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10000000},
                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 2000}}));
    RunToEnd();
    EXPECT_FALSE(page.IsRunning());
    std::vector<double> expected;
    // Eight steps of 550 Hz each way: 3850 Hz, 0.7 of the width, is passed at the eighth. The
    // centre was measured from the start commands and isn't sent again at the turn.
    for (int k = 1; k <= 8; ++k)
        expected.push_back(100000.0 + 550.0 * k);
    for (int k = 1; k <= 8; ++k)
        expected.push_back(100000.0 - 550.0 * k);
    EXPECT_EQ(Frequencies(m_frame.Take()), expected);
    // The centre and sixteen steps; the last pair stands in cells 39 and 40, so cell 41 below is
    // the first unused one.
    EXPECT_EQ(page.m_graph.GetCountPoints(), 17);
    EXPECT_EQ(page.m_strCell[7], "100000.000");
    EXPECT_EQ(page.m_strCell[8], "2.000");
    EXPECT_EQ(page.m_strCell[7 + 2 * 16], "95600.000");
    EXPECT_EQ(page.m_strCell[7 + 2 * 17], "-9999");
    // The output is linear in frequency: 1.4 V lie 1.2 kHz either side of the centre.
    EXPECT_EQ(page.m_strCell[2], "98.800");
    // Steps 2 and 3 read 1.45 V and 1.175 V, so the edge is interpolated between them: 1100 + 550
    // · 0.05 / 0.275 = 1200 Hz from the centre.
    EXPECT_EQ(page.m_strCell[3], "101.200");
    EXPECT_EQ(page.m_strCell[4], "2.400");
    // The geometric mean of the edges, 99.993 kHz, and so slightly below the 100 kHz centre.
    EXPECT_EQ(page.m_strCell[6], plat::Format("%0.3f", std::sqrt(98800.0 * 101200.0) / 1000.0));
    EXPECT_EQ(page.GetDlgItemText(1059), "Старт");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page142_done.png"));
}

TEST_F(PageProv142Test, EachPageIndexTakesItsRowOfTheRangeTable)
{
    struct Case {
        int pageIndex;
        const char* kHz;
        const char* band;
        const char* norm;
        double width;
        int startRange;
    };
    // The width is the upper end of the norm in hertz: "6.5...9.5" gives 9500. Index 2 has the
    // same row at 100 and at 450 kHz, while index 0 changes rows with the frequency.
    const Case cases[] = {
        {1, "350", "300.0...400.0", "6.5...9.5", 9500, 3},
        {0, "500", "400.0...600.0", "22.5...27.5", 27500, 3},
        {2, "100", "36.0...600.0", "1.8...2.2", 2200, 4},
        {2, "450", "36.0...600.0", "1.8...2.2", 2200, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kHz);
        // Replaced before Open makes the next page, so the old sheet is gone while its page still
        // exists.
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("АЧХ"), &m_frame);
        TestPage& page = Open(c.pageIndex, c.kHz);
        EXPECT_EQ(page.m_strCell[1], c.band);
        EXPECT_EQ(page.m_strCell[5], c.norm);
        EXPECT_EQ(page.Width(), c.width);
        page.SendCommand(1059);
        EXPECT_EQ(m_frame.Take()[1], (Sent{UM_HFMULT, CMD_SET_RANGE_U, c.startRange}));
        // The same button stops the sweep, so no case leaves one running behind it.
        page.SendCommand(1059);
    }
}

TEST_F(PageProv142Test, AChangedFrequencyResetsTheCurveAndTheResultsTheSameKeepsThem)
{
    TestPage& page = Open(0, "100");
    page.SendCommand(1059);
    RunToEnd();
    ASSERT_EQ(page.m_strCell[3], "101.200");
    page.SetDlgItemText(998, "100");
    // The typed text takes effect when the edit loses the focus; setting the text alone doesn't
    // apply it.
    page.SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(page.m_strCell[3], "101.200");
    EXPECT_EQ(page.m_strCell[7], "100000.000");
    page.SetDlgItemText(998, "250");
    page.SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(page.m_strCell[1], "120.0...300.0");
    EXPECT_EQ(page.m_strCell[3], "не изм.");
    // Here the curve's cells run through 99, the last one.
    for (int i = 7; i < 100; ++i)
        EXPECT_EQ(page.m_strCell[size_t(i)], "-9999") << i;
    // Above the page's band the frequency is brought back into it.
    page.SetDlgItemText(998, "700");
    page.SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(page.m_strCell[0], "600.000");
}

TEST_F(PageProv142Test, AWideResponseLeavesTheEdgesUnmeasuredAndAStoredCurveIsDrawnAgain)
{
    // At the farthest point, 4400 Hz away, the output is still 2 · (1 - 0.11) = 1.78 V, above the
    // 1.4 V of an edge.
    m_halfWidth = 40000.0;  // a wide path: the sweep never falls to 0.7
    TestPage& page = Open(0, "100");
    page.SendCommand(1059);
    RunToEnd();
    EXPECT_EQ(page.m_strCell[2], "не изм.");
    EXPECT_EQ(page.m_strCell[6], "не изм.");
    const std::vector<std::string> kept(page.m_strCell.begin(), page.m_strCell.end());

    m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("АЧХ"), &m_frame);
    m_pPage = Made<TestPage>(0);
    // The cells go in before the page is added to the sheet, and the 17 points then come from them
    // without any sweep.
    std::copy(kept.begin(), kept.end(), m_pPage->m_strCell.begin());
    m_pSheet->AddPage(m_pPage.get());
    ASSERT_TRUE(m_pSheet->CreateModeless("CSheetProv14"));
    EXPECT_EQ(m_pPage->m_graph.GetCountPoints(), 17);
}

}  // namespace page_prov142_test
