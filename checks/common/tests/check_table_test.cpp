// A program's check table by the kit: a run for each sheet in the sheets' order, each on its
// check's own protocol type with what the program sets of its own, and the scheme's layout it
// passes.
#include "CheckTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace check_table_test {

CSheetRow SheetOf(unsigned checkId)
{
    CSheetRow sheet;
    sheet.nCheckId = checkId;
    return sheet;
}

TEST(CheckTable, EverySheetHasARunOnItsOwnTypeWithWhatTheProgramSets)
{
    const CCheckTable table = CheckTableOfSheets(
        {SheetOf(132), SheetOf(143), SheetOf(135)},
        [](CDispatchRow& row) {
            if (row.nCheckId == 132)
                row = WithoutParent(Saving(row));
        },
        {.nPictureId = 1224});
    struct Case {
        unsigned nCheckId;
        int nType;
        bool bParentFrame, bSave;
    };
    const Case cases[] = {{132, 2, false, true}, {143, 13, true, false}, {135, 5, true, false}};
    ASSERT_EQ(table.dispatch.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CDispatchRow& row = table.dispatch[i];
        EXPECT_EQ(row.nCheckId, cases[i].nCheckId);
        EXPECT_EQ(row.types, std::vector<int>{cases[i].nType}) << row.nCheckId;
        EXPECT_EQ(row.filling, CDispatchRow::Filling::sequential) << row.nCheckId;
        EXPECT_EQ(row.bParentFrame, cases[i].bParentFrame) << row.nCheckId;
        EXPECT_EQ(row.bSave, cases[i].bSave) << row.nCheckId;
        EXPECT_EQ(table.FindSheet(row.nCheckId), &table.sheets[i]);
    }
    EXPECT_EQ(table.scheme.nPictureId, 1224);
    EXPECT_EQ(table.scheme.picture.cy, CSchemeLayout{}.picture.cy);
}

}  // namespace check_table_test
