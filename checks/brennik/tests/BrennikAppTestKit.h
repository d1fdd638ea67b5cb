// Brennik's application in the test process, without a host: its profile in a private
// registry, its records as plain objects of the test, the boxes and dialogs answered.
#pragma once

#include "CheckAppTestKit.h"
#include "BrennikApp.h"

using BrennikAppTest = CheckAppFixture<brennik::CBrennikApp>;
