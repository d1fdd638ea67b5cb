// Brennik's transmitter output page on the recording frame: the HF multimeter from range 5 for
// the voltage and 2 for the current, kept there whatever it reads; the power by the typed
// current, or by the measured one when none is typed, in watts and dBm.
#include "PageProv71.h"

#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace output_power_page_test {

using brennik::CPageProv71;
using pagetest::Sent;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class OutputPowerPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 4688;  // HF multimeter, 200 ms
        m_frame.onMessage = [this](const Sent& s) {
            halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
            if (s.message == UM_HFMULT && s.code == CMD_READ_U)
                p.m_HMult.m_dU = 10.0;
            if (s.message == UM_HFMULT && s.code == CMD_READ_I)
                p.m_HMult.m_dI = 0.25;
            if (s.message == UM_HFMULT && s.code == CMD_READ_F_U)
                p.m_HMult.m_dFreqU = 100000.0;
            if (s.message == UM_HFMULT && (s.code == CMD_SET_RANGE_U || s.code == CMD_SET_RANGE_I))
                m_ranges.push_back(s);
        };
    }
    std::vector<Sent> m_ranges;
};

TEST_F(OutputPowerPage, ThePowerByTheTypedCurrentElseTheMeasuredOne)
{
    struct Case {
        int point;
        const char* typed;
        const char* watts;
        const char* dbm;
    };
    auto& page = Open(std::make_unique<TickedPage<CPageProv71>>(&m_frame.m_host));
    m_frame.m_pribor.m_HMult.m_nRangeU = 3;  // 10 V misfits it: the range stays
    Click(kIds.nStartStop);
    EXPECT_EQ(m_ranges, (std::vector<Sent>{{UM_HFMULT, CMD_SET_RANGE_U, 5}, {UM_HFMULT, CMD_SET_RANGE_I, 2}}));
    for (const Case& c : {Case{1, "0.2", "2.000", "33.010"}, Case{2, "", "2.500", "33.979"}}) {
        SCOPED_TRACE(c.point);
        page.SetDlgItemText(kIds.Cell(6 * (c.point - 1) + COutputPowerPage::typedCurrent), c.typed);
        page.UpdateData(plat::TRUE);
        page.Tick();
        Click(kIds.nRecord);
        const size_t base = size_t(6 * (c.point - 1));
        EXPECT_EQ(page.m_strCell[base + COutputPowerPage::voltage], "10.000");
        EXPECT_EQ(page.m_strCell[base + COutputPowerPage::power], c.watts);
        EXPECT_EQ(page.m_strCell[base + COutputPowerPage::level], c.dbm);
        EXPECT_EQ(page.m_nPoint, c.point) << "the point stays after Записать";
        Click(kIds.nNext);
    }
    EXPECT_EQ(m_ranges.size(), 2u) << "no range moved";
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page71_running.png"));
}

}  // namespace output_power_page_test
