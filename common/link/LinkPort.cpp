// The port the link opens for a port name.
#include "common/link/LinkPort.h"

#include "common/link/ComLinkPort.h"
#include "common/link/LinkSettings.h"
#include "common/link/UsbLinkPort.h"

#include <cstring>

std::unique_ptr<CLinkPort> CLinkPort::Create(const char* portName)
{
    if (portName && std::strcmp(portName, CLinkSettings::kUsbPortName) == 0)
        return std::make_unique<CUsbLinkPort>();
    return std::make_unique<CComLinkPort>(portName ? portName : "COM1");
}
