// The transmitters' help topics, registered for the process by the program that uses them (the
// receivers, on the same library, have their own).
#pragma once

namespace aka {

void UseTransmitterHelp();

}  // namespace aka
