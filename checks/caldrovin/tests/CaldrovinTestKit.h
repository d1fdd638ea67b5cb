// Caldrovin's application in the test process, without a host; with its main window shown, the
// instrument windows from the plug-ins' folder, and the checks opened as the tree opens them.
#pragma once

#include "CaldrovinApp.h"
#include "CheckFrameTestKit.h"

using CaldrovinAppTest = CheckAppFixture<caldrovin::CCaldrovinApp>;

using CaldrovinFrameTest = CheckFrameFixture<caldrovin::CCaldrovinApp>;
