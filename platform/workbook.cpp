// The workbook's automation objects. A worksheet and a range keep the book they came from alive
// and reach it only through its edits.
#include "platform/office.h"

#include "platform/files.h"
#include "platform/archive.h"
#include "platform/spreadsheetbook.h"

namespace plat {

namespace {

// Automation calls are resolved by name, one object per step: the workbook answers "Worksheets"
// with a sheet, the sheet answers "Range" with a cell, and putting that cell's "Value" edits the
// book. They all share one SpreadsheetBook, so an edit made through a range shows up in the
// workbook's next Bytes or SaveAs. Names a class doesn't handle fall through to the IDispatch
// defaults, which report DISP_E_MEMBERNOTFOUND. Reasons for a bad index, a bad address or a
// refused edit go to the book's lastError, while opening and saving report through their own error
// argument.
constexpr size_t kMaxWorkbookFile = 64u << 20;

class CellRange : public SpreadsheetObject {
public:
    CellRange(std::shared_ptr<SpreadsheetBook> book, int sheet, CellAddress address)
        : m_book(std::move(book)), m_sheet(sheet), m_address(address) {}

    HRESULT PutProperty(const std::string& name, const VARIANT& value) override
    {
        if (name != "Value")
            return IDispatch::PutProperty(name, value);
        // Only text and doubles are accepted. An integer variant such as VT_I2 is a type mismatch
        // and leaves the cell as it was.
        CellValue cell;
        if (value.vt == VT_BSTR)
            cell = CellValue{true, value.bstrVal, 0};
        else if (value.vt == VT_R8)
            cell = CellValue{false, {}, value.dblVal};
        else
            return DISP_E_TYPEMISMATCH;
        return m_book->SetCell(m_sheet, m_address, cell, m_book->lastError) ? S_OK : E_FAIL;
    }

private:
    std::shared_ptr<SpreadsheetBook> m_book;
    int m_sheet;
    CellAddress m_address;
};

class Worksheet : public SpreadsheetObject {
public:
    Worksheet(std::shared_ptr<SpreadsheetBook> book, int sheet) : m_book(std::move(book)), m_sheet(sheet) {}

    HRESULT GetProperty(const std::string& name, const VARIANT& argument, VARIANT* result) override
    {
        if (name != "Range")
            return IDispatch::GetProperty(name, argument, result);
        if (argument.vt != VT_BSTR)
            return DISP_E_TYPEMISMATCH;
        std::optional<CellAddress> address = ParseCellAddress(argument.bstrVal);
        if (!address) {
            m_book->lastError = "неверный адрес ячейки \"" + argument.bstrVal + "\"";
            return DISP_E_BADINDEX;
        }
        result->vt = VT_DISPATCH;
        // The range stores the position, not the contents, so creating it doesn't touch the cell.
        result->pdispVal = std::make_shared<CellRange>(m_book, m_sheet, *address);
        return S_OK;
    }

private:
    std::shared_ptr<SpreadsheetBook> m_book;
    int m_sheet;
};

}  // namespace

HRESULT IDispatch::GetProperty(const std::string&, const VARIANT&, VARIANT*) { return DISP_E_MEMBERNOTFOUND; }
HRESULT IDispatch::PutProperty(const std::string&, const VARIANT&) { return DISP_E_MEMBERNOTFOUND; }
HRESULT IDispatch::Invoke(const std::string&) { return DISP_E_MEMBERNOTFOUND; }

// Sole ownership becomes shared here, so that GetProperty can hand the same book to each
// worksheet.
Workbook::Workbook(std::unique_ptr<SpreadsheetBook> book) : m_book(std::move(book)) {}
Workbook::~Workbook() = default;

std::shared_ptr<Workbook> Workbook::Open(const std::string& path, std::string& error)
{
    try {
        return FromBytes(ReadRegularFile(path, kMaxWorkbookFile), error);
    } catch (const FileError&) {
        error = "файл " + path + " не читается";
        return nullptr;
    }
}

std::shared_ptr<Workbook> Workbook::FromBytes(const std::string& bytes, std::string& error)
{
    auto book = std::make_unique<SpreadsheetBook>();
    if (!book->Read(bytes, error))
        return nullptr;
    return std::shared_ptr<Workbook>(new Workbook(std::move(book)));
}

HRESULT Workbook::GetProperty(const std::string& name, const VARIANT& argument, VARIANT* result)
{
    if (name != "Worksheets")
        return IDispatch::GetProperty(name, argument, result);
    if (argument.vt != VT_I2)
        return DISP_E_TYPEMISMATCH;
    // Sheets count from 1 for the caller and from 0 inside: with three sheets, 3 becomes index 2,
    // while 0 and 4 are refused.
    if (argument.iVal < 1 || argument.iVal > SheetCount()) {
        m_book->lastError = "нет листа " + std::to_string(argument.iVal);
        return DISP_E_BADINDEX;
    }
    result->vt = VT_DISPATCH;
    result->pdispVal = std::make_shared<Worksheet>(m_book, argument.iVal - 1);
    return S_OK;
}

HRESULT SpreadsheetObject::Invoke(const std::string& method)
{
    // No selection is kept, so "Select" succeeds without doing anything.
    return method == "Select" ? S_OK : IDispatch::Invoke(method);
}

int Workbook::SheetCount() const { return m_book->SheetCount(); }

std::string Workbook::Bytes(std::string& error) const { return m_book->Bytes(error); }

bool Workbook::SaveAs(const std::string& path, std::string& error) const
{
    // The bytes are built before the temporary file is created, so a failed build never gets as
    // far as the disk. Empty bytes mean failure, with the reason already in error.
    const std::string bytes = Bytes(error);
    if (bytes.empty())
        return false;
    try {
        TempFileBeside file(path);
        file.Write(bytes);
        // Commit comes last: a FileError thrown by the write skips it.
        file.Commit();
        return true;
    } catch (const FileError&) {
        error = "файл " + path + " не записан";
        return false;
    }
}

// The reference points into the shared book, so a later failure changes the text a caller still
// holds; copy it to keep it.
const std::string& Workbook::LastError() const { return m_book->lastError; }

}  // namespace plat
