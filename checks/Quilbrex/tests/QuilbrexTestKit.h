// Quilbrex's application in the test process, without a host.
#pragma once

#include "QuilbrexApp.h"
#include "testing/CheckAppTestKit.h"

using QuilbrexAppTest = CheckAppFixture<quilbrex::CQuilbrexApp>;
