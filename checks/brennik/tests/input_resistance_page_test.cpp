// Brennik's input impedance characteristic on the recording frame, the panel's input played by
// the test: a resistance that grows 5 Ω a kilohertz from 50 Ω at 94 kHz. The grid around the
// receiving frequency, a run over every frequency with the resistance axis fitted to the results,
// and a changed frequency clearing every result and the graph.
#include "PageProv511.h"

#include "ImpedanceInput.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace input_resistance_page_test {

using brennik::CPageProv511;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr int kPoints = CPageProv511::kPoints;

class InputResistancePage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 4688;
        m_frame.m_setup.m_nTizm[3] = 2344;
        m_frame.m_setup.m_dHFreqMin = 20000.0;
        m_frame.m_setup.m_dHFreqMax = 1000000.0;
        m_input.ohms = [](int kHz) { return Ohms(kHz); };
        m_input.Attach(m_frame);
    }
    // A fresh protocol: the grid is laid at the first activation.
    TickedPage<CPageProv511>& OpenFresh()
    {
        auto made = std::make_unique<TickedPage<CPageProv511>>(&m_frame.m_host);
        made->m_strCell[0] = "T1";
        return Open(std::move(made));
    }
    static double Ohms(double kHz) { return 50.0 + 5.0 * (kHz - 94.0); }
    static std::vector<std::string> Results(const CPageProv511& page)
    {
        return {page.m_strCell.begin() + kPoints, page.m_strCell.begin() + 2 * kPoints};
    }
    void Run(TickedPage<CPageProv511>& page)
    {
        Click(kIds.nStartStop);
        ASSERT_TRUE(page.IsRunning());
        for (int tick = 0; tick < 200 && page.IsRunning(); ++tick)
            page.Tick();
        ASSERT_FALSE(page.IsRunning());
    }

    pagetest::ImpedanceInput m_input;
};

// No receiving frequency in the header: 94 … 106 kHz, every result "---". The run writes each
// resistance and the graph's resistance axis spans them, 50 … 110 Ω.
TEST_F(InputResistancePage, TheRunWritesEveryPointAndTheAxisSpansTheResults)
{
    auto& page = OpenFresh();
    EXPECT_EQ(page.m_strCell[0], "94");
    EXPECT_EQ(page.m_strCell[kPoints - 1], "106");
    EXPECT_EQ(Results(page), std::vector<std::string>(kPoints, "---"));
    Run(page);
    std::vector<std::string> expected;
    for (int k = 0; k < kPoints; ++k)
        expected.push_back(k < 10 ? plat::Format("%0.1f", Ohms(94.0 + k)) : plat::Format("%0.0f", Ohms(94.0 + k)));
    EXPECT_EQ(Results(page), expected);
    EXPECT_EQ(page.m_graph.GetCountPoints(), kPoints);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMinY(), 50.0);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMaxY(), 110.0);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page511_after_run.png"));
}

// A frequency left as it was keeps the results; a changed one clears all thirteen and the graph,
// whose resistance axis then spans the cleared results' 0.
TEST_F(InputResistancePage, AChangedFrequencyClearsEveryResultAndTheGraph)
{
    auto& page = OpenFresh();
    Run(page);
    const std::vector<std::string> measured = Results(page);
    page.SendCommand(kIds.Cell(4), plat::EN_KILLFOCUS);
    EXPECT_EQ(Results(page), measured);
    EXPECT_EQ(page.m_graph.GetCountPoints(), kPoints);

    page.SetDlgItemText(kIds.Cell(4), "98.5");
    page.SendCommand(kIds.Cell(4), plat::EN_KILLFOCUS);
    EXPECT_EQ(page.m_strCell[4], "98.5");
    EXPECT_EQ(Results(page), std::vector<std::string>(kPoints, "---"));
    EXPECT_EQ(Text(kIds.Cell(kPoints)), "---");
    EXPECT_EQ(page.m_graph.GetCountPoints(), 0);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMinY(), 0.0);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMaxY(), 0.0);
}

}  // namespace input_resistance_page_test
