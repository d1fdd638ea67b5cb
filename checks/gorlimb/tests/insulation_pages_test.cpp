// Checks 134, 137 and 144 opened from the program's check table: each insulation field red at
// every keystroke while below 20 MΩ, a field that still holds its placeholder never, the warning
// to take the boards out in red, and OK storing the typed values in the check's step.
#include "ANKAApp.h"
#include "CheckSheet.h"
#include "CheckViewTestKit.h"
#include "PageProv141.h"
#include "PageProv41.h"
#include "PageProv71.h"
#include "TestPicture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

namespace insulation_pages_test {

bool Red(const QWidget* edit) { return edit->palette().color(QPalette::Base) == QColor(255, 0, 0); }

void Type(QLineEdit* edit, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

class GorlimbInsulation : public CheckViewFixture<gorlimb::CANKAApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        ShowMainFrame();
    }
};

TEST_F(GorlimbInsulation, FieldsBelowTwentyAreRedAsTheyAreTypedAndOkStoresThem)
{
    const struct {
        unsigned checkId;
        int step;
        int cells;
        int warning;  // 0: none
    } checks[] = {{134, 4, 3, 0}, {137, 6, 3, gorlimb::kWarningText}, {144, 12, 4, gorlimb::kWarningText}};
    for (const auto& c : checks) {
        SCOPED_TRACE(c.checkId);
        WithSheet(c.checkId, [&](CCheckSheet& sheet) {
            ASSERT_EQ(sheet.GetPageCount(), 1) << "no scheme page";
            auto& page = dynamic_cast<CInsulationEntryPage&>(*sheet.GetActivePage());
            auto* typed = page.Item<QLineEdit>(1000);
            auto* twenty = page.Item<QLineEdit>(1001);
            auto* emptied = page.Item<QLineEdit>(1002);
            ASSERT_TRUE(typed && twenty && emptied);
            EXPECT_EQ(typed->text(), "T1");
            EXPECT_FALSE(Red(typed)) << "a placeholder is never judged";
            typed->clear();
            Type(typed, "19.9");
            EXPECT_TRUE(Red(typed)) << "19.9 at its last keystroke";
            twenty->clear();
            Type(twenty, "20");
            EXPECT_FALSE(Red(twenty));
            emptied->clear();
            EXPECT_TRUE(Red(emptied)) << "an emptied field reads as 0";
            if (c.warning != 0) {
                EXPECT_EQ(page.GetDlgItem(c.warning)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            }
            if (c.cells == 4) {
                EXPECT_FALSE(Red(page.GetDlgItem(1003))) << "T4";
            }
            zemiltest::SavePicture(sheet, "gorlimb_page_insulation_" + std::to_string(c.checkId) + ".png");
        });
        EXPECT_EQ(Cell(c.step, 0), "19.9");
        EXPECT_EQ(Cell(c.step, 1), "20");
        EXPECT_EQ(Cell(c.step, 2), "");
    }
}

// The DUVU receiver's fields are read to their tenth character, the others to their ninth.
TEST_F(GorlimbInsulation, TheDuvuFieldsAreReadToTheirTenthCharacter)
{
    const struct {
        unsigned checkId;
        bool red;
    } cases[] = {{144, false}, {134, true}, {137, true}};
    for (const auto& c : cases) {
        WithSheet(
            c.checkId,
            [&](CCheckSheet& sheet) {
                auto* edit = sheet.GetActivePage()->Item<QLineEdit>(1000);
                edit->setText("0000000025");
                EXPECT_EQ(Red(edit), c.red) << c.checkId;
            },
            plat::IDCANCEL);
    }
}

}  // namespace insulation_pages_test
