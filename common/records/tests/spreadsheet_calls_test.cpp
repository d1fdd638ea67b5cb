// The verification protocol's calls on a real workbook file: sheets by the workbook's order,
// cells by address, values as text or number, saved whole, every other part as it was.
#include "BuildTree.h"
#include "SpreadsheetCalls.h"
#include "platform/files.h"
#include "platform/zipparts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace halvorsk;

// Drives the spreadsheet calls on a real four-sheet workbook and checks the resulting XML. A value
// travels from workbook to sheet to range to cell, and each step hands its object on in a VARIANT
// whose pdispVal feeds the next. The type of the value decides where the content comes from:
// VT_BSTR takes the separate text argument, VT_R8 the number in the variant. Results are read back
// by unpacking the saved bytes, not by asking the workbook, so the checks cover what really lands
// in the file.
plat::VARIANT TextValue()
{
    plat::VARIANT value;
    value.vt = plat::VT_BSTR;
    return value;
}

plat::VARIANT NumberValue(double number)
{
    plat::VARIANT value;
    value.vt = plat::VT_R8;
    value.dblVal = number;
    return value;
}

// An unreadable archive is recorded with its reason, but the test goes on with whatever was read.
plat::ZipParts PartsOf(const std::string& bytes)
{
    plat::ZipParts parts;
    std::string error;
    EXPECT_TRUE(parts.Read(bytes, error)) << error;
    return parts;
}

class Spreadsheet : public testing::Test {
protected:
    // Every test starts from a newly opened workbook, so edits do not carry over. The fatal
    // assertion keeps a test body from running with a null m_book.
    void SetUp() override
    {
        std::string error;
        m_book = plat::Workbook::Open(zemiltest::InBuildTree(FOUR_SHEET_WORKBOOK), error);
        ASSERT_TRUE(m_book) << error;
    }
    // Puts a value into a cell of a sheet the way the protocol does.
    plat::HRESULT Put(int sheetIndex, const std::string& address, const std::string& text, const plat::VARIANT& value)
    {
        // These hold the sheet and the range while raw pointers to them are in use, so they must
        // outlive the calls below. The first failing status is returned and the later steps are
        // skipped.
        plat::VARIANT sheet, range, unused;
        plat::HRESULT result = SelectWorksheets(m_book.get(), sheetIndex, 1, &sheet);
        if (plat::FAILED(result))
            return result;
        result = SelectRange(sheet.pdispVal.get(), address, 1, &range);
        return plat::FAILED(result) ? result : SaveRange(range.pdispVal.get(), text, &value, &unused);
    }

    std::shared_ptr<plat::Workbook> m_book;
};

TEST_F(Spreadsheet, ValuesLandInTheSheetsOfTheWorkbooksOrderAndNothingElseChanges)
{
    ASSERT_EQ(m_book->SheetCount(), 4);
    // Sheets are counted from 1 in the workbook's order, which differs from the part names: sheet
    // 1 is stored in sheet4.xml and sheet 4 in sheet1.xml.
    EXPECT_EQ(Put(1, "C1", "12", TextValue()), plat::S_OK);
    EXPECT_EQ(Put(1, "M1", "17.12.26", TextValue()), plat::S_OK);
    EXPECT_EQ(Put(4, "D9", "", NumberValue(14.7)), plat::S_OK);
    // The dollar signs of an absolute address are accepted, and this is the same cell as D33.
    EXPECT_EQ(Put(4, "$D$33", "", NumberValue(0.00098)), plat::S_OK);

    const std::string saved = (std::filesystem::temp_directory_path() / "протокол.xlsx").string();
    std::string error;
    ASSERT_TRUE(m_book->SaveAs(saved, error)) << error;
    const plat::ZipParts before = PartsOf(plat::ReadRegularFile(zemiltest::InBuildTree(FOUR_SHEET_WORKBOOK), 1 << 20));
    const plat::ZipParts after = PartsOf(plat::ReadRegularFile(saved, 1 << 20));
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(after.Parts().size(), before.Parts().size());
    for (size_t i = 0; i < before.Parts().size(); ++i) {
        const plat::ZipPart& part = after.Parts()[i];
        EXPECT_EQ(part.name, before.Parts()[i].name);
        // Only the two edited sheets may differ; the rest must match byte for byte and in the same
        // order.
        if (part.name != "xl/worksheets/sheet1.xml" && part.name != "xl/worksheets/sheet4.xml") {
            EXPECT_EQ(part.data, before.Parts()[i].data) << part.name;
        }
    }
    const std::string& title = after.Find("xl/worksheets/sheet4.xml")->data;
    // Text is written inside the cell, so the shared string table needs no change, and "12" stays
    // text instead of becoming a number.
    EXPECT_NE(title.find(R"(<c r="C1" t="inlineStr"><is><t xml:space="preserve">12</t></is></c>)"), std::string::npos);
    EXPECT_NE(title.find(R"(<c r="L1" t="inlineStr"><is><t>от</t></is></c><c r="M1" t="inlineStr">)"), std::string::npos);
    const std::string& points = after.Find("xl/worksheets/sheet1.xml")->data;
    // D9 keeps its style, and the formula beside it stays without a stored result, so a reader has
    // to calculate it from the new value.
    EXPECT_NE(points.find(R"(<c r="D9" s="1"><v>14.7</v></c><c r="E9"><f>D9/B9</f></c>)"), std::string::npos);
    // Row 33 is added after the existing rows.
    EXPECT_NE(points.find(R"(<row r="33"><c r="D33"><v>0.00098</v></c></row></sheetData>)"), std::string::npos);
}

