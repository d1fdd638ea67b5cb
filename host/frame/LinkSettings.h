// The link's settings in the registry, in one place: the link key the link reads its COM
// settings under, and the "NAME" of its "PORT" key, the port ("USB" or a COM name) the host
// opens the link on.
#pragma once

#include <string>

class CLinkSettings {
public:
    // Below HKEY_CURRENT_USER.
    static constexpr char kLinkKey[] = "software\\Talvirex\\Zemil KLD\\Link";
    static constexpr char kPortKey[] = "software\\Talvirex\\Zemil KLD\\Link\\PORT";

    // The port's name; empty when there is none.
    static std::string PortName();
    // The port's name for the next start; a key that cannot be written is left as it is.
    static void SetPortName(const std::string& name);
};
