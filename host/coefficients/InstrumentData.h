// Instrument data read from a text file of the data folder beside the programs: named sections
// ("[name]" on a line of its own) of numbers separated by blanks; '#' starts a comment.
#pragma once

#include <map>
#include <string>
#include <vector>

class CInstrumentData {
public:
    // The data folder beside the running program, with its trailing separator.
    static std::string DataFolder();

    // false when the file can't be read (the data stays empty).
    bool Load(const std::string& path);
    // The numbers of a section; empty when there is none.
    const std::vector<double>& Values(const std::string& section) const;

private:
    std::map<std::string, std::vector<double>> m_sections;
};
