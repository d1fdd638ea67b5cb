// Zorquaint's help topics.
#include "platform/help.h"
#include "platform/resources.h"

// Registers the plugin module and maps its two dialogs' help contexts, 0x20000 plus the dialog
// number, to page anchors.
ZEMIL_RESOURCES(zorquaint, plat::ModuleKind::plugin) {}

namespace {

const plat::HelpContextTable kHelp({
    {0x20000 + 1301, "test_DIGITAL_OUT_IN.html#scheme"},
    {0x20000 + 1302, "test_DIGITAL_OUT_IN.html#run"},
}, "zorquaint");

}  // namespace
