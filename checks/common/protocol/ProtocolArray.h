// One array of the check protocol: its cell texts (UTF-8 here, code page 1251 in the file)
// and the number of cells in use, which every loop over the cells runs to.
#pragma once

#include <string>
#include <vector>

struct ProtocolArray {
    std::vector<std::string> cells;
    int nCells = 0;

    // n fresh cells, each the default text formatted with its position + 1 ("T1" .. "Tn").
    void InitCells(int n, const std::string& defaultText = "T%d");

    bool operator==(const ProtocolArray&) const = default;
};
