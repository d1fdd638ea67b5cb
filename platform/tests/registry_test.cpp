// The registry store: typed values with Win32 sizes, keys without regard to case, enumeration,
// deletion, rights, the hive files on disk, and several processes sharing them.
#include "platform/profile.h"
#include "platform/regfile.h"
#include "platform/registry.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace plat;
namespace fs = std::filesystem;

// mkdtemp writes over the six X's in the string's own buffer and creates the folder, so the
// pattern has to be a modifiable string and each call gives a new, empty folder.
std::string MakeTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "zemil-registry-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Binary mode keeps the \r\n pairs and the CP1251 bytes as they are on disk. A file that can't be
// opened gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own folder, handed to the store through ZEMIL_REGISTRY_DIR. UseFolder sets
// the member and the variable together, so HivePath names the files the store works on; a test
// that changes the variable itself breaks that link.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { UseFolder(MakeTempFolder()); }
    void TearDown() override { fs::remove_all(m_folder); }

    void UseFolder(const std::string& folder)
    {
        m_folder = folder;
        setenv("ZEMIL_REGISTRY_DIR", folder.c_str(), 1);
    }
    std::string HivePath(const char* hive = "HKEY_CURRENT_USER") const
    {
        return m_folder + "/" + hive + ".reg";
    }
    // Makes the store read the hives from disk again: they move to a new folder.
    void Reload()
    {
        // Tests go on using handles they opened before this call, so a handle has to stay valid
        // when the folder changes under it. A hive that was not written yet is skipped.
        std::string folder = MakeTempFolder();
        for (const char* hive : {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"})
            if (fs::exists(HivePath(hive)))
                fs::copy_file(HivePath(hive), folder + "/" + hive + ".reg");
        // HivePath follows m_folder, so the copies must be made before UseFolder switches it. The
        // old folder is removed here because TearDown knows just the current one.
        fs::remove_all(m_folder);
        UseFolder(folder);
    }

    std::string m_folder;
};

// Opens the key or creates it with its missing parents. EXPECT is used since ASSERT can't stand in
// a function that returns a value; after a failure the test goes on with a null key.
HKEY Create(HKEY root, const char* path, REGSAM access = KEY_ALL_ACCESS, DWORD* disposition = nullptr)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                             &key, disposition),
              ERROR_SUCCESS)
        << path;
    return key;
}

// The size passed is that of the string, with no zero added: "COM1" is stored as 4 bytes, and a
// caller who wants the terminator puts it into bytes.
LONG Set(HKEY key, const char* name, DWORD type, const std::string& bytes)
{
    return RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                         static_cast<DWORD>(bytes.size()));
}

// The value's bytes; type and rc report the query.
std::string Query(HKEY key, const char* name, DWORD* type = nullptr, LONG* rc = nullptr)
{
    // Two calls: the first has no buffer and asks for the size, the second fetches the bytes. A
    // failed query and an empty value both return an empty string, so a test that must tell them
    // apart passes rc.
    DWORD size = 0;
    LONG result = RegQueryValueEx(key, name, nullptr, type, nullptr, &size);
    std::string bytes(size, '\0');
    if (result == ERROR_SUCCESS)
        result = RegQueryValueEx(key, name, nullptr, type, reinterpret_cast<BYTE*>(bytes.data()), &size);
    if (rc)
        *rc = result;
    return result == ERROR_SUCCESS ? bytes : std::string();
}

