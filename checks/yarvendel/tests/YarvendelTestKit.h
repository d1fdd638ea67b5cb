// Yarvendel's application in the test process, without a host.
#pragma once

#include "CheckFrameTestKit.h"
#include "YarvendelApp.h"

using YarvendelAppTest = CheckAppFixture<yarvendel::CYarvendelApp>;

// With its main window shown, the instrument windows from the plug-ins' folder, and the checks
// opened as the tree opens them.
using YarvendelFrameTest = CheckFrameFixture<yarvendel::CYarvendelApp>;
