// Sabrintel's checks no tree item offers, end to end against the real host (OffTreeOnHostTest.h).
#include "OffTreeOnHostTest.h"
#include "SabrintelOnHostSetup.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Sabrintel, OffTreeOnHost, SabrintelProgram);
