// Sabrintel's application in the test process, without a host; with its main window shown, the
// instrument windows from the plug-ins' folder, and the checks opened as the tree opens them.
#pragma once

#include "CheckFrameTestKit.h"
#include "SabrintelApp.h"

using SabrintelAppTest = CheckAppFixture<sabrintel::CSabrintelApp>;

using SabrintelFrameTest = CheckFrameFixture<sabrintel::CSabrintelApp>;
