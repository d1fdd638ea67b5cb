// A cell set in a worksheet's XML: the edit lands where the sheet's order says and nothing else
// of the text moves; what is no readable worksheet is refused and left as it was.
#include "platform/sheetxml.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Edits one cell in a worksheet's XML through plat::SetSheetCell and compares the whole text
// afterwards, so a byte moved anywhere else fails the test as well. Each edit case supplies only
// the sheet data; Sheet() puts the same head and tail around the input and the expected result.
// That sets a rule for the head too: writing P9, column 16, must leave the dimension A1:M40 as it
// stands. Refused input is compared with its own unchanged text, and the address parser is checked
// together with its inverse, CellName.
const std::string kHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                          "\n<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          "<dimension ref=\"A1:M40\"/>";
const std::string kTail = "<pageMargins left=\"0.7\"/></worksheet>";

std::string Sheet(const std::string& data) { return kHead + data + kTail; }

// The aggregate is filled by position: text flag, text, number. Reordering the fields of CellValue
// would break both helpers.
plat::CellValue Number(double value) { return plat::CellValue{false, {}, value}; }
plat::CellValue Text(const std::string& text) { return plat::CellValue{true, text, 0}; }

struct EditCase {
    const char* name;
    std::string before;
    const char* cell;
    plat::CellValue value;
    std::string after;
};

