// Reading and writing the characteristic files, binary and text.
#include "CharacteristicFile.h"

#include "platform/archive.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace measurement {

namespace {

// The first field of a file with a version number is at least this.
constexpr int32_t kFirstVersion = 10;

// Appends exactly one value per call, in the slot's own kind, so that values[k] keeps matching
// settingSlots[k] for CheckTable and ApplySettings.
void ReadSlot(plat::Archive& ar, const SettingSlot& slot, std::vector<SettingValue>& values)
{
    if (std::holds_alternative<double*>(slot.member)) {
        double v = 0.0;
        ar >> v;
        values.push_back(v);
        return;
    }
    int32_t v = 0;
    ar >> v;
    values.push_back(v);
}

void CheckTable(const SettingSlot& slot, const SettingValue& value)
{
    // A table size of 0 or less means no limit. A slot with a table has to be an int slot, since
    // std::get throws on a double.
    if (slot.tableSize <= 0)
        return;
    const int32_t index = std::get<int32_t>(value);
    if (index < 0 || index >= slot.tableSize)
        throw plat::ArchiveError(plat::ArchiveError::badIndex, "setting outside its table");
}

void WriteGraph(plat::Archive& ar, const GraphBlock& g, bool trailer)
{
    // Checked before anything of the block is written, because the count goes out as an int16_t:
    // 32768 points would wrap to a negative count, which ReadGraph refuses.
    if (g.points.size() > kMaxBlockPoints)
        throw plat::ArchiveError(plat::ArchiveError::badIndex, "too many points for a graph block");
    ar << g.scaleX << g.scaleY << g.maxX << g.minX << g.maxY << g.minY << int16_t(g.points.size());
    for (const auto& [x, y] : g.points)
        ar << x << y;
    // The caller's flag decides here, not g.hasTrailer, so a graph read from a file without the
    // trailer gets one with its current member values when the written version has it.
    if (trailer)
        ar << g.peregruz << g.indikator << g.predel << g.colorPeregruz << g.colorIndikator << g.color;
}

// Mirrors WriteGraph field by field; a change to the order or width of a field in one has to be
// made in the other too.
GraphBlock ReadGraph(plat::Archive& ar, bool trailer)
{
    GraphBlock g;
    int16_t n = 0;
    ar >> g.scaleX >> g.scaleY >> g.maxX >> g.minX >> g.maxY >> g.minY >> n;
    // Has to come before the resize: -1 cast to size_t would ask for a gigantic vector. The type
    // caps the other end at 32767 points.
    if (n < 0)
        throw plat::ArchiveError(plat::ArchiveError::badIndex, "negative point count");
    g.points.resize(size_t(n));
    for (auto& [x, y] : g.points)
        ar >> x >> y;
    g.hasTrailer = trailer;
    if (trailer)
        ar >> g.peregruz >> g.indikator >> g.predel >> g.colorPeregruz >> g.colorIndikator >> g.color;
    return g;
}

// A line without its CR LF (or LF) end.
std::string_view TrimmedLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The number at the start of the text, as atof reads it: 0 when there is none.
double LeadingDouble(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text after the number is no error, so "1.100Peregruz" gives 1.1. No digits, or a value out
    // of range, gives 0.
    return error == std::errc() ? value : 0.0;
}

// As atoi and atol read it: the whole number at the start, 0 when none or out of range.
long LeadingLong(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

// The order matters: FormatCharacteristicText compares keys with zatuch to tell the six limit and
// colour keys before it from the display settings. A new key has to go on the proper side.
enum class Key {
    peregruz, indikator, predel, colorPeregruz, colorIndikator, color, zatuch, nx, ny,
    maxX, minX, maxY, minY, r1, r2, ugen
};

struct KeyLine {
    Key key;
    const char* name;
};

// In the order the key lines are written.
constexpr KeyLine kKeys[] = {
    {Key::peregruz, "Peregruz"}, {Key::indikator, "Indikator"}, {Key::predel, "Predel"},
    {Key::colorPeregruz, "ColorPeregruz"}, {Key::colorIndikator, "ColorIndikator"}, {Key::color, "Color"},
    {Key::zatuch, "Zatuch"}, {Key::nx, "Nx"}, {Key::ny, "Ny"}, {Key::maxX, "max X"}, {Key::minX, "min X"},
    {Key::maxY, "max Y"}, {Key::minY, "min Y"}, {Key::r1, "R1"}, {Key::r2, "R2"}, {Key::ugen, "Ugen"},
};

// The key a line names: the longest key found in it, so that "ColorPeregruz" is neither
// "Color" nor "Peregruz".
const KeyLine* FindKey(std::string_view line)
{
    const KeyLine* found = nullptr;
    // "ColorPeregruz" contains Color (5 letters), Peregruz (8) and ColorPeregruz (13), so the last
    // one wins whatever the table order. The search is case-sensitive and accepts the name
    // anywhere in the line.
    for (const KeyLine& k : kKeys)
        if (line.find(k.name) != std::string_view::npos
            && (!found || std::string_view(k.name).size() > std::string_view(found->name).size()))
            found = &k;
    return found;
}

void ApplyKeyLine(CharacteristicText& t, Key key, std::string_view line)
{
    // The value stands before the key name on the line, so both readings start at the line's
    // beginning; the case then takes the one that fits its member.
    const double d = LeadingDouble(line);
    const auto i = int32_t(LeadingLong(line));
    switch (key) {
    case Key::peregruz: t.peregruz = d; break;
    case Key::indikator: t.indikator = d; break;
    case Key::predel: t.predel = d; break;
    case Key::colorPeregruz: t.colorPeregruz = i; break;
    case Key::colorIndikator: t.colorIndikator = i; break;
    case Key::color: t.color = i; break;
    case Key::zatuch: t.zatuch = i; break;
    case Key::nx: t.nx = LeadingLong(line); break;
    case Key::ny: t.ny = LeadingLong(line); break;
    // A repeated line overwrites maxX, while xBounds keeps each occurrence in file order, mixed
    // with the "min X" ones.
    case Key::maxX: t.maxX = d, t.xBounds.emplace_back(true, d); break;
    case Key::minX: t.minX = d, t.xBounds.emplace_back(false, d); break;
    case Key::maxY: t.maxY = d; break;
    case Key::minY: t.minY = d; break;
    case Key::r1: t.r1 = d; break;
    case Key::r2: t.r2 = d; break;
    case Key::ugen: t.ugen = d; break;
    }
}

// The text put before the key name on its line. The widths are minimums: predel's default -9999
// comes out as "-9999.00000", 11 characters in a field of 10. ApplyKeyLine skips the padding when
// reading it back.
std::string KeyValue(const CharacteristicText& t, Key key)
{
    switch (key) {
    case Key::peregruz: return plat::Format("%10.3f", t.peregruz);
    case Key::indikator: return plat::Format("%10.3f", t.indikator);
    case Key::predel: return plat::Format("%10.5f", t.predel);
    case Key::colorPeregruz: return plat::Format("%12d", t.colorPeregruz);
    case Key::colorIndikator: return plat::Format("%12d", t.colorIndikator);
    case Key::color: return plat::Format("%12d", t.color);
    // An unset optional is written as 0, so after a save and a reload it is set to 0 and no longer
    // empty.
    case Key::zatuch: return plat::Format("%2d", t.zatuch.value_or(0));
    case Key::nx: return plat::Format("%2ld", t.nx.value_or(0));
    case Key::ny: return plat::Format("%2ld", t.ny.value_or(0));
    case Key::maxX: return plat::Format("%10.3f", t.maxX.value_or(0.0));
    case Key::minX: return plat::Format("%10.3f", t.minX.value_or(0.0));
    case Key::maxY: return plat::Format("%10.3f", t.maxY.value_or(0.0));
    case Key::minY: return plat::Format("%10.3f", t.minY.value_or(0.0));
    case Key::r1: return plat::Format("%10.3f", t.r1.value_or(0.0));
    case Key::r2: return plat::Format("%10.3f", t.r2.value_or(0.0));
    case Key::ugen: return plat::Format("%10.3f", t.ugen.value_or(0.0));
    }
    return {};
}

bool HasTrailer(const CharacteristicFormat& format, int32_t version)
{
    // Without this test a file of version 0 would equal a trailerVersion of 0 and seem to have the
    // trailer.
    if (format.trailerVersion == 0)
        return false;
    // With trailerVersion 12, a version 13 file has the trailer only if trailerInLaterVersions is
    // set; a version 12 file has it either way.
    return format.trailerInLaterVersions ? version >= format.trailerVersion : version == format.trailerVersion;
}

bool HasLevelUnit(const CharacteristicFormat& format, int32_t version)
{
    return format.unitVersion != 0 && version >= format.unitVersion;
}

}  // namespace

std::vector<SettingValue> CollectSettings(const SettingSlots& settingSlots)
{
    std::vector<SettingValue> values;
    for (const SettingSlot& slot : settingSlots) {
        // The values are copied out through the dialog's pointers, an int as int32_t, which is the
        // kind WriteCharacteristic asks for.
        if (const auto* d = std::get_if<double*>(&slot.member))
            values.push_back(**d);
        else
            values.push_back(int32_t(*std::get<int*>(slot.member)));
    }
    return values;
}

void ApplySettings(const SettingSlots& settingSlots, const std::vector<SettingValue>& values)
{
    // Stops at the shorter list, leaving the remaining members alone. A value of the wrong kind
    // throws after earlier members were already set, so the values should come from the same
    // slots.
    for (size_t k = 0; k < settingSlots.size() && k < values.size(); ++k) {
        if (const auto* d = std::get_if<double*>(&settingSlots[k].member))
            **d = std::get<double>(values[k]);
        else
            *std::get<int*>(settingSlots[k].member) = std::get<int32_t>(values[k]);
    }
}

std::vector<uint8_t> WriteCharacteristic(const CharacteristicFormat& format, const SettingSlots& settingSlots,
                                         const Characteristic& data)
{
    plat::Archive ar;
    // A version written here has to be at least kFirstVersion, or ReadCharacteristic takes it for
    // the first setting.
    if (format.version != 0)
        ar << format.version;
    // The slots set the number and kind of the fields. at() throws when data holds fewer settings
    // than there are slots, and std::get throws when a kind differs.
    for (size_t k = 0; k < settingSlots.size(); ++k) {
        if (std::holds_alternative<double*>(settingSlots[k].member))
            ar << std::get<double>(data.settings.at(k));
        else
            ar << std::get<int32_t>(data.settings.at(k));
    }
    if (format.has3dBByte)
        ar << uint8_t(data.b3dBFromMax ? 1 : 0);
    const bool trailer = HasTrailer(format, format.version);
    // Writes as many graphs as data holds, with no count in the file. The reader relies on
    // format.graphCount, so the two have to agree.
    for (const GraphBlock& g : data.graphs)
        WriteGraph(ar, g, trailer);
    if (HasLevelUnit(format, format.version))
        ar << data.levelUnit.value_or(0);
    return ar.Bytes();
}

Characteristic ReadCharacteristic(const CharacteristicFormat& format, const SettingSlots& settingSlots,
                                  const std::vector<uint8_t>& bytes)
{
    plat::Archive ar(bytes);
    Characteristic c;
    size_t first = 0;
    if (format.version != 0 && !settingSlots.empty()) {
        int32_t v = 0;
        ar >> v;
        // A first field of 12 is the version; a first field of 3 is setting 0, the version stays 0
        // and the slot loop goes on from slot 1.
        if (v >= kFirstVersion) {
            c.version = v;
        } else {
            c.settings.push_back(v);  // the oldest files: the first setting, an int
            first = 1;
        }
    }
    for (size_t k = first; k < settingSlots.size(); ++k)
        ReadSlot(ar, settingSlots[k], c.settings);
    // Runs once all slots are read, so settings has an entry for each k, including a first setting
    // taken from the version's place.
    for (size_t k = 0; k < settingSlots.size(); ++k)
        CheckTable(settingSlots[k], c.settings[k]);
    if (format.has3dBByte) {
        uint8_t b3dB = 0;
        ar >> b3dB;
        // Any nonzero byte becomes 1. In a format without the byte the member keeps its default of
        // 1.
        c.b3dBFromMax = b3dB ? 1 : 0;
    }
    // Goes by the version found in the file, not the one the format writes, so older files are
    // read in their own layout.
    const bool trailer = HasTrailer(format, c.version);
    for (int k = 0; k < format.graphCount; ++k)
        c.graphs.push_back(ReadGraph(ar, trailer));
    if (HasLevelUnit(format, c.version)) {
        int32_t unit = 0;
        ar >> unit;
        c.levelUnit = unit;
    }
    return c;
}

std::string FormatCharacteristicText(const std::string& key, const std::string& extension,
                                     const CharacteristicText& text, bool limits, const char* pointFormat)
{
    std::string out = key + "\r\n" + extension + "\r\n";
    // With the default format the point (1.5, 0.25) becomes "     1.500  :     0.250". The colon
    // is what marks a point line for the parser.
    for (const auto& [x, y] : text.points)
        out += plat::Format(pointFormat, x) + "  :" + plat::Format(pointFormat, y) + "\r\n";
    for (const KeyLine& k : kKeys)
        if (limits || k.key >= Key::zatuch)
            out += KeyValue(text, k.key) + k.name + "\r\n";
    // Converted once at the end, so everything joined before is still UTF-8.
    return plat::ToCp1251(out);
}

std::optional<CharacteristicText> ParseCharacteristicText(const std::string& bytes, const std::string& key)
{
    std::string_view rest(bytes);
    size_t end = rest.find('\n');
    // The key is converted to CP1251 before comparing, as the file's bytes are in that encoding.
    // An empty file gives nothing.
    if (bytes.empty() || TrimmedLine(rest.substr(0, end)) != plat::ToCp1251(key))
        return std::nullopt;
    CharacteristicText text;
    while (end != std::string_view::npos) {
        rest.remove_prefix(end + 1);
        end = rest.find('\n');
        const std::string_view line = TrimmedLine(rest.substr(0, end));
        // The colon is tested before the keys, so a line with both counts as a point. Lines with
        // neither, such as a plain extension or the empty rest after the last line end, are
        // skipped.
        if (const size_t colon = line.rfind(':'); colon != std::string_view::npos)
            text.points.emplace_back(LeadingDouble(line.substr(0, colon)), LeadingDouble(line.substr(colon + 1)));
        else if (const KeyLine* k = FindKey(line))
            ApplyKeyLine(text, k->key, line);
    }
    return text;
}

int SaveCharacteristicBytes(const std::string& path, const std::string& bytes)
{
    try {
        plat::TempFileBeside file(path);
        file.Write(bytes);
        file.Commit();
        return 0;
    } catch (const plat::FileError& e) {
        // FileError::none would reach the caller as 0, meaning success, so it is replaced by
        // genericException. Other exception types pass through to the caller.
        return e.cause() == plat::FileError::none ? plat::FileError::genericException : e.cause();
    }
}

std::optional<std::string> LoadCharacteristicBytes(const std::string& path)
{
    try {
        return plat::ReadRegularFile(path, 64u << 20);
    } catch (const std::exception&) {
        // Whatever standard exception the read throws ends as an empty result, so the caller can't
        // tell a missing file from an unreadable one.
        return std::nullopt;
    }
}

}  // namespace measurement
