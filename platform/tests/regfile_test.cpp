// The REGEDIT4 codec: a file written by hand loads, what we write reads back the same, and
// damaged text never breaks the reader.
#include "platform/regfile.h"
#include "platform/registry.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <random>

namespace regfile_test {

using plat::RegFile;
using plat::RegKeyNode;

// Checks the codec from both ends and then against itself. A text written by hand is parsed into a
// RegKeyNode tree and compared by type and raw bytes, and a tree built with SetValue is compared
// with the exact text Write gives. Random trees and damaged texts then go through Write and Parse,
// and writing the result again must give the same text. Expected data is spelled out in bytes,
// with Cyrillic put through ToCp1251, because the tree holds raw data in that code page. The
// generators have fixed seeds, so a failing round can be repeated.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string out;
    for (int b : bytes)
        out += static_cast<char>(b);
    return out;
}

// Throwing makes a missing value fail the test by name, where a null pointer would crash it.
const plat::RegValueEntry& Value(RegKeyNode& key, const std::string& name)
{
    plat::RegValueEntry* value = key.FindValue(name);
    if (!value)
        throw std::runtime_error("no value " + name);
    return *value;
}

TEST(RegFile, HandWrittenFileLoads)
{
    const std::string cp = plat::ToCp1251("Земил");
    // Mixes what hand editing brings: a comment, CRLF and bare LF line ends, a hex value continued
    // on a second line, a value set and then deleted, and a whole key deleted at the end.
    const std::string text =
        "REGEDIT4\r\n"
        "\r\n"
        "; settings moved from the Windows machine\r\n"
        "[HKEY_CURRENT_USER\\Software\\Talvirex\\Zemil KLD\\Option]\r\n"
        "\"CfgFileName\"=\"C:\\\\auto_cfg\\\\1234.cfg\"\r\n"
        "\"Title\"=\"" + cp + " \\\"" + plat::ToCp1251("ВЧ") + "\\\"\"\r\n"
        "@=\"default\"\r\n"
        "\"Path\"=hex(2):25,54,45,4d,50,25,00\r\n"
        "\"List\"=hex(7):61,00,e2,00,00\r\n"
        "\"BaudRate\"=dword:00007080\r\n"
        "\"Big\"=hex(5):00,00,70,80\r\n"
        "\"Blob\"=hex:01,02,\\\r\n"
        "  03,04\r\n"
        "\"Gone\"=\"x\"\r\n"
        "\"Gone\"=-\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
        "\"Skipped\"=dword:00000001\r\n"
        "[HKEY_CURRENT_USER\\Software\\" + plat::ToCp1251("Ключ") + "]\n"
        "\"" + plat::ToCp1251("Имя") + "\"=\"" + plat::ToCp1251("значение") + "\"\n"
        "[HKEY_CURRENT_USER\\Software\\Removed\\Child]\r\n"
        "[-HKEY_CURRENT_USER\\Software\\Removed]\r\n";
    RegKeyNode root;
    // Only sections under the named root are loaded, so the HKEY_LOCAL_MACHINE one is skipped.
    RegFile::Parse(text, "HKEY_CURRENT_USER", root);

    // Subkey adds a key that is missing, so a failed lookup would show as an empty node; the count
    // on the next line catches that.
    RegKeyNode& option = root.Subkey("software").Subkey("TALVIREX").Subkey("zemil kld").Subkey("option");
    // Nine names are entered, the default value "@" among them, and "Gone" is deleted again.
    EXPECT_EQ(option.values.size(), 8u);
    // 20 characters and the stored terminator make 21; the length is given because a plain literal
    // would stop before the zero byte.
    EXPECT_EQ(Value(option, "cfgfilename").data, std::string("C:\\auto_cfg\\1234.cfg\0", 21));
    EXPECT_EQ(Value(option, "CfgFileName").type, plat::REG_SZ);
    EXPECT_EQ(Value(option, "Title").data, cp + " \"" + plat::ToCp1251("ВЧ") + "\"" + '\0');
    EXPECT_EQ(Value(option, "").data, std::string("default\0", 8));
    EXPECT_EQ(Value(option, "Path").type, plat::REG_EXPAND_SZ);
    EXPECT_EQ(Value(option, "Path").data, std::string("%TEMP%\0", 7));
    EXPECT_EQ(Value(option, "List").type, plat::REG_MULTI_SZ);
    EXPECT_EQ(Value(option, "List").data, Bytes({'a', 0, 0xE2, 0, 0}));
    EXPECT_EQ(Value(option, "BaudRate").type, plat::REG_DWORD);
    // dword:00007080 is the number 0x7080, kept low byte first. The hex(5) value below keeps its
    // bytes in the order written.
    EXPECT_EQ(Value(option, "BaudRate").data, Bytes({0x80, 0x70, 0, 0}));
    EXPECT_EQ(Value(option, "Big").type, plat::REG_DWORD_BIG_ENDIAN);
    EXPECT_EQ(Value(option, "Big").data, Bytes({0, 0, 0x70, 0x80}));
    EXPECT_EQ(Value(option, "Blob").type, plat::REG_BINARY);
    EXPECT_EQ(Value(option, "Blob").data, Bytes({1, 2, 3, 4}));
    EXPECT_EQ(option.FindValue("Gone"), nullptr);

    // FindSubkey gives null for a missing key and adds nothing, so it suits the checks for absent
    // keys too.
    RegKeyNode* key = root.Subkey("Software").FindSubkey(plat::ToCp1251("КЛЮЧ"));
    ASSERT_NE(key, nullptr);
    // Lookup ignores case, but the name keeps the case it was written in.
    EXPECT_EQ(key->name, plat::ToCp1251("Ключ"));
    EXPECT_EQ(Value(*key, plat::ToCp1251("иМЯ")).data, plat::ToCp1251("значение") + '\0');
    EXPECT_EQ(root.Subkey("Software").FindSubkey("Other"), nullptr);
    // Deleting a key takes its subkeys along, so the Child section just before it leaves nothing.
    EXPECT_EQ(root.Subkey("Software").FindSubkey("Removed"), nullptr);
}