TEST(SheetXml, TheCellIsReplacedOrInsertedInItsPlace)
{
    // Three kinds of neighbour: a styled cell with no content, a shared-string cell and a formula
    // without a stored result. They stand in columns 2, 4 and 15, which leaves room to insert C9
    // between two cells and P9 after the last.
    const std::string row9 = R"(<row r="9" spans="1:13"><c r="B9" s="2"/><c r="D9" s="5" t="s"><v>3</v></c><c r="O9"><f>D9*2</f></c></row>)";
    // Replacing D9 keeps its style 5 but must drop the type s, or 14.7 would be read as an index
    // into the shared strings. Where elements carry no address, position counts: the second cell
    // of the first row is B1, and only the cell written gains an address. In indented XML a new
    // last cell goes directly before the row's closing tag, after the old line break and spaces,
    // so existing whitespace stays put. U+0001 is dropped because XML 1.0 cannot hold it even as a
    // character reference.
    const EditCase cases[] = {
        {"existing cell, style kept", "<sheetData>" + row9 + "</sheetData>", "D9", Number(14.7),
         R"(<sheetData><row r="9" spans="1:13"><c r="B9" s="2"/><c r="D9" s="5"><v>14.7</v></c><c r="O9"><f>D9*2</f></c></row></sheetData>)"},
        {"empty cell element", "<sheetData>" + row9 + "</sheetData>", "B9", Text("x"),
         R"(<sheetData><row r="9" spans="1:13"><c r="B9" s="2" t="inlineStr"><is><t xml:space="preserve">x</t></is></c><c r="D9" s="5" t="s"><v>3</v></c><c r="O9"><f>D9*2</f></c></row></sheetData>)"},
        {"new cell between two", "<sheetData>" + row9 + "</sheetData>", "C9", Number(-0.5),
         R"(<sheetData><row r="9" spans="1:13"><c r="B9" s="2"/><c r="C9"><v>-0.5</v></c><c r="D9" s="5" t="s"><v>3</v></c><c r="O9"><f>D9*2</f></c></row></sheetData>)"},
        {"new cell at the row's end", "<sheetData>" + row9 + "</sheetData>", "P9", Number(1e-7),
         R"(<sheetData><row r="9" spans="1:13"><c r="B9" s="2"/><c r="D9" s="5" t="s"><v>3</v></c><c r="O9"><f>D9*2</f></c><c r="P9"><v>1e-07</v></c></row></sheetData>)"},
        {"new row before a later one", "<sheetData>" + row9 + "</sheetData>", "M1", Text("17.12.26"),
         R"(<sheetData><row r="1"><c r="M1" t="inlineStr"><is><t xml:space="preserve">17.12.26</t></is></c></row>)" + row9 + "</sheetData>"},
        {"new row at the end", "<sheetData>" + row9 + "</sheetData>", "D33", Number(3),
         "<sheetData>" + row9 + R"(<row r="33"><c r="D33"><v>3</v></c></row></sheetData>)"},
        {"empty row element", R"(<sheetData><row r="9" ht="15"/></sheetData>)", "D9", Number(2),
         R"(<sheetData><row r="9" ht="15"><c r="D9"><v>2</v></c></row></sheetData>)"},
        {"empty sheet data", "<sheetData/>", "C1", Text("a<b & \"c\""),
         R"(<sheetData><row r="1"><c r="C1" t="inlineStr"><is><t xml:space="preserve">a&lt;b &amp; "c"</t></is></c></row></sheetData>)"},
        {"cells without their address", R"(<sheetData><row><c><v>1</v></c><c><v>2</v></c></row></sheetData>)", "B1",
         Number(5), R"(<sheetData><row><c><v>1</v></c><c r="B1"><v>5</v></c></row></sheetData>)"},
        {"indented: empty cell replaced, cell added before the row's end",
         "<sheetData>\n  <row r=\"1\">\n    <c r=\"C1\" s=\"3\"/>\n  </row>\n</sheetData>", "C1", Text("123"),
         "<sheetData>\n  <row r=\"1\">\n    <c r=\"C1\" s=\"3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">123</t></is></c>\n  </row>\n</sheetData>"},
        {"indented: new cell at the row's end", "<sheetData>\n  <row r=\"1\">\n    <c r=\"C1\"/>\n  </row>\n</sheetData>",
         "M1", Number(2),
         "<sheetData>\n  <row r=\"1\">\n    <c r=\"C1\"/>\n  <c r=\"M1\"><v>2</v></c></row>\n</sheetData>"},
        {"control characters dropped, Cyrillic kept", "<sheetData/>", "A2", Text("Предел\x01 1 В"),
         R"(<sheetData><row r="2"><c r="A2" t="inlineStr"><is><t xml:space="preserve">Предел 1 В</t></is></c></row></sheetData>)"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = Sheet(c.before);
        std::string error;
        // The parsed address is dereferenced without a check, so the cell of a case has to be a
        // valid address.
        ASSERT_TRUE(plat::SetSheetCell(xml, *plat::ParseCellAddress(c.cell), c.value, error)) << error;
        EXPECT_EQ(xml, Sheet(c.after));
    }
}

TEST(SheetXml, APrefixedSheetKeepsItsPrefix)
{
    // No default namespace is declared here, so a new cell written without the x prefix would
    // belong to no namespace and not count as a worksheet cell. The address is column first, then
    // row: {4, 4} is D4.
    std::string xml = "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                      "<x:sheetData><x:row r=\"4\"/></x:sheetData></x:worksheet>";
    std::string error;
    ASSERT_TRUE(plat::SetSheetCell(xml, {4, 4}, Number(1.5), error)) << error;
    EXPECT_EQ(xml, "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                   "<x:sheetData><x:row r=\"4\"><x:c r=\"D4\"><x:v>1.5</x:v></x:c></x:row></x:sheetData></x:worksheet>");
}

TEST(SheetXml, WhatIsNoReadableWorksheetIsRefusedUnchanged)
{
    // The target is A1, which would go in before row 5 or before C1, ahead of the place where the
    // order breaks. Refusing those two cases therefore takes a check of what follows the insertion
    // point.
    const struct {
        const char* name;
        std::string xml;
        plat::CellValue value;
    } cases[] = {
        {"cut short", Sheet("<sheetData><row r=\"1\">"), Number(1)},
        {"no sheet data", Sheet(""), Number(1)},
        {"another document", "<workbook><sheetData/></workbook>", Number(1)},
        {"rows out of order", Sheet(R"(<sheetData><row r="5"/><row r="3"/></sheetData>)"), Number(1)},
        {"cells out of order", Sheet(R"(<sheetData><row r="1"><c r="C1"/><c r="B1"/></row></sheetData>)"), Number(1)},
        {"bad row number", Sheet(R"(<sheetData><row r="x"/></sheetData>)"), Number(1)},
        {"not UTF-8", Sheet("<sheetData/>\xff"), Number(1)},
        {"not finite", Sheet("<sheetData/>"), Number(std::nan(""))},
        {"not finite", Sheet("<sheetData/>"), Number(INFINITY)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = c.xml;
        std::string error;
        // The edit works in place, so it runs on a copy and c.xml remains to show that a refusal
        // changed nothing.
        EXPECT_FALSE(plat::SetSheetCell(xml, {1, 1}, c.value, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(xml, c.xml);
    }
}

TEST(SheetXml, CellAddresses)
{
    // Column letters count in base 26 with A as 1: AA is 26 + 1 = 27, and XFD is 24 * 676 + 6 * 26
    // + 4 = 16384. Dollar signs and lower case are accepted on reading but not written back, so
    // $O$35 returns as O35.
    const struct {
        const char* text;
        int column;
        int row;
        const char* name;
    } good[] = {{"A1", 1, 1, "A1"},       {"D9", 4, 9, "D9"},       {"$O$35", 15, 35, "O35"},
                {"m1", 13, 1, "M1"},      {"AA10", 27, 10, "AA10"}, {"XFD1048576", 16384, 1048576, "XFD1048576"}};
    for (const auto& c : good) {
        ASSERT_EQ(plat::ParseCellAddress(c.text), (plat::CellAddress{c.column, c.row})) << c.text;
        EXPECT_EQ(plat::CellName({c.column, c.row}), c.name);
    }
    // XFE is column 16385 and 1048577 is one row too many, each a single step past the limit. A01
    // has a leading zero, and the first letter of Д9 is Cyrillic.
    for (const char* bad : {"", "A", "9", "A0", "A01", "XFE1", "A1048577", "D9:D15", "D 9", "Д9", "$$A1"})
        EXPECT_FALSE(plat::ParseCellAddress(bad)) << bad;
}

}  // namespace
