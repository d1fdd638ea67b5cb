// The registry's keys and values in memory, and their REGEDIT4 text form: the file each hive is
// kept in, which Windows' registry editor imports and exports. Names and string data are held
// as the Windows program stores them, in code page 1251.
#pragma once

#include "platform/wintypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A name folded for case-insensitive comparison: Latin and Cyrillic letters of code page 1251
// to lower case.
std::string RegFoldName(const std::string& cp1251);
// The names of a key path (a\b\c); empty names (doubled or outer backslashes) are skipped.
std::vector<std::string> RegSplitPath(const std::string& path);

struct RegValueEntry {
    std::string name;  // code page 1251; "" is the key's default value
    DWORD type = 0;
    std::string data;  // the bytes as stored
};

// One key: its values in the order they were made, its subkeys by folded name.
struct RegKeyNode {
    std::string name;  // code page 1251, as first spelt
    std::vector<RegValueEntry> values;
    std::map<std::string, std::unique_ptr<RegKeyNode>> subkeys;

    RegValueEntry* FindValue(const std::string& name);
    RegKeyNode* FindSubkey(const std::string& name);
    // The subkey of that name, made when missing.
    RegKeyNode& Subkey(const std::string& name);
    // Sets a value, keeping its place when it exists.
    void SetValue(const std::string& name, DWORD type, const std::string& data);
    bool DeleteValue(const std::string& name);
};

// The REGEDIT4 codec of one hive (hiveName as it heads the sections, "HKEY_CURRENT_USER").
class RegFile {
public:
    // Reads the text into root, which keeps what it held unless a line deletes it. Sections of
    // other hives and lines that are not understood are skipped, as the registry editor does.
    static void Parse(const std::string& text, const std::string& hiveName, RegKeyNode& root);
    // The whole hive as REGEDIT4 text with CRLF line ends.
    static std::string Write(const RegKeyNode& root, const std::string& hiveName);
};

}  // namespace plat
