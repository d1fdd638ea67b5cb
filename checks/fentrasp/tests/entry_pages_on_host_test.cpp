// Fentrasp's entry checks against the real host: check 132's four sheets in the header's steps,
// check 134's insulation page red below 20 MΩ at every keystroke, and OK marking the protocol
// modified in the title.
#include "FentraspOnHostSetup.h"

#include "CheckDoc.h"
#include "PageProv141.h"
#include "PageProv22.h"
#include "PageProv41.h"
#include "TestPicture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace entry_pages_on_host_test {

using fentrasp::CPageProv22;
using fentrasp::CPageProv141;
using fentrasp::CPageProv41;

// Compares the palette's Base colour with pure red exactly, so another shade of red counts as not
// red.
bool Red(QWidget* edit) { return edit->palette().color(QPalette::Base) == QColor(255, 0, 0); }

void Type(QLineEdit* edit, const QString& text)
{
    for (QChar c : text) {
        // QLineEdit inserts the event's text, so key code 0 is enough. "19.99" arrives as five
        // separate edits, where setText would make one. sendEvent returns only after the edit has
        // handled the press, so the colour can be checked straight afterwards.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

class FentraspEntries : public FentraspOnHost {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no check runs without its
        // emulator and host.
        ASSERT_EQ(StartEmulator("COM262", Device::none), "");
        StartHost();
        ASSERT_EQ(StartProgram(), "");
    }
};

TEST_F(FentraspEntries, InsulationIsRedBelowTwentyAndOkMarksTheProtocolModified)
{
    // Saving first gives the protocol its file name, which the title expected at the end shows
    // followed by the modified mark "*".
    std::string path = m_world.Path("a.Fentrasp");
    ASSERT_TRUE(m_app.SaveProtocolFile(path, plat::FALSE, 0));
    RunCheck<CPageProv41>(134, [](CPageProv41& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.windowTitle(), "Измерение сопротивления изоляции И6");
        auto* edit = page.Item<QLineEdit>(1000);
        // Text that is no number, such as "T1", stays uncoloured, while a blank field turns red.
        EXPECT_EQ(edit->text(), "T1");
        EXPECT_FALSE(Red(edit));
        edit->setFocus();
        edit->clear();
        EXPECT_TRUE(Red(edit)) << "blank";
        Type(edit, "19.99");
        EXPECT_TRUE(Red(edit)) << "19.99";
        auto* twenty = page.Item<QLineEdit>(1001);
        // The bound itself passes: 20 is not red, 19.99 is.
        twenty->setText("20");
        EXPECT_FALSE(Red(twenty));
        zemiltest::SavePicture(sheet, "fentrasp_page_41_red.png");
    });
    EXPECT_EQ(Cell(4, 0), "19.99");
    EXPECT_EQ(Cell(4, 1), "20");
    // The third field was left alone, so its cell keeps the earlier text.
    EXPECT_EQ(Cell(4, 2), "T3");
    // Bit 0x8 picks which title to expect, with the device number or with the demo mode, so the
    // test holds in either state.
    const bool connected = (Pribor().m_nStateBits.Get() & 0x8) != 0;
    const std::string title = m_app.Document()->GetTitle();
    EXPECT_EQ(title, connected ? "И6-DODO-DUVU - передатчик (прибор-" + std::to_string(Pribor().m_nDeviceNumber.Get()) +
                                     ", протокол - a.Fentrasp*)"
                               : "И6-DODO-DUVU - передатчик - Демо режим (протокол - a.Fentrasp*)");
}

TEST_F(FentraspEntries, DuvuInsulationHasFourCellsAndItsWarningInRed)
{
    RunCheck<CPageProv141>(144, [](CPageProv141& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.GetDlgItem(1126)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Control 1003 is the fourth field and lands in cell 3 of step 11.
        page.Item<QLineEdit>(1003)->setText("5");
        EXPECT_TRUE(Red(page.GetDlgItem(1003)));
        zemiltest::SavePicture(sheet, "fentrasp_page_141.png");
    });
    EXPECT_EQ(Cell(11, 3), "5");
}

TEST_F(FentraspEntries, HeaderSheetsFillStepsZeroToThreeAndReadTheDeviceStep)
{
    RunCheck<CPageProv22>(132, [](CPageProv22& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(sheet.GetPageCount(), 4);
        page.SetDlgItemText(1000, "127");
        page.SetDlgItemText(1005, "DUVU-5");
        for (int i = 0; i < 4; ++i) {
            sheet.SetActivePage(i);
            // The pictures are numbered 21 to 24, i = 0 giving fentrasp_page_21.png.
            zemiltest::SavePicture(sheet, ("fentrasp_page_2" + std::to_string(i + 1) + ".png").c_str());
        }
    });
    EXPECT_EQ(Cell(1, 0), "127");
    EXPECT_EQ(Cell(1, 5), "DUVU-5");
    // Steps 0 and 3 were shown but not edited, so they must keep their texts.
    EXPECT_EQ(Cell(0, 0), "T1");
    EXPECT_EQ(Cell(3, 13), "T14");
}

}  // namespace entry_pages_on_host_test
