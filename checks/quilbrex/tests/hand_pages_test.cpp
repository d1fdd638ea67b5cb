// The pages of checks 133 and 134 typed by hand, as the dispatcher opens them: the inspection's
// instructions and fields, the insulation's table with a resistance below 10 MΩ red at once and
// at every keystroke, a fresh protocol's placeholder not judged, what is typed kept on OK, and F1
// opening the check's help.
#include "QuilbrexTestKit.h"

#include "CheckSheet.h"
#include "InsulationMarks.h"
#include "PageProv31.h"
#include "PageProv41.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/help.h"
#include "platform/htmlview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using quilbrex::CPageProv41;

// Tests fill protocol cells with Set, open a check through WithPage, and read the cells back with
// Cell once the sheet has closed. Type is the first number of a cell's address and the cell index
// the second.
class HandPages : public QuilbrexFrameTest {
protected:
    // The check's sheet with its page in front, played by `step`, ended with `button`.
    template <class Page>
    void WithPage(unsigned checkId, std::function<void(Page&, CCheckSheet&)> step, int button = plat::IDCANCEL)
    {
        // The answers are queued before Open, because the step can only run while the sheet that
        // Open brings up is showing.
        Answerer()
            .Dialog("CCheckSheet")
            .Call([step](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                // The pointer cast gives null when another page is in front. The ASSERT then
                // leaves only this lambda, so the step is skipped but the queued button still ends
                // the sheet.
                auto* page = dynamic_cast<Page*>(sheet.GetActivePage());
                ASSERT_NE(page, nullptr);
                step(*page, sheet);
            })
            .End(button);
        if (button == plat::IDOK)
            Answerer().AnswerFile("");  // the protocol not saved: it has no file yet
        Open(checkId);
    }
    // One keystroke into the edit, as the keyboard sends it.
    static void Key(QWidget* edit, Qt::Key key, const QString& text = {})
    {
        // The event is delivered synchronously, so a test can look at the field on the next line.
        // A printable key needs its character in `text`; Backspace works with none.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    }
    static bool HasText(QWidget& page, const QString& text)
    {
        // The whole label text must match, at any depth below the page; a part of it is not
        // enough.
        for (const QLabel* label : page.findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        return false;
    }
    // A failed ASSERT here returns from Set alone, so the calling test records the failure and
    // carries on.
    void Set(int type, int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, type, cell, text)); }
    std::string Cell(int type, int cell)
    {
        std::string text;
        GetProtocolValue(App().m_protocol, type, cell, text);
        return text;
    }
};

TEST(InsulationMarks, BelowTheLeastUnlessAPlaceholder)
{
    const CInsulationMarks ten({10.0, "T"});
    const CInsulationMarks twenty({20.0, "T"});
    // The limit itself is not low: "10" passes at 10 and fails at 20. Text after the number is
    // ignored, so "15 МОм" counts as 15. Blank or non-numeric text is low, while "T3" is exempt as
    // a placeholder. The last case reads as nine zeros, hence 0 and low even at 10, although the
    // full text would give 19.
    const struct {
        const char* text;
        bool low10, low20;
    } cases[] = {{"9.5", true, true}, {"10", false, true}, {"T3", false, false}, {"", true, true},
                 {"  ", true, true}, {"1000", false, false}, {"15 МОм", false, true}, {"abc", true, true},
                 {"000000000019", true, true}};  // only the first nine characters are read
    for (const auto& c : cases) {
        EXPECT_EQ(ten.IsLow(QString::fromUtf8(c.text)), c.low10) << c.text;
        EXPECT_EQ(twenty.IsLow(QString::fromUtf8(c.text)), c.low20) << c.text;
    }
}

