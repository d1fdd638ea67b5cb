// What a check page holds for the check dispatcher: its cells of the protocol table. The first
// m_nCells of m_strCell are the page's, filled before the sheet runs and read back after OK;
// a page with no cells (the connection scheme) takes none and shifts nothing.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

struct CCheckCells {
    explicit CCheckCells(int nCells, int capacity = 100) : m_nCells(nCells), m_strCell(size_t(capacity)) {}
    virtual ~CCheckCells() = default;

    // Before the dispatcher takes the cells back after OK, also from a page never shown.
    virtual void CellsTakenBack() {}

    int m_nCells;
    std::vector<std::string> m_strCell;
    // Further arrays a page keeps beside its cells, each filled from protocol types of its own
    // (the dispatch row says which).
    std::vector<std::vector<std::string>> m_strArrays;
};

// A cell's text read as a number, as the pages read frequencies, levels and results from their
// cells: the leading number of the text, 0 where it starts with none (a placeholder "T…").
inline double CellNumber(const std::string& text) { return std::atof(text.c_str()); }

// A cell holding a measured value: neither the protocol's placeholder ("T…") nor text that
// reads as no number; `value` is that number.
inline bool MeasuredValue(const std::string& text, double& value)
{
    if (!text.empty() && text.front() == 'T')
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str();
}
