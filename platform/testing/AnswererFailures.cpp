// Linked into every test program: what the test answerer did not expect fails the running
// test, with the report of what was shown, and the test goes on to its end.
#include "platform/ui.h"

#include <gtest/gtest.h>

namespace {

const bool g_reportsAsFailures = [] {
    plat::SetAnswerFailureHandler([](const std::string& report) { ADD_FAILURE() << report; });
    return true;
}();

}  // namespace
