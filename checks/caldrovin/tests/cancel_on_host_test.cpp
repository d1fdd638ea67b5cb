// The checks that read the HF multimeter while they run (the line filter's frequency response,
// the sensitivity and warning voltages, the amplitude characteristic), each cancelled from its
// sheet in the middle of its run against the real host on the emulator with the АКА-32 receiver's
// profile: the host's HF multimeter is off again afterwards, its voltmeter no longer scanned.
#include "CaldrovinOnHostSetup.h"

#include "CheckPage.h"

#include <gtest/gtest.h>

namespace cancel_on_host_test {

TEST_F(CaldrovinOnHost, CancelInTheMiddleOfARunLeavesTheHfMultimeterOff)
{
    RunFaster(10);
    StartOn("COM3141", FillProfileHeader);
    for (unsigned checkId : {138u, 140u, 144u}) {
        SCOPED_TRACE(checkId);
        bool started = false;
        RunCheck<CCheckPage>(checkId, [&](CCheckPage& page, plat::CPropertySheet&) {
            page.SendCommand(CPageProv::IDC_START_STOP);
            started = page.IsRunning();
            EXPECT_TRUE(RunUntil([&] { return Pribor().m_HMult.m_bScan[0].Get() != 0; })) << "the run reads the meter";
        }, plat::IDCANCEL);
        EXPECT_TRUE(started);
        EXPECT_TRUE(RunUntil([&] { return Pribor().m_HMult.m_bScan[0].Get() == 0; })) << "the HF multimeter left on";
    }
}

}  // namespace cancel_on_host_test
