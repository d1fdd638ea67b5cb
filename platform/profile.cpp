// The application profile: section keys under the registry key and profile name, and the
// typed reads and writes of its entries.
#include "platform/profile.h"

#include "platform/registry.h"
#include "platform/text.h"

#include <unistd.h>

#include <climits>
#include <mutex>

namespace plat {

namespace {

// Gives typed access to settings kept as registry values under HKEY_CURRENT_USER. Reads go through
// ReadEntry, which opens existing keys, and stores go through WriteEntry, which makes the section
// when it is missing. Both take the key path from ProfileSectionPath, built from two names that
// g_profilesMutex guards. Set the names before the first access: a later change moves the path and
// leaves the entries already written under the old one.
std::mutex g_profilesMutex;
std::string g_registryKey;
std::string g_profileName;

std::string ProgramName()
{
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "Application";
    // readlink writes no terminating zero, so the text is built from the returned length. In
    // "/opt/tools/viewer" the last slash is at 10, which leaves "viewer"; without a slash, npos +
    // 1 wraps to 0 and the whole text is kept.
    std::string full(path, n);
    return full.substr(full.rfind('/') + 1);
}

// The section's key, opened (made when missing) for writing; nullptr on failure.
HKEY OpenSection(const char* section)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, ProfileSectionPath(section).c_str(), 0, nullptr,
                       REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// Reads an entry of the given type; false when it is missing or of another type. A missing
// section is read as empty and not made: a read never writes the hive.
bool ReadEntry(const char* section, const char* entry, DWORD wanted, std::string& bytes)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, ProfileSectionPath(section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0, size = 0;
    // The first query passes no buffer and only learns type and size. The second runs only when
    // the type fits, so a mismatch leaves `bytes` untouched.
    LONG rc = RegQueryValueEx(key, entry, nullptr, &type, nullptr, &size);
    if (rc == ERROR_SUCCESS && type == wanted) {
        bytes.assign(size, '\0');
        rc = RegQueryValueEx(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()),
                             &size);
        bytes.resize(size);
    }
    RegCloseKey(key);
    return rc == ERROR_SUCCESS && type == wanted;
}

BOOL WriteEntry(const char* section, const char* entry, DWORD type, const void* data, DWORD size)
{
    HKEY key = OpenSection(section);
    if (!key)
        return false;
    LONG rc = RegSetValueEx(key, entry, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

}  // namespace

void SetRegistryKey(const std::string& key)
{
    std::lock_guard lock(g_profilesMutex);
    g_registryKey = key;
}

void SetProfileName(const std::string& name)
{
    std::lock_guard lock(g_profilesMutex);
    g_profileName = name;
}

std::string ProfileSectionPath(const char* section)
{
    // The mutex is not recursive, so callers must not hold it already.
    std::lock_guard lock(g_profilesMutex);
    if (g_profileName.empty())
        g_profileName = ProgramName();
    // Registry key "Vendor", profile "Viewer" and section "Window" give
    // Software\Vendor\Viewer\Window; a null or empty section gives the application's own key.
    std::string path = "Software\\";
    if (!g_registryKey.empty())
        path += g_registryKey + "\\";
    path += g_profileName;
    if (section && *section)
        path += std::string("\\") + section;
    return path;
}

UINT GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    std::string bytes;
    // The type alone does not fix the length, and shorter data would leave part of `value` unset.
    if (!ReadEntry(section, entry, REG_DWORD, bytes) || bytes.size() != sizeof(DWORD))
        return defaultValue;
    DWORD value;
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

BOOL WriteProfileInt(const char* section, const char* entry, int value)
{
    DWORD number = static_cast<DWORD>(value);
    return WriteEntry(section, entry, REG_DWORD, &number, sizeof number);
}

std::string GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    std::string bytes;
    if (!ReadEntry(section, entry, REG_SZ, bytes))
        return defaultValue ? defaultValue : "";
    // The stored terminator is cut off here; data without one is taken whole, as find then gives
    // npos.
    return FromCp1251(bytes.substr(0, bytes.find('\0')));
}

BOOL WriteProfileString(const char* section, const char* entry, const char* value)
{
    // Tested before `value`, so two null arguments delete the section, not an entry.
    if (!entry) {
        HKEY app = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, ProfileSectionPath(nullptr).c_str(), 0, KEY_WRITE,
                         &app) != ERROR_SUCCESS)
            return false;
        LONG rc = RegDeleteKey(app, section);
        RegCloseKey(app);
        return rc == ERROR_SUCCESS;
    }
    if (!value) {
        HKEY key = OpenSection(section);
        if (!key)
            return false;
        LONG rc = RegDeleteValue(key, entry);
        RegCloseKey(key);
        return rc == ERROR_SUCCESS;
    }
    std::string text = ToCp1251(value);
    // The size counts the terminating zero: "abc" is stored as 4 bytes.
    return WriteEntry(section, entry, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

BOOL GetProfileBinary(const char* section, const char* entry, std::vector<BYTE>& data)
{
    std::string bytes;
    bool ok = ReadEntry(section, entry, REG_BINARY, bytes);
    // After a failed read the range is empty, which clears what the caller had in `data`.
    data.assign(bytes.begin(), ok ? bytes.end() : bytes.begin());
    return ok;
}

BOOL WriteProfileBinary(const char* section, const char* entry, const BYTE* data, UINT bytes)
{
    return WriteEntry(section, entry, REG_BINARY, data, bytes);
}

}  // namespace plat
