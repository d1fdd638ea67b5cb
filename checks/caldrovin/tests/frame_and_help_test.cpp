// Caldrovin's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "CaldrovinApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Caldrovin, FrameMenus, caldrovin::CCaldrovinApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Caldrovin, HelpFolder, caldrovin::CCaldrovinApp);
