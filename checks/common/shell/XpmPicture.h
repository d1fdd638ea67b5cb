// A picture resource written as rows of characters: the rows as XPM text, '.' the ground and
// each further character one of `colours` ("a c #000080").
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

inline std::string XpmPicture(const std::vector<std::string>& rows, const char* ground, std::vector<std::string> colours)
{
    colours.insert(colours.begin(), std::string(". c ") + ground);
    std::string text = "/* XPM */\nstatic const char* picture[] = {\n\"" + std::to_string(rows.front().size()) + " " +
                       std::to_string(rows.size()) + " " + std::to_string(colours.size()) + " 1\",\n";
    for (const std::string& colour : colours)
        text += "\"" + colour + "\",\n";
    for (const std::string& row : rows)
        text += "\"" + row + "\",\n";
    return text + "};\n";
}

template <size_t Rows>
std::string XpmPicture(const char* const (&rows)[Rows], const char* ground, std::vector<std::string> colours)
{
    return XpmPicture(std::vector<std::string>(rows, rows + Rows), ground, std::move(colours));
}

// The rows twice as wide and twice as high, each character a square of four: the large icon
// drawn from the small one.
template <size_t Rows>
std::vector<std::string> DoubledRows(const char* const (&rows)[Rows])
{
    std::vector<std::string> doubled;
    for (const char* row : rows) {
        std::string wide;
        for (const char* c = row; *c; ++c)
            wide += std::string(2, *c);
        doubled.push_back(wide);
        doubled.push_back(wide);
    }
    return doubled;
}
