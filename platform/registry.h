// The registry: two hives, HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, each kept in a REGEDIT4
// file ($ZEMIL_REGISTRY_DIR, else the user's config folder) that is written whole and renamed
// into place under a lock and read again whenever another process has replaced it.
//
// The calls keep the Win32 shape and results. Key and value names are UTF-8 and compared
// without regard to case (Cyrillic too). Value data is stored and returned byte for byte as the
// Windows program keeps it: strings in code page 1251 with their terminating zero, so sizes
// are those the Windows program sees (ToCp1251/FromCp1251 convert at the caller).
#pragma once

#include "platform/wintypes.h"

namespace plat {

struct RegKeyHandle;
using HKEY = RegKeyHandle*;
using REGSAM = DWORD;

// The registry's changes made in this process while a change set lives (the calls' results as
// ever) are saved together when the last one ends: each hive is written once for all of them.
// Meanwhile the hives it used stay locked for other processes, so a change set holds a few
// calls in a row (the settings of a start or a close), never a dialog.
class RegistryChangeSet {
public:
    RegistryChangeSet();
    ~RegistryChangeSet();
    RegistryChangeSet(const RegistryChangeSet&) = delete;
    RegistryChangeSet& operator=(const RegistryChangeSet&) = delete;
};

// The two hives; always open, closing them does nothing.
extern HKEY const HKEY_CURRENT_USER;
extern HKEY const HKEY_LOCAL_MACHINE;

// Value types.
enum : DWORD {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_LITTLE_ENDIAN = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_MULTI_SZ = 7,
};

// Access rights of an open key.
enum : REGSAM {
    KEY_QUERY_VALUE = 0x0001,
    KEY_SET_VALUE = 0x0002,
    KEY_CREATE_SUB_KEY = 0x0004,
    KEY_ENUMERATE_SUB_KEYS = 0x0008,
    KEY_NOTIFY = 0x0010,
    KEY_READ = 0x20019,
    KEY_WRITE = 0x20006,
    KEY_ALL_ACCESS = 0xF003F,
};

// Creation options and dispositions.
enum : DWORD {
    REG_OPTION_NON_VOLATILE = 0,
    REG_CREATED_NEW_KEY = 1,
    REG_OPENED_EXISTING_KEY = 2,
};

// Opens subKey of key, creating it and the keys above it when missing. cls and security are
// accepted and not used.
LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved, const char* cls,
                    DWORD options, REGSAM access, const void* security, HKEY* result,
                    DWORD* disposition);
// Opens an existing subKey (nullptr or "" opens key itself again).
LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCloseKey(HKEY key);

// Reads a value (name nullptr or "" is the default value). With data nullptr only type and
// size are given; a buffer too small gives ERROR_MORE_DATA and the size needed.
LONG RegQueryValueEx(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                     DWORD* size);
LONG RegSetValueEx(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data,
                   DWORD size);
LONG RegDeleteValue(HKEY key, const char* name);

// Enumerates values in the order they were made and subkeys in case-insensitive order;
// ERROR_NO_MORE_ITEMS past the last. nameSize holds the buffer's size in bytes and returns
// the name's length without its zero; a name that does not fit gives ERROR_MORE_DATA.
LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved,
                  DWORD* type, BYTE* data, DWORD* dataSize);
LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved,
                  char* cls, DWORD* clsSize, void* lastWriteTime);

// Deletes a subkey that has no subkeys of its own (ERROR_ACCESS_DENIED when it has).
LONG RegDeleteKey(HKEY key, const char* subKey);
// Deletes a subkey with everything under it; with subKey nullptr, everything under key.
LONG RegDeleteTree(HKEY key, const char* subKey);

}  // namespace plat
