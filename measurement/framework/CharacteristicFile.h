// The characteristic files of the measurement dialogs. The binary form: a version number (or,
// in the oldest files, none: a first field below 10 is already the first setting), the
// dialog's settings block as slots of int32 and double in file order, the 3 dB byte (in the
// formats that have it), one block per graph (scales, ranges, the kept points) and, from the
// version that has it, each graph's trailer of limit lines and colours. The text form: the key line, the extension, one
// "x : y" line per point of the first graph and the graph's display settings as key lines.
// Reading goes into a scratch copy that the dialog applies only when the whole file was good.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace measurement {

// A setting of the block: the dialog's member, and for an index the size of its table.
struct SettingSlot {
    std::variant<int*, double*> member;
    int tableSize = 0;  // > 0: the value must lie in 0 .. tableSize - 1
};
using SettingSlots = std::vector<SettingSlot>;
using SettingValue = std::variant<int32_t, double>;

// The values of the slots, and the slots set from values (of the slots' own kinds).
std::vector<SettingValue> CollectSettings(const SettingSlots& settingSlots);
void ApplySettings(const SettingSlots& settingSlots, const std::vector<SettingValue>& values);

// One graph of the file.
struct GraphBlock {
    int16_t scaleX = 0, scaleY = 0;
    double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
    std::vector<std::pair<double, double>> points;  // x, the value as given to the graph
    bool hasTrailer = false;
    double peregruz = 0.0, indikator = 0.0, predel = 0.0;
    int32_t colorPeregruz = 0, colorIndikator = 0, color = 0;
};

// What a plug-in's binary file holds: the version it writes (0: the form without one), the
// version from which graphs carry the trailer (0: never) and the number of graphs.
struct CharacteristicFormat {
    int32_t version = 0;
    int32_t trailerVersion = 0;
    int graphCount = 1;
    bool has3dBByte = true;  // the 3 dB flag's byte between the settings and the graphs
    bool trailerInLaterVersions = false;  // every version from trailerVersion on has the trailer
    int32_t unitVersion = 0;  // from this version on the level unit follows the graphs (0: never)
};

struct Characteristic {
    int32_t version = 0;  // as read: 0 for a file without a version number
    std::vector<SettingValue> settings;
    uint8_t b3dBFromMax = 1;
    std::vector<GraphBlock> graphs;
    std::optional<int32_t> levelUnit;  // in the versions that carry it
};

// The most points a graph block can hold.
inline constexpr size_t kMaxBlockPoints = 32767;

// The bytes of the file; plat::ArchiveError(badIndex) for a graph beyond kMaxBlockPoints.
std::vector<uint8_t> WriteCharacteristic(const CharacteristicFormat& format, const SettingSlots& settingSlots,
                                         const Characteristic& data);
// Reads the whole file against the slots' kinds and tables; plat::ArchiveError when it ends
// early (endOfFile), or a count is negative or an index lies outside its table (badIndex).
Characteristic ReadCharacteristic(const CharacteristicFormat& format, const SettingSlots& settingSlots,
                                  const std::vector<uint8_t>& bytes);

// The text form: the first graph's points as shown, its limits and colours, the view flag,
// its scales and ranges and the conversion parameters. On reading, the limits and colours
// start at their defaults; the rest is set only by a line of its key.
struct CharacteristicText {
    std::vector<std::pair<double, double>> points;
    double peregruz = 1.1, indikator = 0.03, predel = -9999.0;
    int32_t color = 0xFF0000, colorPeregruz = 0x0000FF, colorIndikator = 0x00FF00;
    std::optional<int32_t> zatuch;
    std::optional<long> nx, ny;
    std::optional<double> maxX, minX, maxY, minY, r1, r2, ugen;
    // The "max X" (true) and "min X" (false) lines as the file gives them, in its order.
    std::vector<std::pair<bool, double>> xBounds;
};

// The file's bytes: CP1251 with CR LF, the key (UTF-8) and the extension on the first lines;
// without `limits` the limit and colour lines are left out; `pointFormat` formats both numbers
// of a point line.
std::string FormatCharacteristicText(const std::string& key, const std::string& extension,
                                     const CharacteristicText& text, bool limits = true,
                                     const char* pointFormat = "%10.3f");
// Nothing when the first line is not the key exactly.
std::optional<CharacteristicText> ParseCharacteristicText(const std::string& bytes, const std::string& key);

// Writes the bytes whole through a temporary file beside `path`; 0, or the file error's cause
// (plat::FileError numbering) when it could not.
int SaveCharacteristicBytes(const std::string& path, const std::string& bytes);
// The file's bytes; nothing when it cannot be read.
std::optional<std::string> LoadCharacteristicBytes(const std::string& path);

}  // namespace measurement
