// The АКА transmitters' help topics: every context of their check sheets has its section on the
// checks' help page of their shared folder.
#pragma once

#include "platform/help.h"

#include <vector>

namespace aka {

const std::vector<plat::HelpTopic>& TransmitterHelpTopics();

}  // namespace aka
