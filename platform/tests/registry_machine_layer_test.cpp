// The machine-wide layer of HKEY_LOCAL_MACHINE: the keys an installation enters, read over the
// user's own copy of the hive and never written into it.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace registry_machine_layer_test {

using namespace plat;
namespace fs = std::filesystem;

// Runs the registry calls against two temporary folders, one for the installation's layer and one
// for the user's hives, which environment variables point to. A test writes the layer file by
// hand, enters the user's keys through the registry calls, and reads both back through the same
// calls or looks into the user's hive file. What has been read is kept, so a layer written later
// shows up only after Reload has moved the user's folder.
constexpr char kSpecialKey[] = "software\\Talvirex\\Zemil KLD\\Special";

// A layer entering the check programs named, as "Special" entries 1, 2, …
std::string Layer(std::initializer_list<const char*> programs)
{
    std::string text = "REGEDIT4\r\n\r\n";
    int number = 0;
    for (const char* program : programs) {
        ++number;
        // Seven zeros and the number make the eight digits of a dword, so the list may have at
        // most nine programs.
        text += "[HKEY_LOCAL_MACHINE\\" + std::string(kSpecialKey) + "\\" + std::to_string(number)
              + "]\r\n\"prog\"=\"" + program + "\"\r\n\"ID\"=dword:0000000" + std::to_string(number)
              + "\r\n\r\n";
    }
    return text;
}

class MachineLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_machine = NewFolder();
        setenv("ZEMIL_MACHINE_REGISTRY_DIR", m_machine.c_str(), 1);
        UseUserFolder(NewFolder());
    }
    void TearDown() override
    {
        unsetenv("ZEMIL_MACHINE_REGISTRY_DIR");
        fs::remove_all(m_machine);
        fs::remove_all(m_user);
    }

    static std::string NewFolder()
    {
        // mkdtemp fills in the X's in place, so it needs a writable string; the result is copied
        // out before that string goes.
        std::string pattern = (fs::temp_directory_path() / "zemil-machine-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    void UseUserFolder(const std::string& folder)
    {
        // Must name the same folder as the variable, because Reload, UserHiveText and TearDown
        // work from m_user.
        m_user = folder;
        setenv("ZEMIL_REGISTRY_DIR", folder.c_str(), 1);
    }
    void WriteLayer(const std::string& text) const
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a registry call reads it. Binary mode leaves the CRLFs as they are.
        std::ofstream(m_machine + "/HKEY_LOCAL_MACHINE.reg", std::ios::binary) << text;
    }
    // Makes the store read both files again: the user's hives move to a new folder.
    void Reload()
    {
        const std::string folder = NewFolder();
        // The hives are copied before the old folder is removed and the variable changed, so the
        // user's own keys survive the move.
        for (const auto& entry : fs::directory_iterator(m_user))
            if (entry.path().extension() == ".reg")
                fs::copy_file(entry.path(), folder / entry.path().filename());
        fs::remove_all(m_user);
        UseUserFolder(folder);
    }
    std::string UserHiveText() const
    {
        // A file that does not exist reads as an empty text.
        std::ifstream in(m_user + "/HKEY_LOCAL_MACHINE.reg", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_machine;
    std::string m_user;
};

// The string value `name` of root\path; "" when the key or the value is missing.
std::string Text(HKEY root, const std::string& path, const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "";
    // Zeroed, so a short value ends properly even when stored without a terminator.
    char text[64] = {};
    DWORD size = sizeof text;
    LONG rc = RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? std::string(text) : "";
}

void SetText(HKEY root, const char* path, const char* name, const std::string& text)
{
    HKEY key = nullptr;
    // A failed ASSERT leaves this function before the key is used, but the calling test goes on.
    ASSERT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size includes the terminator: "COM1" is stored as 5 bytes.
    EXPECT_EQ(RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            DWORD(text.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// Layer numbers its entries from 1, so these are its first and second programs.
const std::string kEntry1 = std::string(kSpecialKey) + "\\1";
const std::string kEntry2 = std::string(kSpecialKey) + "\\2";

TEST_F(MachineLayerTest, TheLayersKeysAreReadUnderTheLocalMachineBesideTheUsersOwn)
{
    WriteLayer(Layer({"morvane", "quilbrex"}));
    SetText(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", "/dev/ttyS0", "COM1");

    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, kEntry1, "prog"), "morvane");
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, kEntry2, "prog"), "quilbrex");
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", "/dev/ttyS0"), "COM1");
    // The layer belongs to one root; the same path under the current user stays empty.
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kEntry1, "prog"), "");
}

TEST_F(MachineLayerTest, TheUsersHiveFileKeepsOnlyItsOwnKeysSoAChangedLayerIsSeenWhole)
{
    WriteLayer(Layer({"morvane", "quilbrex"}));
    SetText(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", "/dev/ttyS0", "COM1");
    // Shows that the file was written by now, without which the next check would pass on an empty
    // text.
    EXPECT_NE(UserHiveText().find("SERIALCOMM"), std::string::npos);
    EXPECT_EQ(UserHiveText().find("Special"), std::string::npos) << UserHiveText();

    WriteLayer(Layer({"dastrel"}));  // the installation changed: one program, another one
    Reload();

    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, kEntry1, "prog"), "dastrel");
    // If the layer had been copied into the user's hive, "quilbrex" would still be found here
    // after the change.
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, kEntry2, "prog"), "");
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", "/dev/ttyS0"), "COM1");
}

TEST_F(MachineLayerTest, ALayerThatIsNoFileIsLeftOut)
{
    // A folder under the layer's file name exists but cannot be read as a file. The user's keys
    // must still be stored and survive a reload.
    fs::create_directory(m_machine + "/HKEY_LOCAL_MACHINE.reg");
    SetText(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", "/dev/ttyS0", "COM1");
    Reload();

    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", "/dev/ttyS0"), "COM1");
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, kEntry1, "prog"), "");
}

}  // namespace registry_machine_layer_test
