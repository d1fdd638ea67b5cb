// The class library's application profile on the registry store: each section is the key
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>, each entry a value in it.
// Texts are UTF-8 here and code page 1251 in the registry, as the Windows program keeps them.
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <vector>

namespace plat {

// The key below HKEY_CURRENT_USER\Software that holds the profile (the host: "Talvirex\Zemil KLD").
void SetRegistryKey(const std::string& key);
// The name of the profile below that key (the application's name; the program's file name
// until it is set).
void SetProfileName(const std::string& name);
// The key path of a section below HKEY_CURRENT_USER.
std::string ProfileSectionPath(const char* section);

// A REG_DWORD entry, or the default when it is missing or of another type.
UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
BOOL WriteProfileInt(const char* section, const char* entry, int value);
// A REG_SZ entry, or the default when it is missing or of another type.
std::string GetProfileString(const char* section, const char* entry,
                             const char* defaultValue = "");
// Writes a REG_SZ entry; value nullptr deletes the entry, entry nullptr the whole section.
BOOL WriteProfileString(const char* section, const char* entry, const char* value);
// A REG_BINARY entry; false (data emptied) when it is missing or of another type.
BOOL GetProfileBinary(const char* section, const char* entry, std::vector<BYTE>& data);
BOOL WriteProfileBinary(const char* section, const char* entry, const BYTE* data, UINT bytes);

}  // namespace plat
