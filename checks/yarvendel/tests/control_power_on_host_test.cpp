// Check 137 end to end: Yarvendel against the real host on the emulator's ROR-O transmitter
// working into the line. The selective voltmeter is tuned to the control signal the header
// gives; its voltage and the HF multimeter's current make the power.
#include "YarvendelOnHostSetup.h"

#include "PageProv73.h"
#include "TestPicture.h"
#include "platform/resources.h"

namespace control_power_on_host_test {

using yarvendel::CPageProv73;

class ControlPowerOnHost : public YarvendelOnHost {
protected:
    void SetUp() override { RunFaster(50); }
};

TEST_F(ControlPowerOnHost, TheLinesVoltageAndCurrentGiveThePower)
{
    StartOn("COM137");
    Select("КС в линию");
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv73::kLinePrompt));
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv73::kTestSignalPrompt));
    std::string tuning;
    RunCheck<CPageProv73>(137, [&](CPageProv73& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        tuning = page.GetDlgItemText(CPageProv73::IDC_TUNING).toStdString();
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "yarvendel_check137_on_host.png"));
    });
    EXPECT_EQ(tuning, "27.650");
    EXPECT_EQ(Cells(7).at(8), "0.010");
    EXPECT_EQ(Cells(7).at(9), "10.000");
    EXPECT_EQ(Cells(7).at(10), "20.000");
    EXPECT_EQ(Cells(7).at(11), "0.500");
    EXPECT_EQ(Cells(7).at(0), "T1") << "the held page's cells pass through";
}

}  // namespace control_power_on_host_test
