// The instrument state of the title.
#include "TitleState.h"

#include "MeasurementHelpers.h"

bool CTitleState::IsConnected(int stateBit) const
{
    const uint32_t bits = nStateBits;
    return nDeviceNumber > 0 && (stateBit == 0 || halvorsk::GetBit(bits, stateBit) == 1);
}
