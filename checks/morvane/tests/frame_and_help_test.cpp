// Morvane's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "MorvaneApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Morvane, FrameMenus, morvane::CMorvaneApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Morvane, HelpFolder, morvane::CMorvaneApp);
