// Morvane's typed header against the real host: a killed host's close asks, and Yes saves it into
// the program's file.
#include "MorvaneOnHostSetup.h"
#include "UnsavedResultsOnHost.h"

#include <gtest/gtest.h>

namespace {

using MorvaneUnsaved = UnsavedResultsOnHost<MorvaneProgram>;
constexpr CHeaderEntry kHeader{132, 998, 2, 0};

TEST_F(MorvaneUnsaved, AKilledHostsCloseAsksAndYesSavesTheResults)
{
    ExpectAKilledHostsCloseToSave("COM8104", kHeader);
}

}  // namespace
