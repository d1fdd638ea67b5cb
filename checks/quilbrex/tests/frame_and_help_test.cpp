// Quilbrex's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "QuilbrexApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Quilbrex, FrameMenus, quilbrex::CQuilbrexApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Quilbrex, HelpFolder, quilbrex::CQuilbrexApp);
