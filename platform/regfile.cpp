// REGEDIT4 reading and writing, and the key tree the registry keeps in memory.
#include "platform/regfile.h"

#include <algorithm>
#include <cstdio>

namespace plat {

namespace {

// Turns REGEDIT4 text into a tree of keys and values and back. Parse walks the lines: a section
// header picks the current key through OpenSection, and the value lines after it are decoded by
// ParseData and stored there. The line index is passed by reference, so hex data can take up its
// continuation lines. Write goes down the tree recursively and picks for each value a form that
// keeps its type and bytes. Names are compared through RegFoldName but keep their first spelling,
// and lines that are not understood are skipped without ending the load.
constexpr DWORD kRegSz = 1;
constexpr DWORD kRegBinary = 3;
constexpr DWORD kRegDword = 4;
constexpr size_t kWrapColumn = 76;

// Lower-cases one code page 1251 byte without using the locale. Both main alphabets lie 0x20 below
// their small letters (0xC0 becomes 0xE0); the switch holds the letters with other distances, such
// as 0xA8 to 0xB8.
unsigned char FoldByte(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
        return c + 0x20;
    switch (c) {
    case 0x80: return 0x90;
    case 0x81: return 0x83;
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8D: return 0x9D;
    case 0x8E: return 0x9E;
    case 0x8F: return 0x9F;
    case 0xA1: return 0xA2;
    case 0xA3: return 0xBC;
    case 0xA5: return 0xB4;
    case 0xA8: return 0xB8;
    case 0xAA: return 0xBA;
    case 0xAF: return 0xBF;
    case 0xB2: return 0xB3;
    case 0xBD: return 0xBE;
    default: return c;
    }
}

std::string Trim(const std::string& s)
{
    size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    size_t end = s.find_last_not_of(" \t");
    return s.substr(begin, end - begin + 1);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The test is <=, so text ending in a newline yields one more, empty line, which Parse skips.
    // "a\r\nb" gives "a" and "b".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// A quoted text starting at s[pos] == '"': the text with \\ and \" unescaped (another
// backslash stays as written); pos ends past the closing quote. False when it is not closed.
bool ParseQuoted(const std::string& s, size_t& pos, std::string& out)
{
    out.clear();
    for (++pos; pos < s.size(); ++pos) {
        char c = s[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < s.size() && (s[pos + 1] == '\\' || s[pos + 1] == '"'))
            c = s[++pos];
        out += c;
    }
    return false;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A hexadecimal number of at most maxDigits digits filling the whole text.
bool ParseHexNumber(const std::string& s, size_t maxDigits, DWORD& value)
{
    // The digit limit also prevents overflow: 8 digits just fill a DWORD. "1f" gives 1 * 16 + 15 =
    // 31.
    if (s.empty() || s.size() > maxDigits)
        return false;
    value = 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0)
            return false;
        value = value << 4 | d;
    }
    return true;
}

// Comma-separated bytes of one or two hex digits ("" is no bytes).
bool ParseHexBytes(const std::string& s, std::string& out)
{
    out.clear();
    size_t start = 0;
    while (start <= s.size()) {
        // Without another comma find gives npos, and min turns that into the end of the text.
        // Empty tokens are skipped, so a trailing comma adds no byte.
        size_t end = std::min(s.find(',', start), s.size());
        std::string token = Trim(s.substr(start, end - start));
        DWORD byte;
        if (!token.empty() && !ParseHexNumber(token, 2, byte))
            return false;
        if (!token.empty())
            out += static_cast<char>(byte);
        start = end + 1;
    }
    return true;
}

// Only `s` is folded; `prefix` has to be passed in lower case.
bool StartsWithNoCase(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && RegFoldName(s.substr(0, prefix.size())) == prefix;
}

// The data of a value line ("..." / dword:... / hex(N):... / -), its continuation lines joined.
// Returns false for data that is not understood.
bool ParseData(std::string data, const std::vector<std::string>& lines, size_t& i,
               bool& remove, DWORD& type, std::string& bytes)
{
    remove = false;
    if (data == "-") {
        remove = true;
        return true;
    }
    if (!data.empty() && data[0] == '"') {
        size_t pos = 0;
        if (!ParseQuoted(data, pos, bytes))
            return false;
        // The terminating zero is part of the stored data. WriteValue takes it off again before
        // quoting.
        bytes += '\0';
        type = kRegSz;
        return true;
    }
    if (StartsWithNoCase(data, "dword:")) {
        DWORD value;
        if (!ParseHexNumber(Trim(data.substr(6)), 8, value))
            return false;
        // The number is kept in the machine's byte order, and WriteValue copies it back the same
        // way.
        bytes.assign(reinterpret_cast<const char*>(&value), 4);
        type = kRegDword;
        return true;
    }
    if (!StartsWithNoCase(data, "hex"))
        return false;
    size_t colon = data.find(':');
    if (colon == std::string::npos)
        return false;
    std::string kind = data.substr(3, colon - 3);
    type = kRegBinary;
    // Plain "hex:" leaves `kind` empty and means binary. "hex(7):" gives "(7)", whose inner digits
    // are read as a hexadecimal type; "hex()" is too short and is refused.
    if (!kind.empty()) {
        if (kind.size() < 3 || kind.front() != '(' || kind.back() != ')'
            || !ParseHexNumber(kind.substr(1, kind.size() - 2), 8, type))
            return false;
    }
    std::string hex = data.substr(colon + 1);
    // A trailing backslash pulls in the next line. Advancing the caller's `i` keeps Parse from
    // reading that line again as a value of its own.
    while (!hex.empty() && hex.back() == '\\' && i + 1 < lines.size()) {
        hex.pop_back();
        hex += Trim(lines[++i]);
    }
    return ParseHexBytes(hex, bytes);
}

// The key a section header names: nullptr for another hive or a deleting header (which
// deletes its key at once).
RegKeyNode* OpenSection(const std::string& line, const std::string& hiveName, RegKeyNode& root)
{
    // The last bracket ends the header, so a key name may itself contain ']'.
    size_t close = line.rfind(']');
    if (close == std::string::npos)
        return nullptr;
    std::string path = line.substr(1, close - 1);
    bool remove = !path.empty() && path[0] == '-';
    std::vector<std::string> parts = RegSplitPath(remove ? path.substr(1) : path);
    // With nullptr as the current key, Parse passes over the value lines up to the next header.
    if (parts.empty() || RegFoldName(parts[0]) != RegFoldName(hiveName))
        return nullptr;
    RegKeyNode* key = &root;
    for (size_t n = 1; n < parts.size(); ++n) {
        // Only the last part of a deleting header is erased, together with everything below it.
        // The way there uses FindSubkey, so a missing parent ends the work and is not created. A
        // header that names just the hive deletes nothing.
        if (remove && n + 1 == parts.size()) {
            key->subkeys.erase(RegFoldName(parts[n]));
            return nullptr;
        }
        key = remove ? key->FindSubkey(parts[n]) : &key->Subkey(parts[n]);
        if (!key)
            return nullptr;
    }
    return remove ? nullptr : key;
}

void ParseValueLine(const std::string& line, const std::vector<std::string>& lines, size_t& i,
                    RegKeyNode& key)
{
    std::string name;
    size_t pos = 0;
    // "@" stands for the key's default value, stored under the empty name. The line must not be
    // empty, which Parse makes sure of.
    if (line[0] == '@')
        pos = 1;
    else if (line[0] != '"' || !ParseQuoted(line, pos, name))
        return;
    std::string rest = Trim(line.substr(pos));
    if (rest.empty() || rest[0] != '=')
        return;
    bool remove;
    DWORD type;
    std::string bytes;
    if (!ParseData(Trim(rest.substr(1)), lines, i, remove, type, bytes))
        return;
    // ParseData leaves `type` unset for a deletion, so `remove` has to be tested first.
    if (remove)
        key.DeleteValue(name);
    else
        key.SetValue(name, type, bytes);
}

std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// A string value that a quoted text gives back byte for byte.
bool IsPlainString(const std::string& data)
{
    if (data.empty() || data.back() != '\0')
        return false;
    // The format goes line by line, so a line break inside quotes would split the value, and an
    // inner zero has no quoted form. Such strings are written as hex(1): instead.
    return std::none_of(data.begin(), data.end() - 1,
                        [](char c) { return c == '\0' || c == '\r' || c == '\n'; });
}

void WriteHex(std::string& out, size_t lineStart, const std::string& bytes)
{
    for (size_t n = 0; n < bytes.size(); ++n) {
        char byte[3];
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(bytes[n]));
        out += byte;
        if (n + 1 == bytes.size())
            break;
        out += ',';
        // The break comes after a comma, never after the last byte. lineStart then points at the
        // two leading blanks so that they count: a continuation line takes 25 bytes, as 2 + 25 * 3
        // = 77 is the first length to reach 76.
        if (out.size() - lineStart >= kWrapColumn) {
            out += "\\\r\n  ";
            lineStart = out.size() - 2;
        }
    }
}

void WriteValue(std::string& out, const RegValueEntry& value)
{
    size_t lineStart = out.size();
    out += value.name.empty() ? std::string("@") : Quoted(value.name);
    out += '=';
    // The short forms are used only when they can hold the data exactly. A REG_DWORD of any size
    // but 4 falls through to hex(4): and keeps both its type and its bytes.
    if (value.type == kRegSz && IsPlainString(value.data)) {
        out += Quoted(value.data.substr(0, value.data.size() - 1));
    } else if (value.type == kRegDword && value.data.size() == 4) {
        DWORD number;
        std::copy(value.data.begin(), value.data.end(), reinterpret_cast<char*>(&number));
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", number);
        out += text;
    } else {
        char kind[16] = "hex:";
        if (value.type != kRegBinary)
            std::snprintf(kind, sizeof kind, "hex(%x):", value.type);
        out += kind;
        WriteHex(out, lineStart, value.data);
    }
    out += "\r\n";
}

void WriteKey(std::string& out, const RegKeyNode& key, const std::string& path, bool header)
{
    // Write passes false for a root without values, which leaves out its own section. Subkeys
    // always get a header, so a key without values survives a save and load.
    if (header) {
        out += "[" + path + "]\r\n";
        for (const RegValueEntry& value : key.values)
            WriteValue(out, value);
        out += "\r\n";
    }
    for (const auto& [folded, subkey] : key.subkeys)
        WriteKey(out, *subkey, path + "\\" + subkey->name, true);
}

}  // namespace

