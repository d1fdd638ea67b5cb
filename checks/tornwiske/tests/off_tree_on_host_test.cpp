// Tornwiske's checks no tree item offers, end to end against the real host (OffTreeOnHostTest.h).
#include "OffTreeOnHostTest.h"
#include "TornwiskeOnHostSetup.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Tornwiske, OffTreeOnHost, TornwiskeProgram);
