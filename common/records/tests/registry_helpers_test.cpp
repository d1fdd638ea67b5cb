// The registry helpers: window positions, the coefficient-file name and the external programs,
// against the key shapes and value names the programs share.
#include "RegistryHelpers.h"

#include "platform/registry.h"
#include "platform/text.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

namespace halvorsk {
namespace {

using namespace plat;
namespace fs = std::filesystem;

// Checks the helpers that keep window positions, the coefficient-file name and the list of
// external programs in the registry. The small functions below read and write raw keys themselves,
// so a test can see what a helper stored, or plant a value of the wrong type or length before the
// helper reads it. Within a test the steps build on each other, since the keys written earlier are
// still there for the later calls.
const char kWindows[] = "software\\Talvirex\\Zemil KLD\\dialog window\\";
// Without a closing backslash, unlike kWindows: the section name is joined to this one with a
// backslash, while window names are appended to kWindows directly.
const char kBase[] = "software\\Talvirex\\Zemil KLD";

class RegistryHelpersTest : public ::testing::Test {
protected:
    // A member, so it exists before a test body starts and goes after it ends; each test gets its
    // own, as GoogleTest builds a new fixture object per test.
    TestWorld m_world;
};

// Opens the key, or makes it along with its missing parents. The caller must close the handle. A
// failure is recorded but does not stop the test.
HKEY Create(HKEY root, const std::string& path)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return key;
}

void SetDword(HKEY root, const std::string& path, const char* name, DWORD value)
{
    HKEY key = Create(root, path);
    RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

// Stores the bytes exactly as given, adding no terminating zero, so that a test can write a string
// that is cut short or wrongly ended.
void SetBytes(HKEY root, const std::string& path, const char* name, DWORD type, const std::string& bytes)
{
    HKEY key = Create(root, path);
    RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                  static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
}

// Opens without creating. Going through Create here would make the key and the answer would be
// true regardless.
bool KeyExists(HKEY root, const std::string& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Fails the test when the value is missing or is not a REG_DWORD; a missing value then reads as 0.
DWORD GetDword(const std::string& path, const char* name)
{
    HKEY key = Create(HKEY_CURRENT_USER, path);
    DWORD value = 0, type = 0, size = sizeof value;
    EXPECT_EQ(RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    RegCloseKey(key);
    return value;
}

TEST_F(RegistryHelpersTest, PositionsAreSavedAndRestoredOnlyInsideTheScreen)
{
    QWidget window;
    window.resize(300, 200);
    window.move(120, 80);
    // Despite the name this reads the position from the window and saves it; SetDialogPos is the
    // one that moves the window. The last argument is stored as "Visible".
    GetDialogPos(&window, kWindows, "CSelectV", 1);
    const std::string path = std::string(kWindows) + "CSelectV";
    EXPECT_EQ(GetDword(path, "left"), 120u);
    EXPECT_EQ(GetDword(path, "top"), 80u);
    EXPECT_EQ(GetDword(path, "Visible"), 1u);

    window.move(5, 5);
    SetDialogPos(&window, kWindows, "CSelectV");
    EXPECT_EQ(window.pos(), QPoint(120, 80));
    EXPECT_EQ(window.size(), QSize(300, 200));

    // Both coordinates must be above zero: 0 in either one is refused and 1,1 is accepted. The
    // position is stored unsigned, so DWORD(-40) wraps to 4294967256 and has to be read back as a
    // signed number to be refused.
    struct Case {
        DWORD left, top;
        bool moves;
    } cases[] = {{0, 250, false}, {250, 0, false}, {DWORD(-40), 250, false}, {1, 1, true}, {1600, 900, true}};
    for (const Case& c : cases) {
        // A known place before each row, so a refused position shows as 7,9 and not as the result
        // of the row before.
        window.move(7, 9);
        SetDword(HKEY_CURRENT_USER, path, "left", c.left);
        SetDword(HKEY_CURRENT_USER, path, "top", c.top);
        SetDialogPos(&window, kWindows, "CSelectV");
        EXPECT_EQ(window.pos(), c.moves ? QPoint(int(c.left), int(c.top)) : QPoint(7, 9))
            << int(c.left) << "," << int(c.top);
    }
}

TEST_F(RegistryHelpersTest, AMissingOrUntypedPositionLeavesTheWindowAlone)
{
    QWidget window;
    window.move(7, 9);
    SetDialogPos(&window, kWindows, "CMultimetr");  // a fresh key: nothing saved
    EXPECT_EQ(window.pos(), QPoint(7, 9));
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, std::string(kWindows) + "CMultimetr"));

    const std::string path = std::string(kWindows) + "CFACGen";
    SetDword(HKEY_CURRENT_USER, path, "left", 100);
    // Four bytes, the size of a DWORD, so only the type gives it away. The valid "left" is not
    // applied alone either.
    SetBytes(HKEY_CURRENT_USER, path, "top", REG_SZ, std::string("100\0", 4));
    SetDialogPos(&window, kWindows, "CFACGen");
    EXPECT_EQ(window.pos(), QPoint(7, 9));
}

TEST_F(RegistryHelpersTest, DeleteKeyRemovesTheWindowsKeyWithEverythingUnderIt)
{
    const std::string windows = kWindows;
    // Nested keys matter because RegDeleteKey refuses a key that still has subkeys; the helper has
    // to clear the inner levels first.
    RegCloseKey(Create(HKEY_CURRENT_USER, windows + "CSelectV\\inner\\deeper"));
    RegCloseKey(Create(HKEY_CURRENT_USER, windows + "CSelectV\\second"));
    SetDword(HKEY_CURRENT_USER, windows + "CSelectV", "left", 10);
    RegCloseKey(Create(HKEY_CURRENT_USER, windows + "CMultimetr"));
    RegCloseKey(Create(HKEY_CURRENT_USER, windows + "SelectV"));

    // The helper puts "C" in front of the name, so CSelectV goes and the key literally called
    // SelectV stays.
    DeleteKey(kWindows, "SelectV");
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, windows + "CSelectV"));
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, windows + "CMultimetr"));
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, windows + "SelectV"));
    DeleteKey(kWindows, "Attention");  // nothing to delete
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, windows + "CMultimetr"));
}

