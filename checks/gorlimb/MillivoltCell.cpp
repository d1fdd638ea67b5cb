// The reading's text.
#include "MillivoltCell.h"

#include "platform/text.h"

namespace gorlimb {

std::string MillivoltCell(double volts)
{
    return volts < 0.0 ? std::string("не изм.") : plat::Format("%0.1f", volts * 1000.0);
}

}  // namespace gorlimb