TEST(RegFile, WritesRegedit4WithCrlfAndWrappedHex)
{
    RegKeyNode root;
    RegKeyNode& port = root.Subkey("Software").Subkey("Link").Subkey("PORT");
    port.SetValue("NAME", plat::REG_SZ, std::string("COM1\0", 5));
    port.SetValue("a\"b\\", plat::REG_SZ, std::string("x\\\"y\0", 5));
    port.SetValue("BaudRate", plat::REG_DWORD, Bytes({0x80, 0x70, 0, 0}));
    // Two bytes cannot be written as an eight-digit dword, so the value falls back to hex(4),
    // which keeps type and length.
    port.SetValue("Short", plat::REG_DWORD, Bytes({1, 2}));
    // A quoted string has to stay on one line, so text with a line break goes out as hex(1),
    // terminator included.
    port.SetValue("Lines", plat::REG_SZ, std::string("a\r\nb\0", 5));
    // Long enough to wrap: 22 bytes on the first line and 8 on the second.
    port.SetValue("Blob", plat::REG_BINARY, std::string(30, '\x11'));
    // Software and Link hold no values, yet each gets a section of its own.
    EXPECT_EQ(RegFile::Write(root, "HKEY_CURRENT_USER"),
              "REGEDIT4\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software]\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Link]\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Link\\PORT]\r\n"
              "\"NAME\"=\"COM1\"\r\n"
              "\"a\\\"b\\\\\"=\"x\\\\\\\"y\"\r\n"
              "\"BaudRate\"=dword:00007080\r\n"
              "\"Short\"=hex(4):01,02\r\n"
              "\"Lines\"=hex(1):61,0d,0a,62,00\r\n"
              "\"Blob\"=hex:11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,\\\r\n"
              "  11,11,11,11,11,11,11,11\r\n"
              "\r\n");
}

