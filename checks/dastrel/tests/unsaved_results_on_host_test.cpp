// Dastrel's typed header against the real host: a killed host's close asks, and Yes saves it into
// the program's file; the program's own Выход asks too.
#include "DastrelOnHostSetup.h"
#include "UnsavedResultsOnHost.h"

#include <gtest/gtest.h>

namespace unsaved_results_on_host_test {

using DastrelUnsaved = UnsavedResultsOnHost<DastrelProgram>;
constexpr CHeaderEntry kHeader{132, 1000, 2, 0};

TEST_F(DastrelUnsaved, AKilledHostsCloseAsksAndYesSavesTheResults)
{
    ExpectAKilledHostsCloseToSave("COM8101", kHeader);
}

TEST_F(DastrelUnsaved, ItsOwnExitAsksCancelStaysAndYesSaves)
{
    StartAndType("COM8102", kHeader);
    EXPECT_FALSE(ExitAnswering(plat::IDCANCEL));
    EXPECT_EQ(SavedCell(kHeader), "T1");
    EXPECT_TRUE(ExitAnswering(plat::IDYES));
    EXPECT_EQ(SavedCell(kHeader), kTyped);
}

}  // namespace unsaved_results_on_host_test
