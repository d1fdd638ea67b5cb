// A fresh protocol array.
#include "ProtocolArray.h"

#include "platform/text.h"

// Replaces any earlier cells; with n = 3 the default "T%d" gives T1, T2, T3.
void ProtocolArray::InitCells(int n, const std::string& defaultText)
{
    nCells = n;
    cells.clear();
    cells.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        cells.push_back(plat::Format(defaultText.c_str(), i + 1));
}
