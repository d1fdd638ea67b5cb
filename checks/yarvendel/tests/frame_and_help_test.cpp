// Yarvendel's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "YarvendelApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Yarvendel, FrameMenus, yarvendel::CYarvendelApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Yarvendel, HelpFolder, yarvendel::CYarvendelApp);
