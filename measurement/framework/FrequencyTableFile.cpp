// Reading and writing the frequency-table file.
#include "FrequencyTableFile.h"

#include "platform/archive.h"
#include "platform/files.h"
#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace measurement {

namespace {

// A table of every frequency the instruments can be set to is far smaller; a bigger file is none.
constexpr size_t kMaxTableFile = 4u << 20;

// A line without its CR LF (or LF) end.
std::string_view TrimmedLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::optional<double> Number(std::string_view line)
{
    // Values are written padded to 15 places, and std::from_chars accepts neither leading blanks
    // nor a plus sign, so both are removed first.
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    if (!line.empty() && line.front() == '+')
        line.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // An overflowing number comes back as an error, while "inf" and "nan" parse and are caught by
    // the finite test.
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFrequencyTable(const std::string& key, const std::vector<double>& values)
{
    // The key goes out in code page 1251 and ParseFrequencyTable compares it in that form, so both
    // sides must convert alike.
    std::string bytes = plat::ToCp1251(key) + "\r\n";
    for (double v : values)
        bytes += plat::Format("%15.3f", v) + "\r\n";
    return bytes;
}

FrequencyTableRead ParseFrequencyTable(const std::string& bytes, const std::string& key)
{
    FrequencyTableRead read;
    std::string_view rest(bytes);
    size_t end = rest.find('\n');
    if (bytes.empty() || TrimmedLine(rest.substr(0, end)) != plat::ToCp1251(key)) {
        read.status = FrequencyTableRead::notTable;
        return read;
    }
    // end is the LF closing the line just handled. A last line without an LF is still read, and
    // the empty rest after a final LF is no number and is skipped.
    while (end != std::string_view::npos) {
        rest.remove_prefix(end + 1);
        end = rest.find('\n');
        if (const auto value = Number(TrimmedLine(rest.substr(0, end))))
            read.values.push_back(*value);
    }
    return read;
}

bool SaveFrequencyTable(const std::string& path, const std::string& key, const std::vector<double>& values)
{
    try {
        plat::TempFileBeside file(path);
        file.Write(FormatFrequencyTable(key, values));
        // Reached after the whole text is written; an exception before or in it gives false.
        file.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

FrequencyTableRead LoadFrequencyTable(const std::string& path, const std::string& key)
{
    try {
        return ParseFrequencyTable(plat::ReadRegularFile(path, kMaxTableFile), key);
    } catch (const plat::FileError& error) {
        // notTable makes CFrequencyList::MergeFile show its message; any other cause becomes
        // fileError, which that method passes over silently.
        return {error.cause() == plat::FileError::invalidFile ? FrequencyTableRead::notTable : FrequencyTableRead::fileError, {}};
    }
}

}  // namespace measurement
