// Fentrasp with a typed insulation value when its host is killed and Cancel answers the save
// question: the program closes all the same, tied to no host, and the next host starts it again.
#include "FentraspOnHostSetup.h"
#include "SpecialProgramStart.h"
#include "UnsavedResultsOnHost.h"
#include "platform/windowlist.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace unsaved_results_on_host_test {

using FentraspUnsaved = UnsavedResultsOnHost<FentraspProgram>;
constexpr CHeaderEntry kInsulation{134, 1000, 4, 0};
constexpr int kFentraspEntry = 7;  // of the host's "Special" programs

TEST_F(FentraspUnsaved, CancelAtTheSaveQuestionOfALostHostLeavesNoOrphan)
{
    StartAndType("COM8105", kInsulation);
    ASSERT_TRUE(LoseHost(SaveQuestion(), plat::IDCANCEL)) << "still open, tied to the ended host";
    EXPECT_EQ(SavedCell(kInsulation), "T1");
    Exit();
    plat::Process host = m_world.StartHost();
    ASSERT_TRUE(RunSpecialProgram(kFentraspEntry));
    EXPECT_TRUE(WaitFor([] {
        plat::WindowRecord frame;
        return plat::WindowList::Find(plat::FindWindow("ZemilCheckFrame", nullptr), frame) && pid_t(frame.pid) != getpid();
    }, 30000)) << "the new host's Fentrasp runs";
}

}  // namespace unsaved_results_on_host_test
