// The protocol header (check 132) run from the tree: a typed nominal voltage that is not in the
// list comes back on reopening, every field that holds a number refuses letters, step 3 shows
// its fourteen rows of three cells, and the receive band typed into "Лист 2" is what the header
// map reads. The four pages are pictured for a person to look at.
#include "ANKAApp.h"
#include "CheckSheet.h"
#include "CheckViewTestKit.h"
#include "HeaderDialogs.h"
#include "HeaderReader.h"
#include "PageProtocolView.h"
#include "TestPicture.h"
#include "TypedEntryPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

#include <gtest/gtest.h>

namespace header_pages_test {

// Each test scripts the dialog before it exists: the Sheet() chain holds a lambda to run on the
// open sheet and the button that ends it, and the Open(132) after it brings the sheet up. The
// lambdas reach controls through PageOf and the cell ids of kHeaderIds. What OK stored is then
// checked from outside, by Cell or by a header reader over the application's protocol, or in a
// second opening ended by Cancel. Steps and cells count from 0 throughout.
constexpr int kSteps = 4;
// Cells of each step, indexed by step; the 42 of step 3 are 14 rows of 3.
const int kCells[kSteps] = {6, 6, 8, 42};

class GorlimbHeader : public CheckViewFixture<gorlimb::CANKAApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        ShowMainFrame();
    }
    // Makes the step's page active before handing it out, so a picture taken afterwards shows that
    // step. The casts are to references, so a page of another type throws std::bad_cast instead of
    // yielding null.
    static CTypedEntryPage& PageOf(plat::CDialog& dialog, int step)
    {
        auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
        EXPECT_TRUE(sheet.SetActivePage(step));
        return dynamic_cast<CTypedEntryPage&>(*sheet.Pages()[size_t(step)]);
    }
};

// What the user may type into each cell: a number's digits only, a list's item or anything.
enum class Kind { text, digits, combo };

// In step 3 the remainder by 3 is the column: cells 0, 3, 6 open a row and take text, while 4
// (remainder 1) and 5 (remainder 2) take digits.
Kind KindOf(int step, int cell)
{
    switch (step) {
    case 0:
        return cell == 5 ? Kind::digits : Kind::text;
    case 1:
        return cell == 0 ? Kind::combo : Kind::digits;
    case 2:
        return cell == 1 ? Kind::combo : Kind::text;
    default:
        return cell % 3 == 0 ? Kind::text : Kind::digits;
    }
}

TEST_F(GorlimbHeader, TypedVoltageAndPhaseComeBackOnReopening)
{
    Sheet()
        .Call([](plat::CDialog& dialog) {
            auto* voltage = dynamic_cast<QComboBox*>(PageOf(dialog, 1).GetDlgItem(gorlimb::kHeaderIds.Cell(0)));
            ASSERT_NE(voltage, nullptr);
            ASSERT_TRUE(voltage->isEditable());
            EXPECT_EQ(voltage->count(), 2);
            EXPECT_EQ(voltage->itemText(0), "110");
            EXPECT_EQ(voltage->itemText(1), "220");
            // 127 is neither of the two listed items, so it can come back only if the edit text
            // itself is stored.
            voltage->setEditText("127");
            auto* phase = dynamic_cast<QComboBox*>(PageOf(dialog, 2).GetDlgItem(gorlimb::kHeaderIds.Cell(1)));
            ASSERT_NE(phase, nullptr);
            std::vector<QString> phases;
            for (int i = 0; i < phase->count(); ++i)
                phases.push_back(phase->itemText(i));
            EXPECT_EQ(phases, (std::vector<QString>{"A", "AB", "B", "BC", "C", "CA"})) << "sorted";
            // Index 3 is "BC" only in the sorted order checked just above.
            phase->setCurrentIndex(3);
        })
        .End(plat::IDOK);
    Open(132);
    EXPECT_EQ(Cell(1, 0), "127");
    EXPECT_EQ(Cell(2, 1), "BC");
    Sheet()
        .Call([](plat::CDialog& dialog) {
            EXPECT_EQ(PageOf(dialog, 1).GetDlgItemText(gorlimb::kHeaderIds.Cell(0)), "127");
            EXPECT_EQ(PageOf(dialog, 2).GetDlgItemText(gorlimb::kHeaderIds.Cell(1)), "BC");
        })
        .End(plat::IDCANCEL);
    Open(132);
}

TEST_F(GorlimbHeader, EveryCellHasItsFieldAndNumbersRefuseLetters)
{
    Sheet()
        .Call([](plat::CDialog& dialog) {
            for (int step = 0; step < kSteps; ++step) {
                CTypedEntryPage& page = PageOf(dialog, step);
                EXPECT_EQ(page.m_nCells, kCells[step]);
                for (int cell = 0; cell < kCells[step]; ++cell) {
                    SCOPED_TRACE(std::to_string(step) + "/" + std::to_string(cell));
                    QWidget* field = page.GetDlgItem(gorlimb::kHeaderIds.Cell(cell));
                    ASSERT_NE(field, nullptr);
                    EXPECT_TRUE(field->isVisibleTo(&page));
                    const Kind kind = KindOf(step, cell);
                    if (kind == Kind::combo) {
                        EXPECT_NE(dynamic_cast<QComboBox*>(field), nullptr);
                        continue;
                    }
                    auto* edit = dynamic_cast<QLineEdit*>(field);
                    ASSERT_NE(edit, nullptr);
                    // validate() takes the text and the cursor position by non-const reference,
                    // hence the two variables; 3 is the position after "12a".
                    QString typed = "12a";
                    int at = 3;
                    // Only Invalid counts as refusal: a field without a validator, or one
                    // answering Intermediate, is taken as accepting letters.
                    const bool refused =
                        edit->validator() && edit->validator()->validate(typed, at) == QValidator::Invalid;
                    EXPECT_EQ(refused, kind == Kind::digits);
                }
                EXPECT_EQ(page.GetDlgItem(gorlimb::kHeaderIds.Cell(kCells[step])), nullptr) << "no cell past the step's";
                zemiltest::SavePicture(dialog, "gorlimb_header_" + std::to_string(step + 1) + ".png");
            }
        })
        .End(plat::IDCANCEL);
    Open(132);
}

TEST_F(GorlimbHeader, ReceiveBandTypedIntoTheSecondSheetIsTheHeadersBand)
{
    Sheet()
        .Call([](plat::CDialog& dialog) {
            CTypedEntryPage& page = PageOf(dialog, 1);
            page.SetDlgItemText(gorlimb::kHeaderIds.Cell(1), "100");
            page.SetDlgItemText(gorlimb::kHeaderIds.Cell(2), "104");
        })
        .End(plat::IDOK);
    Open(132);
    const CPageProtocolView view(App().m_protocol, {});
    const CHeaderReader header(view);
    // The fields are typed in kHz and the reader answers in Hz: "100" becomes 100000.
    EXPECT_DOUBLE_EQ(header.Hz(CHeaderField::bandLower), 100000.0);
    EXPECT_DOUBLE_EQ(header.Hz(CHeaderField::bandUpper), 104000.0);
}

}  // namespace header_pages_test
