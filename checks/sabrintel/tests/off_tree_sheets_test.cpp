// Sabrintel's checks no tree item offers open with their schemes and help (OffTreeSheetsTest.h).
#include "OffTreeSheetsTest.h"
#include "SabrintelTestKit.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Sabrintel, OffTreeSheets, SabrintelFrameTest);
