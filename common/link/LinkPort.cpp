// The port the link opens for a port name, and the settling of its line.
#include "common/link/LinkPort.h"

#include "common/link/ComLinkPort.h"
#include "common/link/LinkSettings.h"
#include "common/link/UsbLinkPort.h"
#include "platform/clock.h"

#include <cstring>

std::unique_ptr<CLinkPort> CLinkPort::Create(const char* portName)
{
    if (portName && std::strcmp(portName, CLinkSettings::kUsbPortName) == 0)
        return std::make_unique<CUsbLinkPort>();
    return std::make_unique<CComLinkPort>(portName ? portName : "COM1");
}

void CLinkPort::Settle(uint32_t quietMs, uint32_t limitMs)
{
    uint8_t scrap[64];
    const int64_t end = plat::RealMilliseconds() + limitMs;
    while (ReadWithin(scrap, sizeof scrap, quietMs) > 0 && plat::RealMilliseconds() < end) {
    }
}
