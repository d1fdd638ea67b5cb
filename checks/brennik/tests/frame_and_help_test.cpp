// Brennik's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "BrennikApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Brennik, FrameMenus, brennik::CBrennikApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Brennik, HelpFolder, brennik::CBrennikApp);
