// The link port's name in the registry.
#include "common/link/LinkSettings.h"

#include "platform/registry.h"

// A key that cannot be opened and a value that cannot be read both give an empty name.
std::string CLinkSettings::PortName()
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyEx(plat::HKEY_CURRENT_USER, kPortKey, 0, plat::KEY_READ, &key) != plat::ERROR_SUCCESS)
        return {};
    char name[251] = {};
    // One byte less than the zeroed buffer, so a value stored without its terminator still ends in
    // a zero.
    plat::DWORD size = sizeof(name) - 1;
    plat::DWORD type = 0;
    if (plat::RegQueryValueEx(key, kPortNameValue, nullptr, &type, reinterpret_cast<plat::BYTE*>(name), &size)
        != plat::ERROR_SUCCESS)
        name[0] = 0;
    plat::RegCloseKey(key);
    return name;
}

void CLinkSettings::SetPortName(const std::string& name)
{
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyEx(plat::HKEY_CURRENT_USER, kPortKey, 0, nullptr, plat::REG_OPTION_NON_VOLATILE,
                             plat::KEY_ALL_ACCESS, nullptr, &key, nullptr) != plat::ERROR_SUCCESS)
        return;
    // The size counts the terminating zero, as REG_SZ data needs: "COM3" is written as 5 bytes.
    plat::RegSetValueEx(key, kPortNameValue, 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(name.c_str()),
                        plat::DWORD(name.size() + 1));
    plat::RegCloseKey(key);
}
