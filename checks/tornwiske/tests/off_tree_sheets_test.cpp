// Tornwiske's checks no tree item offers open with their schemes and help (OffTreeSheetsTest.h).
#include "OffTreeSheetsTest.h"
#include "TornwiskeTestKit.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Tornwiske, OffTreeSheets, TornwiskeFrameTest);
