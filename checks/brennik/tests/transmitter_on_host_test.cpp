// Brennik's transmitter checks end to end against the real host on the emulator's ПВЗУ-М: the
// residual voltage at the header's transmitting frequency is the profile's 3 mV.
#include "BrennikOnHostSetup.h"

#include "PageProv81.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

namespace transmitter_on_host_test {

using brennik::CPageProv81;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class TransmitterOnHost : public BrennikOnHost {
protected:
    void StartWithTransmitFrequency(const std::string& com)
    {
        RunFaster(5);
        StartOn(com, [](ProtocolData& table) {
            SetProtocolValue(table, 2, 8, "100000");
            SetProtocolValue(table, 2, 9, "100000");
        });
    }
};

TEST_F(TransmitterOnHost, TheResidualVoltageIsTheProfiles)
{
    StartWithTransmitFrequency("COM3139");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Select("Остаточное напряжение"));
    RunCheck<CPageProv81>(139, [&](CPageProv81& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(CPageProv81::IDC_FREQUENCY).toStdString(), "100000");
        page.SendCommand(plat::UINT(kIds.nStartStop));
        EXPECT_TRUE(RunUntil([&] {
            return page.GetDlgItem(kIds.nRecord)->isEnabled() && page.GetDlgItemText(kIds.nMeasured) == "0.00300";
        })) << page.GetDlgItemText(kIds.nMeasured).toStdString();
        page.SendCommand(plat::UINT(kIds.nRecord));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check139_running.png"));
        page.SendCommand(plat::UINT(kIds.nStartStop));
    });
    EXPECT_EQ(Cell(9, 0), "3.000");
}

}  // namespace transmitter_on_host_test
