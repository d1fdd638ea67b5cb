// Sabrintel's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "SabrintelApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Sabrintel, FrameMenus, sabrintel::CSabrintelApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Sabrintel, HelpFolder, sabrintel::CSabrintelApp);