std::string RegFoldName(const std::string& cp1251)
{
    std::string out = cp1251;
    for (char& c : out)
        c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> RegSplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = std::min(path.find('\\', start), path.size());
        // Empty parts are dropped: "\A\\B\" gives "A" and "B".
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The pointer leads into the `values` vector, so adding or deleting a value can invalidate it.
RegValueEntry* RegKeyNode::FindValue(const std::string& valueName)
{
    std::string folded = RegFoldName(valueName);
    for (RegValueEntry& value : values)
        if (RegFoldName(value.name) == folded)
            return &value;
    return nullptr;
}

RegKeyNode* RegKeyNode::FindSubkey(const std::string& keyName)
{
    auto it = subkeys.find(RegFoldName(keyName));
    return it == subkeys.end() ? nullptr : it->second.get();
}

RegKeyNode& RegKeyNode::Subkey(const std::string& keyName)
{
    // The map key is the folded name, while `name` keeps the spelling used at creation. The node
    // is held by pointer, so the returned reference stays valid when siblings are added.
    std::unique_ptr<RegKeyNode>& slot = subkeys[RegFoldName(keyName)];
    if (!slot) {
        slot = std::make_unique<RegKeyNode>();
        slot->name = keyName;
    }
    return *slot;
}

void RegKeyNode::SetValue(const std::string& valueName, DWORD type, const std::string& data)
{
    // An existing value is overwritten in place and keeps its position and the spelling of its
    // name.
    RegValueEntry* value = FindValue(valueName);
    if (!value)
        value = &values.emplace_back(RegValueEntry{valueName, 0, {}});
    value->type = type;
    value->data = data;
}

bool RegKeyNode::DeleteValue(const std::string& valueName)
{
    RegValueEntry* value = FindValue(valueName);
    if (!value)
        return false;
    // The pointer's distance from the start of the vector is the index to erase.
    values.erase(values.begin() + (value - values.data()));
    return true;
}

// Merges into `root` without clearing it, and a later line for the same value wins. The REGEDIT4
// line is not checked; it is passed over because no key is open yet.
void RegFile::Parse(const std::string& text, const std::string& hiveName, RegKeyNode& root)
{
    std::vector<std::string> lines = SplitLines(text);
    RegKeyNode* key = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[')
            key = OpenSection(line, hiveName, root);
        else if (key)
            ParseValueLine(line, lines, i, *key);
    }
}

std::string RegFile::Write(const RegKeyNode& root, const std::string& hiveName)
{
    std::string out = "REGEDIT4\r\n\r\n";
    WriteKey(out, root, hiveName, !root.values.empty());
    return out;
}

}  // namespace plat
