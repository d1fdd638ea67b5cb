// Fentrasp's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "FentraspApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Fentrasp, FrameMenus, fentrasp::CFentraspApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Fentrasp, HelpFolder, fentrasp::CFentraspApp);
