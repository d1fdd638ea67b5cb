// A worksheet of an Office Open XML workbook edited as text: one cell's value set in place, every
// other byte of the sheet kept as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// A cell by its column and row, both counted from 1 ("D9" is column 4, row 9).
struct CellAddress {
    int column = 0;
    int row = 0;
    bool operator==(const CellAddress&) const = default;
};

// "D9" or "$D$9" within the sheet's 16384 columns and 1048576 rows; nothing for anything else
// (ranges of several cells included).
std::optional<CellAddress> ParseCellAddress(std::string_view a1);
std::string CellName(CellAddress address);

// A text written as an inline string, or a number.
struct CellValue {
    bool isText = false;
    std::string text;
    double number = 0;
};

// Sets the cell in the sheet's XML: an existing cell is replaced (its style kept), a missing one
// inserted in its row in column order, a missing row inserted in row order. False with the
// reason in `error`, and the text unchanged, when the XML is no readable worksheet or the number
// is not finite.
bool SetSheetCell(std::string& sheetXml, CellAddress address, const CellValue& value, std::string& error);

}  // namespace plat