// A random tree with every kind of value, names with Cyrillic letters and awkward bytes.
void FillRandom(RegKeyNode& key, std::mt19937& rng, int depth)
{
    // The loop number is added to the name, so values within one call never overwrite each other;
    // the key names below work the same way.
    const char* names[] = {"a", "B", "\xC7\xE5\xEC\xE8\xEB", "q\"x", "back\\slash", "sp ace", "]"};
    const char* keyNames[] = {"a", "B", "\xC7\xE5\xEC\xE8\xEB", "q\"x", "[x]", "sp ace", "@"};
    const plat::DWORD types[] = {plat::REG_SZ, plat::REG_EXPAND_SZ, plat::REG_MULTI_SZ, plat::REG_DWORD,
                           plat::REG_DWORD_BIG_ENDIAN, plat::REG_BINARY, 11};
    int values = rng() % 5;
    for (int v = 0; v < values; ++v) {
        // Length and type are drawn apart, so empty data, a dword of odd size and a string without
        // terminator all occur and must survive.
        std::string data(rng() % 200, '\0');
        for (char& c : data)
            c = static_cast<char>(rng() % 4 == 0 ? rng() % 256 : 'a' + rng() % 26);
        if (rng() % 2)
            data += '\0';
        key.SetValue(names[rng() % 7] + std::to_string(v), types[rng() % 7], data);
    }
    // Recursion stops at depth 3, with at most three subkeys for each key.
    if (depth < 3)
        for (int k = rng() % 4; k > 0; --k)
            FillRandom(key.Subkey(keyNames[rng() % 7] + std::to_string(k)), rng, depth + 1);
}

TEST(RegFile, WrittenTreesReadBackTheSame)
{
    std::mt19937 rng(1251);
    for (int round = 0; round < 50; ++round) {
        RegKeyNode root;
        FillRandom(root, rng, 0);
        std::string text = RegFile::Write(root, "HKEY_LOCAL_MACHINE");
        RegKeyNode back;
        RegFile::Parse(text, "HKEY_LOCAL_MACHINE", back);
        // Comparing texts is enough: anything the reader lost or changed would be written
        // differently.
        EXPECT_EQ(RegFile::Write(back, "HKEY_LOCAL_MACHINE"), text) << "round " << round;
    }
}

TEST(RegFile, DamagedTextNeverBreaksTheReader)
{
    std::mt19937 rng(7);
    RegKeyNode sample;
    // One random tree may be nearly empty, so more is added until there is enough text to damage.
    while (RegFile::Write(sample, "HKEY_CURRENT_USER").size() < 3000)
        FillRandom(sample, rng, 0);
    const std::string good = RegFile::Write(sample, "HKEY_CURRENT_USER");
    for (int round = 0; round < 1000; ++round) {
        std::string text = good;
        for (int n = rng() % 8 + 1; n > 0; --n) {
            // May equal the size, which insert accepts as appending; the other two cases test for
            // it first.
            size_t at = rng() % (text.size() + 1);
            switch (rng() % 3) {
            case 0: text.insert(at, 1, "[]\"\\=:,-(@\r\n"[rng() % 12]); break;
            case 1: if (at < text.size()) text.erase(at, rng() % 20); break;
            default: if (at < text.size()) text[at] = static_cast<char>(rng()); break;
            }
        }
        // Every tenth round replaces the text with up to 299 zero bytes.
        if (round % 10 == 0)
            text = std::string(rng() % 300, '\0');
        RegKeyNode root;
        RegFile::Parse(text, "HKEY_CURRENT_USER", root);
        RegKeyNode again;
        RegFile::Parse(RegFile::Write(root, "HKEY_CURRENT_USER"), "HKEY_CURRENT_USER", again);
        // What damaged text should load as is left open. Whatever was loaded must only stay the
        // same when written and read once more.
        EXPECT_EQ(RegFile::Write(again, "HKEY_CURRENT_USER"), RegFile::Write(root, "HKEY_CURRENT_USER"));
    }
}

TEST(RegFile, FoldsLatinAndCyrillicCase)
{
    // Ё, Ї, Ґ and І lie outside the main run of Cyrillic letters in code page 1251, so a fixed
    // offset between cases would miss them.
    EXPECT_EQ(plat::RegFoldName(plat::ToCp1251("Zemil ЁЖИК Її Ґґ І")),
              plat::RegFoldName(plat::ToCp1251("zEMIL ёжик їЇ ґҐ і")));
    // Folding joins cases only; е and ё stay different letters.
    EXPECT_NE(plat::RegFoldName(plat::ToCp1251("е")), plat::RegFoldName(plat::ToCp1251("ё")));
}

}  // namespace regfile_test
