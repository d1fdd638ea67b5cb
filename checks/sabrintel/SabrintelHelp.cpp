// Sabrintel's help topics: the transmitters' sections on the checks' help page.
#include "AkaTransmitterHelp.h"

namespace {

const plat::HelpContextTable kHelp(aka::TransmitterHelpTopics());

}  // namespace
