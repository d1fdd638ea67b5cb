// The header of the АКА receivers' protocols, for the tests that run the second line's bodies
// with another family's data: the command count in cell 0 ("16" or "32"), the band's edges in
// cells 1 and 2 in kHz.
#pragma once

#include "HeaderMap.h"

namespace secondlinetest {

inline CHeaderMap AkaHeaderMap()
{
    using Unit = CHeaderCell::Unit;
    return {.cells = {{CHeaderField::commandCount, {.nCell = 0, .unit = Unit::number, .nMin = 0, .nMax = 32}},
                      {CHeaderField::bandLower, {.nCell = 1, .unit = Unit::khz}},
                      {CHeaderField::bandUpper, {.nCell = 2, .unit = Unit::khz}}}};
}

}  // namespace secondlinetest