// The bytes as they lie in memory: 28800 is 0x7080, so a little-endian machine gives 80 70 00 00.
std::string Dword(DWORD value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

TEST_F(RegistryTest, ValuesKeepTypeAndWindowsSizeAcrossAReload)
{
    // The size is in CP1251 bytes, one for each letter: "отсутствует" has 11 and its zero makes
    // 12. Strings with inner zeros are given with a length, as a plain literal would end at the
    // first zero. The unterminated string must stay at 4 bytes, and the empty binary value must
    // still exist with size 0.
    struct Case {
        const char* name;
        DWORD type;
        std::string bytes;
        DWORD size;
    } cases[] = {
        {"CfgFileName", REG_SZ, ToCp1251("отсутствует") + '\0', 12},
        {"Путь", REG_EXPAND_SZ, ToCp1251("%HOME%\\Земил") + '\0', 13},
        {"List", REG_MULTI_SZ, std::string("a\0", 2) + ToCp1251("бв") + std::string("\0\0", 2), 6},
        {"BaudRate", REG_DWORD, Dword(28800), 4},
        {"Big", REG_DWORD_BIG_ENDIAN, std::string("\0\0\x70\x80", 4), 4},
        {"Blob", REG_BINARY, std::string("\0\xFF\0\x01", 4), 4},
        {"Empty", REG_BINARY, "", 0},
        {"Unterminated", REG_SZ, "COM1", 4},
        {"", REG_SZ, std::string("default\0", 8), 8},
    };
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Talvirex\\Zemil KLD\\Option");
    for (const Case& c : cases)
        ASSERT_EQ(Set(key, c.name, c.type, c.bytes), ERROR_SUCCESS) << c.name;
    // From here the answers come from the hive file and not from what the store held in memory, so
    // the loop below checks both the writing and the parsing.
    Reload();
    for (const Case& c : cases) {
        DWORD type = 0, size = 0;
        ASSERT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(size, c.size) << c.name;
        EXPECT_EQ(Query(key, c.name), c.bytes) << c.name;
    }
    // A null name and an empty name mean the same default value of the key.
    EXPECT_EQ(Query(key, nullptr), std::string("default\0", 8));
    std::string text = ReadFile(HivePath());
    // rfind with position 0 can match just at the start, so this tests that the header opens the
    // file.
    EXPECT_EQ(text.rfind("REGEDIT4\r\n\r\n", 0), 0u);
    // The text in the file is CP1251, and the closing quote follows the last letter directly: the
    // terminating zero is counted in the value's size but not written between the quotes.
    EXPECT_NE(text.find("\"CfgFileName\"=\"" + ToCp1251("отсутствует") + "\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"BaudRate\"=dword:00007080\r\n"), std::string::npos);
    RegCloseKey(key);
}

TEST_F(RegistryTest, QueriesAnswerAsWin32)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Q");
    ASSERT_EQ(Set(key, "NAME", REG_SZ, std::string("COM12\0", 6)), ERROR_SUCCESS);
    char buffer[8] = "xxxxxxx";
    // One byte too few for the 6 stored ones. The call must report the type and the needed size
    // and leave the buffer alone, which the 'x' still in it shows.
    DWORD type = 0, size = 5;
    EXPECT_EQ(RegQueryValueEx(key, "name", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(buffer[0], 'x');
    // size now holds the 6 that the failed call put there, so the same variable serves the second
    // try, as Win32 callers do it.
    EXPECT_EQ(RegQueryValueEx(key, "NAME", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "COM12");
    // With no buffer and no size the call just asks whether the value exists. A buffer without a
    // size is refused, since its capacity would be unknown.
    EXPECT_EQ(RegQueryValueEx(key, "NAME", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(key, "NAME", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // The default value was not set on this key, so a null name is not found either; the key's
    // existence does not imply one.
    EXPECT_EQ(RegQueryValueEx(key, nullptr, nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeysAreCreatedOnOpenAndMatchedWithoutCase)
{
    DWORD disposition = 0;
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Talvirex\\Окно\\CSelectV", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
    ASSERT_EQ(Set(key, "Left", REG_DWORD, Dword(10)), ERROR_SUCCESS);
    // The same path in other case, Cyrillic letters included, must reach the existing key, so the
    // disposition changes from created to opened.
    HKEY same = Create(HKEY_CURRENT_USER, "SOFTWARE\\talvirex\\ОКНО\\cselectv", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    EXPECT_EQ(Query(same, "LEFT"), Dword(10));
    // Writing through one handle under another spelling replaces the value, and the other handle
    // sees it: both stand for one key, not for copies.
    ASSERT_EQ(Set(same, "left", REG_DWORD, Dword(20)), ERROR_SUCCESS);
    EXPECT_EQ(Query(key, "Left"), Dword(20));

    HKEY opened = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\TALVIREX", 0, KEY_READ, &opened), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Missing\\Key", 0, KEY_READ, &opened),
              ERROR_FILE_NOT_FOUND);
    // Each root has its own hive: the path exists under HKEY_CURRENT_USER and must not be found
    // under HKEY_LOCAL_MACHINE.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Talvirex", 0, KEY_READ, &opened),
              ERROR_FILE_NOT_FOUND);
    char name[64];
    // The size is the buffer's capacity on the way in and the name's length on the way out, so it
    // has to be set again before each enumeration call.
    DWORD nameSize = sizeof name;
    ASSERT_EQ(RegEnumValue(same, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Left");  // the first spelling stays
    nameSize = sizeof name;
    // A second entry here would mean that "left" had been added beside "Left" instead of replacing
    // it.
    EXPECT_EQ(RegEnumValue(same, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    for (HKEY k : {key, same})
        RegCloseKey(k);
}

TEST_F(RegistryTest, EnumerationGivesNamesInUtf8AndStopsPastTheLast)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Special");
    // Six paths but five subkeys: "Б\\x" goes through the existing "б" and adds x below it, and
    // the first spelling is the one listed.
    for (const char* sub : {"2", "б", "Б\\x", "10", "a", "Z"})
        RegCloseKey(Create(key, sub));
    std::vector<std::string> keys;
    char name[64];
    DWORD nameSize = sizeof name;
    for (DWORD i = 0; RegEnumKeyEx(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS; ++i) {
        EXPECT_EQ(nameSize, strlen(name));
        keys.push_back(name);
        nameSize = sizeof name;
    }
    // Subkeys come sorted without regard to case and as text, not as numbers: "10" stands before
    // "2", and "a" before "Z", which plain byte order would turn round.
    EXPECT_EQ(keys, (std::vector<std::string>{"10", "2", "a", "Z", "б"}));

    for (const char* value : {"title", "Программа", "ID"})
        ASSERT_EQ(Set(key, value, REG_DWORD, Dword(1)), ERROR_SUCCESS);
    std::vector<std::string> values;
    DWORD type = 0, size = 0;
    nameSize = sizeof name;
    // Without a data buffer the size still reports the length of the data, here 4 for each DWORD.
    for (DWORD i = 0; RegEnumValue(key, i, name, &nameSize, nullptr, &type, nullptr, &size) == ERROR_SUCCESS; ++i) {
        EXPECT_EQ(type, REG_DWORD);
        EXPECT_EQ(size, 4u);
        values.push_back(name);
        nameSize = sizeof name;
    }
    // Values, unlike subkeys, keep the order in which they were set.
    EXPECT_EQ(values, (std::vector<std::string>{"title", "Программа", "ID"}));
    nameSize = 5;  // "Программа" needs 18 bytes and its zero
    EXPECT_EQ(RegEnumValue(key, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    RegCloseKey(key);
}

TEST_F(RegistryTest, DeletingValuesKeysAndSubtrees)
{
    HKEY root = Create(HKEY_CURRENT_USER, "Software\\dialog window");
    HKEY leaf = Create(root, "CSelectV\\Inner");
    ASSERT_EQ(Set(leaf, "top", REG_DWORD, Dword(5)), ERROR_SUCCESS);
    // The name matches without case, so the value is gone after this and the next call, with the
    // original spelling, finds nothing.
    EXPECT_EQ(RegDeleteValue(leaf, "TOP"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(leaf, "top"), ERROR_FILE_NOT_FOUND);

    EXPECT_EQ(RegDeleteKey(root, "cselectv"), ERROR_ACCESS_DENIED);  // it has a subkey
    // A key without subkeys can be deleted while a handle to it is open. leaf stays a known
    // handle, but using it now gives ERROR_KEY_DELETED, which differs from the invalid handle of a
    // closed one.
    EXPECT_EQ(RegDeleteKey(root, "CSelectV\\inner"), ERROR_SUCCESS);
    EXPECT_EQ(Set(leaf, "top", REG_DWORD, Dword(5)), ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteKey(root, "CSelectV\\Inner"), ERROR_FILE_NOT_FOUND);

    RegCloseKey(Create(root, "CMultimetr\\a\\b\\c"));
    RegCloseKey(Create(root, "CMultimetr\\d"));
    // RegDeleteTree takes the named key with all its levels, where RegDeleteKey refused a key that
    // has a subkey.
    EXPECT_EQ(RegDeleteTree(root, "cmultimetr"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTree(root, "CMultimetr"), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(Set(root, "x", REG_SZ, std::string("1\0", 2)), ERROR_SUCCESS);
    // With a null subkey the contents go but the key itself stays: root loses the value x and the
    // remaining CSelectV, and the enumerations below find it empty instead of failing.
    EXPECT_EQ(RegDeleteTree(root, nullptr), ERROR_SUCCESS);
    Reload();
    char name[32];
    DWORD nameSize = sizeof name;
    EXPECT_EQ(RegEnumKeyEx(root, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegEnumValue(root, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    for (HKEY k : {root, leaf})
        RegCloseKey(k);
}

TEST_F(RegistryTest, HandlesKeepTheirRights)
{
    HKEY writable = Create(HKEY_CURRENT_USER, "Software\\R");
    ASSERT_EQ(Set(writable, "v", REG_DWORD, Dword(1)), ERROR_SUCCESS);
    HKEY readOnly = nullptr;
    // The rights belong to the handle and not to the key: writable still has all of them while
    // this one, to the same key, may just read.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\R", 0, KEY_READ, &readOnly), ERROR_SUCCESS);
    EXPECT_EQ(Query(readOnly, "v"), Dword(1));
    EXPECT_EQ(Set(readOnly, "v", REG_DWORD, Dword(2)), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(readOnly, "v"), ERROR_ACCESS_DENIED);
    HKEY sub = nullptr;
    // Creating a subkey needs that right on the parent handle, even if the new handle is asked for
    // with KEY_READ alone.
    EXPECT_EQ(RegCreateKeyEx(readOnly, "New", 0, nullptr, 0, KEY_READ, nullptr, &sub, nullptr),
              ERROR_ACCESS_DENIED);
    // The reverse case: a handle that may set values is not thereby allowed to query them, so rc
    // must show the refusal.
    HKEY setOnly = Create(HKEY_CURRENT_USER, "Software\\R", KEY_SET_VALUE);
    LONG rc = 0;
    Query(setOnly, "v", nullptr, &rc);
    EXPECT_EQ(rc, ERROR_ACCESS_DENIED);
    // A name with a line break is refused as a bad parameter, although this handle has full
    // rights.
    EXPECT_EQ(Set(writable, "two\nlines", REG_DWORD, Dword(1)), ERROR_INVALID_PARAMETER);

    for (HKEY k : {writable, readOnly, setOnly})
        EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
    // A closed handle must be recognised as such and answered with an error, both for a second
    // close and for a write. Closing a predefined root, below, succeeds.
    EXPECT_EQ(RegCloseKey(writable), ERROR_INVALID_HANDLE);
    EXPECT_EQ(Set(writable, "v", REG_DWORD, Dword(1)), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
}

TEST_F(RegistryTest, HandWrittenFileLoadsAndIsReadAgainWhenReplaced)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Talvirex\\Zemil KLD\\Option");
    ASSERT_EQ(Set(key, "path", REG_SZ, std::string("old\0", 4)), ERROR_SUCCESS);
    // Each backslash of the path is doubled twice, once for C++ and once for the file: four here
    // are two in the file and one in the value. hex(2) holds the bytes of an REG_EXPAND_SZ, hex(7)
    // those of an REG_MULTI_SZ, and a backslash at the end of a line continues the list on the
    // next.
    std::string text = "REGEDIT4\r\n\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Talvirex\\Zemil KLD\\Option]\r\n"
                       "\"CfgFileName\"=\"" + ToCp1251("C:\\\\auto_cfg\\\\Земил 12.cfg") + "\"\r\n"
                       "\"path\"=hex(2):25,48,4f,4d,45,25,00\r\n"
                       "\"Names\"=hex(7):41,00,\\\r\n"
                       "  " + plat::Format("%02x", 0xC1) + ",00,00\r\n"
                       "\"BaudRate\"=dword:00007080\r\n\r\n";
    std::string temp = HivePath() + ".hand";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the rename puts it in place of the hive in one step.
    std::ofstream(temp, std::ios::binary) << text;
    fs::rename(temp, HivePath());

    // The handle was opened before the file was replaced, so the store has to notice the new file
    // by itself. The result has single backslashes and a terminating zero that the quoted text
    // does not show.
    EXPECT_EQ(FromCp1251(Query(key, "cfgfilename")), std::string("C:\\auto_cfg\\Земил 12.cfg") + '\0');
    DWORD type = 0;
    EXPECT_EQ(Query(key, "path", &type), std::string("%HOME%\0", 7));
    EXPECT_EQ(type, REG_EXPAND_SZ);
    // The bytes 41 00 C1 00 00 are five in CP1251; C1 is "Б", which takes two bytes in UTF-8,
    // hence the length of 6.
    EXPECT_EQ(FromCp1251(Query(key, "Names", &type)), std::string("A\0Б\0\0", 6));
    EXPECT_EQ(type, REG_MULTI_SZ);
    EXPECT_EQ(Query(key, "BaudRate", &type), Dword(28800));
    RegCloseKey(key);
}

TEST_F(RegistryTest, FolderDefaultsToTheUsersConfigFolder)
{
    // This folder does not exist yet, and here the store must make it, unlike a folder named by
    // ZEMIL_REGISTRY_DIR. It lies inside the test's folder so that TearDown removes it too.
    std::string config = m_folder + "/config";
    unsetenv("ZEMIL_REGISTRY_DIR");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    HKEY key = Create(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM");
    EXPECT_EQ(Set(key, "/dev/ttyS0", REG_SZ, std::string("COM1\0", 5)), ERROR_SUCCESS);
    // The environment outlives the test, so the variable is taken back. ZEMIL_REGISTRY_DIR needs
    // no such care, as the next SetUp sets it again.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(fs::exists(config + "/zemilhf/HKEY_LOCAL_MACHINE.reg"));
    RegCloseKey(key);
}

// The folder $ZEMIL_REGISTRY_DIR names is its giver's: once it is gone, a write fails and
// leaves no folder behind.
TEST_F(RegistryTest, AGivenFolderThatIsGoneIsNotMadeAgain)
{
    const std::string gone = m_folder + "/gone";
    setenv("ZEMIL_REGISTRY_DIR", gone.c_str(), 1);
    HKEY key = nullptr;
    // The error may come when the key is created or at the first write. Both are accepted, so
    // result takes the later of the two answers.
    LONG result = RegCreateKeyEx(HKEY_CURRENT_USER, "software\\Talvirex", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (result == ERROR_SUCCESS) {
        result = Set(key, "State", REG_DWORD, Dword(1));
        RegCloseKey(key);
    }
    EXPECT_NE(result, ERROR_SUCCESS);
    EXPECT_FALSE(fs::exists(gone));
}

TEST_F(RegistryTest, ProfileEntriesLiveUnderTheRegistryKeyAndProfileName)
{
    SetRegistryKey("Talvirex\\Zemil KLD");
    SetProfileName("Hollcarn");
    EXPECT_EQ(ProfileSectionPath("Settings"), "Software\\Talvirex\\Zemil KLD\\Hollcarn\\Settings");
    // A negative number is stored as a DWORD and comes back unsigned: -2 is read as 4294967294,
    // which is what UINT(-2) stands for below.
    EXPECT_TRUE(WriteProfileInt("Settings", "Pribor_NEW_200", -2));
    EXPECT_TRUE(WriteProfileString("Setup", "Порт", "Выкл"));
    const BYTE bar[] = {0, 1, 0xFF};
    EXPECT_TRUE(WriteProfileBinary("Window POS", "Bar", bar, sizeof bar));
    Reload();

    EXPECT_EQ(GetProfileInt("settings", "pribor_new_200", 7), UINT(-2));
    EXPECT_EQ(GetProfileString("Setup", "Порт"), "Выкл");
    std::vector<BYTE> data;
    EXPECT_TRUE(GetProfileBinary("Window POS", "Bar", data));
    EXPECT_EQ(data, std::vector<BYTE>(bar, bar + 3));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Talvirex\\Zemil KLD\\Hollcarn\\Setup", 0,
                           KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0;
    // Profile strings are UTF-8 for the caller but lie in the registry as CP1251 with a
    // terminating zero, so the raw query is compared with the converted text.
    EXPECT_EQ(Query(key, "Порт", &type), ToCp1251("Выкл") + '\0');
    EXPECT_EQ(type, REG_SZ);
    RegCloseKey(key);

    // Missing entries and entries of another type give the defaults.
    EXPECT_EQ(GetProfileInt("Setup", "Порт", 5), 5u);
    EXPECT_EQ(GetProfileString("Settings", "Pribor_NEW_200", "нет"), "нет");
    EXPECT_EQ(GetProfileString("Settings", "Missing"), "");
    // data still holds the three bytes read earlier; a failed read must empty it so that the
    // caller can't take old bytes for an answer.
    EXPECT_FALSE(GetProfileBinary("Setup", "Порт", data));
    EXPECT_TRUE(data.empty());

    // A null text deletes the entry, so the read returns its default. A null entry name, below,
    // deletes the whole section, and its key can no longer be opened.
    EXPECT_TRUE(WriteProfileString("Setup", "Порт", nullptr));
    EXPECT_EQ(GetProfileString("Setup", "Порт", "удалено"), "удалено");
    EXPECT_TRUE(WriteProfileString("Window POS", nullptr, nullptr));
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, ProfileSectionPath("Window POS").c_str(), 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

// A child process that runs body and never returns into the test.
template <class Body>
pid_t Spawn(Body body)
{
    // The child gets a copy of the parent's handles and store. It leaves through _exit, which runs
    // no destructors or exit handlers, so it can't remove the folder the parent is still using.
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    return pid;
}

TEST_F(RegistryTest, AWriterKilledWhileWritingLeavesTheOldFileWhole)
{
    // A large value makes each write of the hive long enough to be interrupted on the way.
    const size_t blobSize = 256 * 1024;
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Crash");
    ASSERT_EQ(Set(key, "blob", REG_BINARY, std::string(blobSize, '\0')), ERROR_SUCCESS);
    const std::string temp = HivePath() + ".tmp";
    int killedMidWrite = 0;
    for (int round = 0; round < 5; ++round) {
        // A killed writer leaves its temporary file behind. It must go before the next round, or
        // the wait below would end on the old one before the new child had written anything.
        fs::remove(temp);
        pid_t child = Spawn([&] {
            // Each blob is one byte value repeated, so a file mixed from two writes would show up
            // as a blob with differing bytes.
            for (int i = 1; i < 100000; ++i)
                Set(key, "blob", REG_BINARY, std::string(blobSize, static_cast<char>(i)));
        });
        struct stat st;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The loop does not sleep, so that the kill follows the appearance of the temporary file
        // as closely as it can; the deadline ends it if no file appears.
        while (stat(temp.c_str(), &st) != 0 && std::chrono::steady_clock::now() < deadline) {
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (stat(temp.c_str(), &st) == 0)
            ++killedMidWrite;  // it died between starting the new file and renaming it

        RegKeyNode root;
        // Parsed straight from disk, past the store, so that nothing held in memory can hide a
        // damaged file.
        RegFile::Parse(ReadFile(HivePath()), "HKEY_CURRENT_USER", root);
        RegValueEntry* blob = root.Subkey("Software").Subkey("Crash").FindValue("blob");
        ASSERT_NE(blob, nullptr) << "round " << round;
        ASSERT_EQ(blob->data.size(), blobSize);
        EXPECT_EQ(blob->data.find_first_not_of(blob->data[0]), std::string::npos);
        EXPECT_EQ(Query(key, "blob"), blob->data);  // the lock was freed with the process
    }
    // If no round caught the writer midway, the checks above would have proved nothing.
    EXPECT_GT(killedMidWrite, 0);
    // The last round may have left a temporary file, and it must not stop the next write.
    EXPECT_EQ(Set(key, "after", REG_DWORD, Dword(1)), ERROR_SUCCESS);
    RegCloseKey(key);
}

// The changes of a change set (and of one inside it) are read back at once and written to the
// hive once, when the outer set ends.
TEST_F(RegistryTest, AChangeSetWritesTheHiveOnceAtItsEnd)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Batch");
    ASSERT_EQ(Set(key, "first", REG_DWORD, Dword(1)), ERROR_SUCCESS);
    const auto written = [&] {
        struct stat info {};
        stat(HivePath().c_str(), &info);
        return info.st_ino;  // each write renames a new file into place
    };
    const ino_t before = written();
    {
        RegistryChangeSet changes;
        {
            RegistryChangeSet inner;
            for (int i = 0; i < 20; ++i)
                ASSERT_EQ(Set(key, Format("v%d", i).c_str(), REG_DWORD, Dword(i)), ERROR_SUCCESS);
        }
        // The inner set has ended by now, and that alone must not write the file.
        EXPECT_EQ(written(), before) << "written while the outer set lives";
        EXPECT_EQ(Query(key, "v19"), Dword(19));
    }
    EXPECT_NE(written(), before);
    RegKeyNode root;
    RegFile::Parse(ReadFile(HivePath()), "HKEY_CURRENT_USER", root);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(root.Subkey("Software").Subkey("Batch").FindValue(Format("v%d", i)), nullptr) << i;
    RegCloseKey(key);
}

// A lock held by a process that never lets go fails the call after a wait instead of holding
// the caller for ever; a FIFO in the hive's place is refused without waiting on it.
TEST_F(RegistryTest, HeldLockTimesOutAndAHiveThatIsNoFileIsRefused)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Held");
    // Opened without O_CREAT: the lock file must already be there, made by the store when it
    // created the key.
    int lock = open((HivePath() + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    pid_t holder = Spawn([&] {
        flock(lock, LOCK_EX);
        pause();
    });
    // A flock lock belongs to the open file description, so this second open competes with the
    // child for it, where the inherited lock would share its hold. Each success is given back at
    // once; the first refusal shows that the child has the lock.
    int other = open((HivePath() + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    while (flock(other, LOCK_EX | LOCK_NB) == 0)  // until the holder has it
        flock(other, LOCK_UN);
    close(other);
    auto start = std::chrono::steady_clock::now();
    EXPECT_NE(Set(key, "late", REG_DWORD, Dword(1)), ERROR_SUCCESS);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    // The parent's descriptor shares the description that the child locked, so the lock outlives
    // the killed child until this close. The next write would time out without it.
    close(lock);
    EXPECT_EQ(Set(key, "late", REG_DWORD, Dword(1)), ERROR_SUCCESS);

    RegCloseKey(key);
    fs::remove(HivePath("HKEY_LOCAL_MACHINE"));
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // store that opened it plainly would hang the test.
    ASSERT_EQ(mkfifo(HivePath("HKEY_LOCAL_MACHINE").c_str(), 0600), 0);
    HKEY machine = nullptr;
    EXPECT_NE(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Fifo", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &machine, nullptr),
              ERROR_SUCCESS);
}

TEST_F(RegistryTest, ProcessesWritingAtOnceLoseNothing)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Shared");
    ASSERT_EQ(Set(key, "seen", REG_DWORD, Dword(0)), ERROR_SUCCESS);
    std::vector<pid_t> children;
    // Each process sets 40 names of its own, 120 in all. They share one hive file, so a writer
    // that saved its own older picture of it would drop what the others had added.
    for (int p = 0; p < 3; ++p)
        children.push_back(Spawn([&, p] {
            for (int i = 0; i < 40; ++i)
                if (Set(key, plat::Format("p%d_%d", p, i).c_str(), REG_DWORD, Dword(i)) != ERROR_SUCCESS)
                    _exit(1);
        }));
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // The child's exit code carries its result, since a failed expectation in a forked process
        // would not reach the parent's report.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The parent set none of these values; its old handle has to show what the other processes
    // wrote.
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(Query(key, plat::Format("p%d_%d", p, i).c_str()), Dword(i)) << p << " " << i;
    RegCloseKey(key);
}

}  // namespace
