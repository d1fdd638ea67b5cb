// Brennik's residual voltage page on the recording frame: the selective voltmeter's request on
// the 10 mV range at the typed frequency, the reading shown in volts, "Записать" at the first
// reading and the residual stored in millivolts; no range change, a negative reading no value.
#include "PageProv81.h"

#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

namespace residual_voltage_page_test {

using brennik::CPageProv81;
using pagetest::Sent;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class ResidualVoltagePage : public PageOnSheetTest {};

TEST_F(ResidualVoltagePage, TheFirstReadingIsRecordedInMillivolts)
{
    double volts = 0.00123;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            m_frame.m_pribor.m_SelV.m_dU = volts;
    };
    auto& page = Open(std::make_unique<TickedPage<CPageProv81>>(&m_frame.m_host));
    page.SetDlgItemText(CPageProv81::IDC_FREQUENCY, "450000");
    page.UpdateData(plat::TRUE);
    m_frame.m_pribor.m_SelV.m_nRange = 3;  // a range the reading misfits: it stays
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_ON, 0}, {UM_SELV, CMD_OUTPUT_ON, 0}}));
    const halvorsk::tagSELV_W& request = m_frame.m_selv;
    EXPECT_EQ((std::vector<double>{double(request.m_nRange.Get()), double(request.m_nAux1.Get()), request.m_dFreq.Get()}),
              (std::vector<double>{1, 0, 450000.0}));
    EXPECT_FALSE(Enabled(kIds.nRecord));
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_READ_U, 0}}));
    EXPECT_TRUE(Enabled(kIds.nRecord));
    EXPECT_EQ(Text(kIds.nMeasured), "0.00123");
    Click(kIds.nRecord);
    EXPECT_EQ(page.m_strCell[0], "1.230");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page81_running.png"));
    volts = -1.0;
    page.Tick();
    page.OnRecord();
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_SELV, CMD_OUTPUT_OFF, 0}));
}

}  // namespace residual_voltage_page_test