TEST_F(HandPages, InsulationBelowTenIsRedAndRepaintedAtEveryKeystroke)
{
    // Cells 0 to 4 appear in controls 1000 to 1004, and they must be filled before the page opens.
    Set(4, 0, "9.5");
    Set(4, 1, "10");
    Set(4, 2, "T3");
    Set(4, 3, "");
    Set(4, 4, "500");
    WithPage<CPageProv41>(
        134,
        [](CPageProv41& page, CCheckSheet& sheet) {
            EXPECT_EQ(page.windowTitle(), "Проверка изоляции");
            // Only 9.5 and the blank cell are red: 10 sits on the limit, T3 is a placeholder and
            // 500 is well above.
            const bool expected[] = {true, false, false, true, false};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(Red(page.GetDlgItem(1000 + i)), expected[i]) << i;
            EXPECT_TRUE(HasText(page, "Выходы твердотельных реле команд (ПРМ)"));
            EXPECT_TRUE(HasText(page, "Измерения проводить мегаомметром на 1000 В. "));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_page_41.png"));
            // This field opens with 500 and is not red, so the red after clearing comes from the
            // edit. Its text then goes "", "5", "50", "5", "51", crossing the limit in both
            // directions. No events are processed between a change and its check, so the colour
            // has to follow within the change itself.
            auto* edit = page.Item<QLineEdit>(1004);
            edit->setFocus();
            edit->clear();
            EXPECT_TRUE(Red(edit)) << "blank";
            Key(edit, Qt::Key_5, "5");
            EXPECT_TRUE(Red(edit)) << "5";
            Key(edit, Qt::Key_0, "0");
            EXPECT_FALSE(Red(edit)) << "50";
            Key(edit, Qt::Key_Backspace);
            EXPECT_TRUE(Red(edit)) << "5 again";
            Key(edit, Qt::Key_1, "1");
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_page_41_typed.png"));
        },
        plat::IDOK);
    // The last keystrokes left "51", which OK must store; the untouched cell 0 keeps its text.
    EXPECT_EQ(Cell(4, 4), "51");
    EXPECT_EQ(Cell(4, 0), "9.5");
}

TEST_F(HandPages, TheInspectionShowsItsInstructionsAndKeepsWhatIsTyped)
{
    WithPage<second_line::CPageProv31>(
        133,
        [](second_line::CPageProv31& page, CCheckSheet& sheet) {
            EXPECT_TRUE(HasText(page, "окисления. Проконтролировать сочленения разъемов, механических креплений "
                                      "элементов и затяжку винтовых соединений."));
            EXPECT_TRUE(HasText(page, "интерфейса связи в части состояния их контактных поверхностей, а также "
                                      "элементов управления на отсутствие механических повреждений."));
            // Controls 1000 and 1003 correspond to cells 0 and 3 of type 3, read back after OK.
            page.SetDlgItemText(1000, "Исправно");
            page.SetDlgItemText(1003, "Нет");
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_page_31.png"));
        },
        plat::IDOK);
    EXPECT_EQ(Cell(3, 0), "Исправно");
    EXPECT_EQ(Cell(3, 3), "Нет");
}

// F1 in a field of either page opens the check's help page at its anchor.
TEST_F(HandPages, F1OpensTheHelpOfTheCheck)
{
    const std::pair<unsigned, plat::DWORD> cases[] = {{133, 131240}, {134, 131241}};
    for (const auto& [checkId, context] : cases) {
        SCOPED_TRACE(checkId);
        // The common base class lets one step serve both pages. The binding is copied by an
        // init-capture because a plain capture of a structured binding is not allowed before
        // C++20.
        WithPage<plat::CPropertyPage>(checkId, [context = context](plat::CPropertyPage& page, CCheckSheet& sheet) {
            // Both checks open the same help file, so a view left from the first pass would
            // satisfy the path check in the second. Loading a blank page first makes F1 prove
            // itself.
            if (plat::HtmlView* help = plat::HelpView())
                help->LoadHtml("<p></p>", "nothing");
            QWidget* edit = page.GetDlgItem(1001);
            edit->setFocus();
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(edit, &f1);
            EXPECT_EQ(sheet.HelpContext(), context);
            EXPECT_EQ(plat::HelpTarget(context), "zidu/Quilbrex/help.html#" + std::to_string(context));
            ASSERT_NE(plat::HelpView(), nullptr);
            // Only the end of the path is compared, since the leading folders depend on where the
            // program runs; the anchor is covered by the HelpTarget check.
            EXPECT_TRUE(plat::HelpView()->LocationPath().endsWith("/doc/zidu/Quilbrex/help.html"))
                << plat::HelpView()->LocationPath().toStdString();
        });
    }
}

}  // namespace
