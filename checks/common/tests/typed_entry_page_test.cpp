// The typed-entry page: cells as the edits' texts, a choice cell as its check box's state.
#include "TypedEntryPage.h"

#include "platform/dialogtemplate.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace typed_entry_page_test {

using plat::DialogControl;

// The box's own id, handed to both the template and the choice list in Rule(); the two must agree
// or cell 1 has no control to read.
constexpr int kChoiceBox = 1100;
constexpr CCheckPageIds kIds = CCheckPageIds::FirstLine();

// Cell 0 is bound to an edit through its cell id, while cell 1 has no edit and reaches the check
// box only through the last list, which pairs the cell's index with the box's id.
CTypedEntryRule Rule()
{
    return {kIds,
            {200, 60,
             {{DialogControl::group, kIds.nFrame, {4, 4, 192, 52}},
              {DialogControl::edit, kIds.Cell(0), {10, 10, 80, 12}},
              {DialogControl::check, kChoiceBox, {10, 30, 80, 12}, "выбрано"}}},
            {{1, kChoiceBox}}};
}

TEST(TypedEntryPageTest, AChoiceCellIsSetExactlyWhenItReadsOneAndIsWrittenOneOrZero)
{
    struct Case {
        const char* stored;
        bool shownSet;
        bool typedSet;
        const char* written;
    };
    // "T" and "11" show that the match is exact: both leave the box clear, and what is written
    // back is "1" or "0", whatever was stored.
    for (const Case& c : {Case{"1", true, true, "1"}, Case{"1", true, false, "0"}, Case{"T", false, true, "1"},
                          Case{"0", false, false, "0"}, Case{"11", false, false, "0"}}) {
        SCOPED_TRACE(c.stored);
        CTypedEntryPage page(179, "Лист", 2, Rule());
        ASSERT_TRUE(page.CreateModeless("TypedEntryPage"));
        page.m_strCell[0] = "текст";
        page.m_strCell[1] = c.stored;
        // FALSE carries the cells to the controls, TRUE below carries them back.
        page.UpdateData(plat::FALSE);
        auto* box = page.Item<QCheckBox>(kChoiceBox);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), c.shownSet);
        EXPECT_EQ(page.GetDlgItemText(kIds.Cell(0)).toStdString(), "текст");

        box->setChecked(c.typedSet);
        page.SetDlgItemText(kIds.Cell(0), QStringLiteral("другой"));
        ASSERT_TRUE(page.UpdateData(plat::TRUE));
        EXPECT_EQ(page.m_strCell[1], c.written);
        EXPECT_EQ(page.m_strCell[0], "другой");
    }
}

}  // namespace typed_entry_page_test
