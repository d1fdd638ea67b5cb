// The frequency-table file (*.tbl) of the table procedure: text in code page 1251 with CR LF
// line ends, the key line (tagSetup.m_szGraphKey[0], "table for zhf" by default) and then
// one frequency in Hz per line, "%15.3f".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace measurement {

struct FrequencyTableRead {
    enum Status { ok, notTable, fileError };
    Status status = ok;
    std::vector<double> values;  // Hz, in file order
};

// The file's bytes for the key (UTF-8) and the frequencies.
std::string FormatFrequencyTable(const std::string& key, const std::vector<double>& values);
// Reads a table from the file's bytes: `notTable` unless the first line is the key exactly
// (letter case counts). Lines that are not a finite number are skipped.
FrequencyTableRead ParseFrequencyTable(const std::string& bytes, const std::string& key);

// Writes the table whole through a temporary file beside `path`; false when it could not.
bool SaveFrequencyTable(const std::string& path, const std::string& key, const std::vector<double>& values);
// A device, a FIFO, a folder or a file far bigger than any table is refused unread (`notTable`);
// a file that cannot be read is a `fileError`.
FrequencyTableRead LoadFrequencyTable(const std::string& path, const std::string& key);

}  // namespace measurement
