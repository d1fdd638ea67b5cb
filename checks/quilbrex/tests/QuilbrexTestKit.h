// Quilbrex's application in the test process, without a host.
#pragma once

#include "CheckFrameTestKit.h"
#include "QuilbrexApp.h"

using QuilbrexAppTest = CheckAppFixture<quilbrex::CQuilbrexApp>;

// With its main window shown, the instrument windows from the plug-ins' folder, and the checks
// opened as the tree opens them.
using QuilbrexFrameTest = CheckFrameFixture<quilbrex::CQuilbrexApp>;
