// Dastrel's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "DastrelApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Dastrel, FrameMenus, dastrel::CDastrelApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Dastrel, HelpFolder, dastrel::CDastrelApp);
