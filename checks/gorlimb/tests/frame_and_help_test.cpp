// Gorlimb's File and Help menus, F1 and "Послать...", and its help folder, as every check
// program has them.
#include "FrameMenuTests.h"
#include "HelpFolderTests.h"

#include "ANKAApp.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Gorlimb, FrameMenus, gorlimb::CANKAApp);
INSTANTIATE_TYPED_TEST_SUITE_P(Gorlimb, HelpFolder, gorlimb::CANKAApp);
