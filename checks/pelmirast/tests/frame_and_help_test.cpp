// Pelmirast's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "PelmirastApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Pelmirast, FrameMenus, pelmirast::CPelmirastApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Pelmirast, HelpFolder, pelmirast::CPelmirastApp);
