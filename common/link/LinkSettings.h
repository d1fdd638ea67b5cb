// The link's settings in the registry, in one place: the key the link reads its COM settings
// under (its "PORT" subkey), and that key's "NAME", the port ("USB" or a COM name) the host
// opens the link on.
#pragma once

#include <string>

class CLinkSettings {
public:
    // Below HKEY_CURRENT_USER.
    static constexpr char kLinkKey[] = "software\\Talvirex\\Zemil KLD\\Link";
    // The subkey of a link key that holds the port's name and its COM settings.
    static constexpr char kPortSubKey[] = "PORT";
    static constexpr char kPortKey[] = "software\\Talvirex\\Zemil KLD\\Link\\PORT";
    static constexpr char kPortNameValue[] = "NAME";
    // The port name that means the USB device; any other names a COM port.
    static constexpr char kUsbPortName[] = "USB";

    // The port's name; empty when there is none.
    static std::string PortName();
    // The port's name for the next start; a key that cannot be written is left as it is.
    static void SetPortName(const std::string& name);
};
