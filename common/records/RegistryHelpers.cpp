// Window positions, the coefficient-file name and the external programs in the registry.
#include "RegistryHelpers.h"

#include "platform/registry.h"
#include "platform/text.h"

#include <QWidget>

#include <cstdint>

namespace halvorsk {

using namespace plat;

namespace {

// Rights of the keys under HKEY_CURRENT_USER.
constexpr REGSAM kUserAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;
// Strings are read into a buffer of this size; a longer one counts as unreadable.
constexpr DWORD kStringBuffer = 250;
const char kNoFile[] = "отсутствует";
const char kSpecialKey[] = "software\\Talvirex\\Zemil KLD\\Special\\";

// Opens the key, creating it when missing; rc gets the result.
HKEY CreateKey(HKEY root, const std::string& path, REGSAM access, LONG* rc = nullptr)
{
    // The handle goes to the caller, which closes it with RegCloseKey. On failure the result is
    // null, so callers need to test only the handle; rc is for those that report the reason.
    HKEY key = nullptr;
    LONG result = RegCreateKeyEx(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 access, nullptr, &key, nullptr);
    if (rc)
        *rc = result;
    return result == ERROR_SUCCESS ? key : nullptr;
}

// A REG_DWORD value; anything else is an error.
LONG ReadDword(HKEY key, const char* name, DWORD& value)
{
    // size goes in as the room available and comes back as the bytes stored, so it has to be set
    // before the call.
    DWORD type = 0, size = sizeof value;
    LONG rc = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    // The query succeeds for any type that fits the four bytes. A REG_SZ "abc" with its zero is
    // also four bytes long, so only the type check keeps it from being taken for a number.
    if (rc == ERROR_SUCCESS && (type != REG_DWORD || size != sizeof value))
        rc = ERROR_INVALID_DATA;
    return rc;
}

void WriteDword(HKEY key, const char* name, DWORD value)
{
    RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// A string value (REG_SZ or REG_EXPAND_SZ ending in its zero, REG_MULTI_SZ ending in two) that
// fits the buffer; false for anything else.
bool ReadString(HKEY key, const char* name, std::string& text)
{
    char buffer[kStringBuffer];
    // The room includes the terminating zero, so the longest readable REG_SZ has 249 bytes of
    // text. On any failure the caller's text stays as it was.
    DWORD type = 0, size = sizeof buffer;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size)
        != ERROR_SUCCESS)
        return false;
    // The registry stores strings as written, with or without a zero. The conversion below reads
    // up to the first zero and would run past the data without this check; testing size first
    // keeps the index from going below 0. Of a REG_MULTI_SZ only the first string is taken.
    bool terminated = (type == REG_SZ || type == REG_EXPAND_SZ) ? size >= 1 && buffer[size - 1] == '\0'
                    : type == REG_MULTI_SZ ? size >= 2 && buffer[size - 2] == '\0' && buffer[size - 1] == '\0'
                                           : false;
    if (!terminated)
        return false;
    text = FromCp1251(buffer);
    return true;
}

std::string StringOrEmpty(HKEY key, const char* name)
{
    std::string text;
    return ReadString(key, name, text) ? text : std::string();
}

}  // namespace

void SetDialogPos(QWidget* wnd, const char* base, const char* name)
{
    // base and name are joined as they are, so base must end in its own backslash, unlike in the
    // CfgFileName functions, which insert one.
    HKEY key = CreateKey(HKEY_CURRENT_USER, std::string(base) + name, kUserAccess);
    if (!key)
        return;
    DWORD left = 0, top = 0;
    bool read = ReadDword(key, "left", left) == ERROR_SUCCESS
             && ReadDword(key, "top", top) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!read || !wnd)
        return;
    const QRect rect = wnd->frameGeometry();
    // The cast to LONG brings back the sign: 0xFFFFFFF8 becomes -8 and is rejected below. The sums
    // are 64-bit, so a stored 2147483647 plus a width of 800 gives 2147484447 instead of
    // overflowing.
    const int64_t x = static_cast<LONG>(left), y = static_cast<LONG>(top);
    const int64_t right = x + rect.width(), bottom = y + rect.height();
    if (x > 0 && y > 0 && right > 0 && bottom > 0 && x < right && y < bottom)
        wnd->move(static_cast<int>(x), static_cast<int>(y));
}

void GetDialogPos(QWidget* wnd, const char* base, const char* name, int visible)
{
    if (!wnd)
        return;
    HKEY key = CreateKey(HKEY_CURRENT_USER, std::string(base) + name, kUserAccess);
    if (!key)
        return;
    // The frame's corner is saved because move() places a top-level window by its frame; the
    // client area's corner would shift the window at every save and restore.
    const QRect rect = wnd->frameGeometry();
    WriteDword(key, "left", static_cast<DWORD>(rect.left()));
    WriteDword(key, "top", static_cast<DWORD>(rect.top()));
    WriteDword(key, "Visible", static_cast<DWORD>(visible));
    RegCloseKey(key);
}

void DeleteKey(const char* base, const char* name)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, base, kUserAccess);
    if (!key)
        return;
    // The subkey is named relative to the opened base key, with "C" put before the name: "5"
    // addresses "C5".
    RegDeleteTree(key, (std::string("C") + name).c_str());
    RegCloseKey(key);
}

void SaveCfgFileNameToReestor(const char* base, const char* name, const std::string& file)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, std::string(base) + "\\" + name, kUserAccess);
    if (!key)
        return;
    const std::string text = ToCp1251(file);
    // The size counts the terminating zero, which ReadString insists on when the name is loaded: 8
    // bytes of text are stored as 9.
    RegSetValueEx(key, "CfgFileName", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                  static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
}

std::string LoadCfgFileNameFromReestor(const char* base, const char* name, std::string& file)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, std::string(base) + "\\" + name, kUserAccess);
    // A key that did not open and an unreadable value end the same way, with the placeholder text
    // in file, so a caller has to compare against it before using the result as a name.
    if (!key || !ReadString(key, "CfgFileName", file))
        file = kNoFile;
    if (key)
        RegCloseKey(key);
    return file;
}

long GetZiduProgramParam(unsigned long n, std::string& title, std::string& prog,
                         std::string& description, unsigned long& id)
{
    // The number serves as the last part of the key path and stays in title if the key can't be
    // opened; prog, description and id are then left untouched.
    title = std::to_string(n);
    LONG rc = ERROR_SUCCESS;
    HKEY key = CreateKey(HKEY_LOCAL_MACHINE, kSpecialKey + title, KEY_READ, &rc);
    if (!key)
        return rc;
    // From here a missing string only gives an empty text; the status returned depends on "ID"
    // alone, and id changes only when that was read.
    title = StringOrEmpty(key, "title");
    prog = StringOrEmpty(key, "prog");
    description = StringOrEmpty(key, "description");
    DWORD value = 0;
    rc = ReadDword(key, "ID", value);
    if (rc == ERROR_SUCCESS)
        id = value;
    RegCloseKey(key);
    return rc;
}

}  // namespace halvorsk
