// Brennik's typed header against the real host: a killed host's close asks, and Yes saves it into
// the program's file.
#include "BrennikOnHostSetup.h"
#include "UnsavedResultsOnHost.h"

#include <gtest/gtest.h>

namespace unsaved_results_on_host_test {

using BrennikUnsaved = UnsavedResultsOnHost<BrennikProgram>;
constexpr CHeaderEntry kHeader{132, 1000, 2, 0};

TEST_F(BrennikUnsaved, AKilledHostsCloseAsksAndYesSavesTheResults)
{
    ExpectAKilledHostsCloseToSave("COM8103", kHeader);
}

}  // namespace unsaved_results_on_host_test
