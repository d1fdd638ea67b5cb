// The output power page on the recording frame: per step the first prompt, a settling tick,
// the current and the voltage, the power against the step's range and the second prompt; a
// current without a voltage, and readings without a value read again up to ten times.
#include "PageOnSheetTest.h"

#include "PageProv82.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace page_prov82_test {

using pagetest::Sent;
using wistrop::CPageProv82;

class OutputPowerPage : public PageOnSheetTest {
protected:
    // The HF multimeter reads the current and voltage of the step the page is in.
    TickedPage<CPageProv82>& OpenPage()
    {
        auto page = std::make_unique<TickedPage<CPageProv82>>(&m_frame.m_host);
        m_frame.onMessage = [this](const Sent& s) {
            if (s.message != UM_HFMULT || !m_pPowerPage)
                return;
            const size_t step = size_t(std::clamp(m_pPowerPage->Step(), 1, 3) - 1);
            if (s.code == CMD_READ_I)
                m_frame.m_pribor.m_HMult.m_dI = m_readings[step].first;
            if (s.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = m_readings[step].second;
        };
        m_pPowerPage = page.get();
        return Open(std::move(page));
    }
    static int RunToEnd(TickedPage<CPageProv82>& page)
    {
        int ticks = 0;
        for (; page.IsRunning() && ticks < 100; ++ticks)
            page.Tick();
        EXPECT_FALSE(page.IsRunning());
        return ticks;
    }
    std::vector<std::string> Cells() const { return {m_pPowerPage->m_strCell.begin(), m_pPowerPage->m_strCell.begin() + 12}; }

    plat::TestAnswerer m_answerer;
    CPageProv82* m_pPowerPage = nullptr;
    std::vector<std::pair<double, double>> m_readings{{0.2, 15.0}, {0.2, 15.0}, {0.05, 6.0}};
};

// 3.0 W, 3.0 W and 0.3 W: each step prompts, settles a tick, reads, prompts again.
TEST_F(OutputPowerPage, ThreeStepsEachBetweenItsPrompts)
{
    auto& page = OpenPage();
    for (unsigned prompt = CPageProv82::kFirstPrompt; prompt < CPageProv82::kFirstPrompt + 6; ++prompt)
        m_answerer.Answer(plat::IDOK, plat::LoadString(prompt));
    Click(CPageProv82::IDC_START_STOP);
    const long t2 = m_frame.m_setup.m_nTizm[2];
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, t2},
                                                  {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                                  {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                  {UM_HFMULT, CMD_SET_RANGE_I, 2},
                                                  {UM_HFMULT, CMD_ON, PART_AMMETER}}));
    EXPECT_EQ(Cells(), std::vector<std::string>(12, "не изм."));
    page.Tick();
    EXPECT_EQ(m_answerer.Texts().size(), 1u) << "the first prompt";
    EXPECT_TRUE(m_frame.Take().empty()) << "the tick after the prompt reads nothing";
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_I, 0}, {UM_HFMULT, CMD_READ_U, 0}}));
    EXPECT_EQ(m_answerer.Texts().size(), 2u) << "the second prompt";
    EXPECT_EQ(RunToEnd(page), 4);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"200.000", "15.000", "3.000", "в допуске", "200.000", "15.000", "3.000",
                                                 "в допуске", "50.000", "6.000", "0.300", "в допуске"}));
    EXPECT_EQ(m_answerer.Texts().size(), 6u);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_82.png"));
}

// Step 1's range 3.0 … 3.5 W at its ends; a current with no voltage writes only the current and
// ends the step; ten readings without a value end it with "не изм.".
TEST_F(OutputPowerPage, PowerRangeAndReadingsWithoutAValue)
{
    struct Case {
        double current, voltage;
        std::vector<std::string> cells;
        int ticks;  // until the step's second prompt
    };
    const Case cases[] = {
        {0.2, 17.5, {"200.000", "17.500", "3.500", "в допуске"}, 2},
        {0.2, 14.995, {"200.000", "14.995", "2.999", "не в допуске"}, 2},
        {0.2, 0.0, {"200.000", "не изм.", "не изм.", "не изм."}, 2},
        {-1.0, -1.0, {"не изм.", "не изм.", "не изм.", "не изм."}, 20},
    };
    auto& page = OpenPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voltage);
        m_readings[0] = {c.current, c.voltage};
        m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv82::kFirstPrompt));
        m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv82::kFirstPrompt + 1));
        Click(CPageProv82::IDC_START_STOP);
        int ticks = 0;
        while (page.Step() == 1 && ticks < 40) {
            page.Tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 4), c.cells);
        Click(CPageProv82::IDC_START_STOP);
    }
}

}  // namespace page_prov82_test
