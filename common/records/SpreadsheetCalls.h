// The three spreadsheet automation calls of the verification protocol: a worksheet of a workbook
// by its index, a range of a worksheet by its address, and a range's value put.
#pragma once

#include "platform/office.h"

#include <string>

namespace halvorsk {

// The workbook's "Worksheets" item `index` (a 16-bit integer) into `sheet` (empty on failure),
// "Select"ed when `select` is non-zero. The first failing status, else the last.
plat::HRESULT SelectWorksheets(plat::IDispatch* workbook, int index, int select, plat::VARIANT* sheet);
// The sheet's "Range" for the address (at most its first 31 characters) into `range`, the same way.
plat::HRESULT SelectRange(plat::IDispatch* sheet, const std::string& address, int select, plat::VARIANT* range);
// Puts the range's "Value": the text (at most its first 255 characters) when `value` holds a
// string, else the double `value` holds. `result` is not read.
plat::HRESULT SaveRange(plat::IDispatch* range, const std::string& text, const plat::VARIANT* value,
                        plat::VARIANT* result);

}  // namespace halvorsk
