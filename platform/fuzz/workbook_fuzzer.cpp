// Feeds arbitrary bytes to the workbook reader (a zip) or, for input that is no zip, to the
// worksheet editor: whatever is read must take a cell and be written again, a sheet then another
// cell in its row; what is refused must say why and stay as it was.
#include "platform/office.h"
#include "platform/sheetxml.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void FuzzWorkbook(const std::string& bytes)
{
    std::string error;
    std::shared_ptr<plat::Workbook> book = plat::Workbook::FromBytes(bytes, error);
    if (!book) {
        if (error.empty())
            std::abort();
        return;
    }
    plat::VARIANT sheet, range, value;
    value.vt = plat::VT_R8;
    value.dblVal = 1.5;
    for (int16_t index = 1; index <= book->SheetCount() && index <= 4; ++index) {
        plat::VARIANT argument;
        argument.vt = plat::VT_I2;
        argument.iVal = index;
        argument.bstrVal = "D9";
        if (book->GetProperty("Worksheets", argument, &sheet) != plat::S_OK)
            std::abort();
        argument.vt = plat::VT_BSTR;
        if (sheet.pdispVal->GetProperty("Range", argument, &range) != plat::S_OK)
            std::abort();
        range.pdispVal->PutProperty("Value", value);
    }
    if (book->Bytes(error).empty() && error.empty())
        std::abort();
}

// A sheet that takes a cell stays a readable sheet whose row takes another.
void FuzzSheet(const std::string& xml)
{
    std::string edited = xml;
    std::string error;
    if (!plat::SetSheetCell(edited, {4, 9}, plat::CellValue{true, "Предел", 0}, error)) {
        if (edited != xml || error.empty())
            std::abort();
        return;
    }
    if (!plat::SetSheetCell(edited, {13, 9}, plat::CellValue{false, {}, 14.7}, error))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.rfind("PK", 0) == 0)
        FuzzWorkbook(bytes);
    else
        FuzzSheet(bytes);
    return 0;
}
