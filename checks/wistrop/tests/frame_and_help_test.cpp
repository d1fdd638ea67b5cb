// Wistrop's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "WistropApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Wistrop, FrameMenus, wistrop::CWistropApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Wistrop, HelpFolder, wistrop::CWistropApp);
