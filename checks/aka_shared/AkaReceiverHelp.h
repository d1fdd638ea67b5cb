// The receivers' help topics, registered for the process by the program that uses them (the
// transmitters, on the same library, have their own).
#pragma once

namespace aka {

void UseReceiverHelp();

}  // namespace aka
