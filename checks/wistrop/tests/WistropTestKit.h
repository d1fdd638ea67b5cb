// Wistrop's application in the test process, without a host.
#pragma once

#include "CheckFrameTestKit.h"
#include "WistropApp.h"

using WistropAppTest = CheckAppFixture<wistrop::CWistropApp>;

// With its main window shown, the instrument windows from the plug-ins' folder, and the checks
// opened as the tree opens them.
using WistropFrameTest = CheckFrameFixture<wistrop::CWistropApp>;