TEST_F(Spreadsheet, TextsAndAddressesAreCutAsAutomationCutsThem)
{
    EXPECT_EQ(Put(2, "B2", std::string(300, 'x'), TextValue()), plat::S_OK);
    std::string cyrillic, longCyrillic;
    // The first 255 letters go to one string and the other 45 to the second, so the first is
    // exactly what should survive. It takes 510 bytes in UTF-8.
    for (int i = 0; i < 300; ++i)
        (i < 255 ? cyrillic : longCyrillic) += "ж";
    EXPECT_EQ(Put(2, "C2", cyrillic + longCyrillic, TextValue()), plat::S_OK);
    std::string error;
    const std::string sheet = PartsOf(m_book->Bytes(error)).Find("xl/worksheets/sheet2.xml")->data;
    // The angle brackets on both sides pin the exact length; a longer run would not match.
    EXPECT_NE(sheet.find('>' + std::string(255, 'x') + '<'), std::string::npos);
    EXPECT_NE(sheet.find('>' + cyrillic + '<'), std::string::npos);  // characters, not bytes
    // An address of more than 31 characters is cut, so what is left is no cell.
    EXPECT_EQ(Put(2, "D2" + std::string(40, ' '), "", NumberValue(1)), plat::DISP_E_BADINDEX);
}

TEST_F(Spreadsheet, FailuresAreStatusesAndLeaveTheOutputEmpty)
{
    plat::VARIANT sheet;
    // A type left over from earlier use shows that a failed call resets the output to empty.
    sheet.vt = plat::VT_R8;
    EXPECT_EQ(SelectWorksheets(m_book.get(), 5, 0, &sheet), plat::DISP_E_BADINDEX);
    EXPECT_EQ(sheet.vt, plat::VT_EMPTY);
    EXPECT_EQ(m_book->LastError(), "нет листа 5");
    EXPECT_EQ(SelectWorksheets(m_book.get(), 0, 0, &sheet), plat::DISP_E_BADINDEX);
    EXPECT_EQ(SelectWorksheets(nullptr, 1, 0, &sheet), plat::E_POINTER);
    // The address must name a single cell; a block of cells is refused like a bad index.
    EXPECT_EQ(Put(1, "D9:D15", "", NumberValue(1)), plat::DISP_E_BADINDEX);
    // The address is good here but infinity cannot be stored as a cell number, hence a different
    // status.
    EXPECT_EQ(Put(4, "D9", "", NumberValue(std::numeric_limits<double>::infinity())), plat::E_FAIL);
    // A range is no workbook: it has no worksheets.
    ASSERT_EQ(SelectWorksheets(m_book.get(), 1, 0, &sheet), plat::S_OK);
    plat::VARIANT range, none;
    ASSERT_EQ(SelectRange(sheet.pdispVal.get(), "A1", 0, &range), plat::S_OK);
    EXPECT_EQ(SelectWorksheets(range.pdispVal.get(), 1, 0, &none), plat::DISP_E_MEMBERNOTFOUND);
}

TEST(SpreadsheetFile, AFileThatIsNoWorkbookIsRefusedWithItsReason)
{
    const std::string good = plat::ReadRegularFile(zemiltest::InBuildTree(FOUR_SHEET_WORKBOOK), 1 << 20);
    // Empty input counts as an archive without parts, so it fails later, on the first part needed.
    // Half a file loses the zip directory, which lies at the end.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "нет части _rels/.rels"},
        {"cut in half", good.substr(0, good.size() / 2), "не архив zip"},
        {"text", "Протокол", "не архив zip"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(plat::Workbook::FromBytes(c.bytes, error)) << c.name;
        // rfind from position 0 tests for a prefix, so the message may go on with more detail.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(plat::Workbook::Open("/nonexistent/книга.xlsx", error));
    EXPECT_EQ(error, "файл /nonexistent/книга.xlsx не читается");
}

}  // namespace
