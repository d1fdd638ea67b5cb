// The measurement dialogs' marker readouts: an empty marker text is twenty blanks, any other
// its prefix and the text right-aligned in thirteen.
#include "MeasureDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkerReadout, EmptyIsTwentyBlanksElsePrefixAndTheTextInThirteen)
{
    EXPECT_EQ(measurement::MarkerReadout("M1 -> ", " "), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(measurement::MarkerReadout("M1 -> ", "24.000 кГц"), QString::fromUtf8("M1 ->    24.000 кГц"));
    EXPECT_EQ(measurement::MarkerReadout("Уров. ", "123456789012345"), QString::fromUtf8("Уров. 123456789012345"));
}

}  // namespace
