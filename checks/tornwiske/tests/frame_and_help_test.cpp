// Tornwiske's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "TornwiskeApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Tornwiske, FrameMenus, tornwiske::CTornwiskeApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Tornwiske, HelpFolder, tornwiske::CTornwiskeApp);
