// The workbook behind the automation objects: the parts of its file, the worksheets' parts in the
// workbook's order, and the cell edits made on them.
#pragma once

#include "platform/sheetxml.h"
#include "platform/zipparts.h"

#include <string>
#include <vector>

namespace plat {

class SpreadsheetBook {
public:
    // The parts of a workbook file and its worksheets, found through the package's relations;
    // false with the reason when the bytes are no workbook.
    bool Read(const std::string& bytes, std::string& error);
    int SheetCount() const { return static_cast<int>(m_sheetParts.size()); }
    // Sets a cell of the worksheet at `sheet` (from 0); false with the reason, nothing changed.
    bool SetCell(int sheet, CellAddress address, const CellValue& value, std::string& error);
    std::string Bytes(std::string& error) const { return m_parts.Write(error); }

    std::string lastError;

private:
    bool FindSheets(std::string& error);

    ZipParts m_parts;
    std::vector<std::string> m_sheetParts;
};

}  // namespace plat