TEST_F(RegistryHelpersTest, CoefficientFileNameRoundTripsAndIsAbsentOtherwise)
{
    std::string file = "x";
    // With nothing saved, the word for "absent" is both returned and put into the argument,
    // replacing the old text.
    EXPECT_EQ(LoadCfgFileNameFromReestor(kBase, "Option", file), "отсутствует");
    EXPECT_EQ(file, "отсутствует");
    // Loading alone already creates the section key.
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, std::string(kBase) + "\\Option"));

    SaveCfgFileNameToReestor(kBase, "Option", "/data/auto_cfg/Земил 1234.cfg");
    EXPECT_EQ(LoadCfgFileNameFromReestor(kBase, "Option", file), "/data/auto_cfg/Земил 1234.cfg");

    const std::string option = std::string(kBase) + "\\Option";
    // The buffer holds 250 bytes with the terminating zero: 249 letters fit and 250 do not.
    // REG_EXPAND_SZ is returned without expanding the variable. REG_MULTI_SZ must end in two
    // zeros, and then its first string is taken. Lengths are spelled out where a literal has zeros
    // inside, since it would otherwise be cut at the first.
    struct Case {
        DWORD type;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {REG_SZ, std::string(249, 'a') + '\0', nullptr},  // exactly fills the buffer
        {REG_SZ, std::string(250, 'a') + '\0', "отсутствует"},
        {REG_SZ, "abc", "отсутствует"},  // no terminating zero
        {REG_EXPAND_SZ, std::string("%HOME%\0", 7), "%HOME%"},
        {REG_MULTI_SZ, std::string("a.cfg\0b\0\0", 9), "a.cfg"},
        {REG_MULTI_SZ, std::string("a.cfg\0", 6), "отсутствует"},
        {REG_DWORD, std::string(4, '\0'), "отсутствует"},
    };
    for (const Case& c : cases) {
        SetBytes(HKEY_CURRENT_USER, option, "CfgFileName", c.type, c.bytes);
        // A null expectation stands for the stored text without its closing zero.
        std::string expected = c.expected ? c.expected : c.bytes.substr(0, c.bytes.size() - 1);
        EXPECT_EQ(LoadCfgFileNameFromReestor(kBase, "Option", file), expected) << c.bytes.size();
    }
}

TEST_F(RegistryHelpersTest, ExternalProgramsAreReadByNumber)
{
    const std::string special = "software\\Talvirex\\Zemil KLD\\Special\\";
    // Text lies in the registry as CP1251 bytes, while the helper is expected to return it in the
    // encoding of the literals here.
    SetBytes(HKEY_LOCAL_MACHINE, special + "1", "title", REG_SZ, ToCp1251("Проверка ПВЗ-90") + '\0');
    // 18 characters plus the terminating zero.
    SetBytes(HKEY_LOCAL_MACHINE, special + "1", "prog", REG_SZ, std::string("/opt/zemil/morvane\0", 19));
    SetDword(HKEY_LOCAL_MACHINE, special + "1", "ID", 1);
    // The stale description must be emptied, since no such value is stored for program 1.
    std::string title, prog, description = "old";
    unsigned long id = 0;
    EXPECT_EQ(GetZiduProgramParam(1, title, prog, description, id), 0);
    EXPECT_EQ(title, "Проверка ПВЗ-90");
    EXPECT_EQ(prog, "/opt/zemil/morvane");
    EXPECT_EQ(description, "");
    EXPECT_EQ(id, 1u);

    // The next number has no key: it is made empty and the missing "ID" ends the list.
    EXPECT_NE(GetZiduProgramParam(2, title, prog, description, id), 0);
    EXPECT_EQ(title, "");
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, special + "2"));
    // An "ID" stored as text counts as missing, so the call fails and id keeps the 1 from the
    // first program.
    SetBytes(HKEY_LOCAL_MACHINE, special + "3", "ID", REG_SZ, std::string("3\0", 2));
    EXPECT_NE(GetZiduProgramParam(3, title, prog, description, id), 0);
    EXPECT_EQ(id, 1u);

    // A registry that cannot be opened: only the title changes, to the number.
    m_world.SetEnv("ZEMIL_REGISTRY_DIR", "/proc/version/registry");
    prog = "p";
    EXPECT_NE(GetZiduProgramParam(7, title, prog, description, id), 0);
    EXPECT_EQ(title, "7");
    EXPECT_EQ(prog, "p");
}

}  // namespace
}  // namespace halvorsk
