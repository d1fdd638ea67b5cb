// The pages typed by hand, as the dispatcher opens them: the header's two sheets (the protocol
// number and the frequency take digits only, the kind of maintenance a list or any text), the
// inspection whose attenuation links read "введено" on a fresh protocol, and the insulation
// whose resistances below 20 MΩ show red; F1 on check 137 asks its sheet's help.
#include "WistropTestKit.h"

#include "CheckSheet.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv31.h"
#include "PageProv41.h"
#include "PageProv73.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/help.h"
#include "platform/htmlview.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace hand_pages_test {

using wistrop::CPageProv21;
using wistrop::CPageProv22;
using wistrop::CPageProv31;
using wistrop::CPageProv41;

class WistropHandPages : public WistropFrameTest {
protected:
    // The check's sheet with its page `tab` in front, played by `step`, ended with `button`.
    template <class Page>
    void WithPage(unsigned checkId, int tab, std::function<void(Page&, CCheckSheet&)> step, int button = plat::IDCANCEL)
    {
        Answerer()
            .Dialog("CCheckSheet")
            .Call([step, tab](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                ASSERT_TRUE(sheet.SetActivePage(tab));
                auto* page = dynamic_cast<Page*>(sheet.GetActivePage());
                ASSERT_NE(page, nullptr);
                step(*page, sheet);
            })
            .End(button);
        if (button == plat::IDOK)
            Answerer().AnswerFile("");  // the protocol not saved: it has no file yet
        Open(checkId);
    }
    static void Key(QWidget* edit, Qt::Key key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    }
    void Set(int type, int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, type, cell, text)); }
    std::string Cell(int type, int cell)
    {
        std::string text;
        GetProtocolValue(App().m_protocol, type, cell, text);
        return text;
    }
};

// Letters typed into a digits-only field are refused; a cell that came with letters is shown.
TEST_F(WistropHandPages, TheHeaderRefusesLettersInItsDigitFields)
{
    Set(2, 5, "T6");
    WithPage<CPageProv21>(132, 0, [](CPageProv21& page, CCheckSheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(1005), "T6");
        auto* kinds = page.Item<QComboBox>(1006);
        ASSERT_EQ(kinds->count(), 5);
        EXPECT_EQ(kinds->itemText(0), "Н-наладка при первом включении");
        EXPECT_EQ(kinds->itemText(4), "ВП-внеочередная проверка");
        EXPECT_TRUE(kinds->isEditable());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_page_21.png"));
    });
    WithPage<CPageProv22>(132, 1, [](CPageProv22& page, CCheckSheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(1000), "T8");
        for (int id : {1002, 1001}) {
            auto* edit = page.Item<QLineEdit>(id);
            edit->setFocus();
            edit->clear();
            for (auto [key, text] : {std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_A, "a"}, std::pair{Qt::Key_0, "0"}})
                Key(edit, key, text);
        }
        EXPECT_EQ(page.GetDlgItemText(1002), "10") << "Частота приемопередатчика";
        EXPECT_EQ(page.GetDlgItemText(1001), "1a0") << "Дата выпуска (год)";
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_page_22.png"));
    }, plat::IDOK);
    EXPECT_EQ(Cell(2, 9), "10");
    EXPECT_EQ(Cell(2, 8), "1a0");
}

TEST_F(WistropHandPages, AFreshProtocolShowsBothAttenuationLinksIn)
{
    WithPage<CPageProv31>(133, 0, [](CPageProv31& page, CCheckSheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(CPageProv31::IDC_LINK_FIRST), "введено");
        EXPECT_EQ(page.GetDlgItemText(CPageProv31::IDC_LINK_SECOND), "введено");
        for (int cell : {0, 2, 4, 5, 6, 7})
            EXPECT_EQ(page.GetDlgItemText(1000 + cell).toStdString(), "T" + std::to_string(cell + 1));
        page.SetDlgItemText(CPageProv31::IDC_LINK_SECOND, "выведено");
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_page_31.png"));
    }, plat::IDOK);
    EXPECT_EQ(Cell(3, 1), "введено");
    EXPECT_EQ(Cell(3, 3), "выведено");
}

TEST_F(WistropHandPages, InsulationBelowTwentyIsRed)
{
    Set(4, 0, "19.99");
    Set(4, 1, "20");
    Set(4, 2, "1e3");
    WithPage<CPageProv41>(134, 0, [](CPageProv41& page, CCheckSheet& sheet) {
        EXPECT_TRUE(Red(page.GetDlgItem(1000)));
        EXPECT_FALSE(Red(page.GetDlgItem(1001)));
        EXPECT_FALSE(Red(page.GetDlgItem(1002)));
        auto* edit = page.Item<QLineEdit>(1002);
        edit->setFocus();
        edit->setText("T1");
        EXPECT_FALSE(Red(edit)) << "a placeholder";
        edit->clear();
        EXPECT_TRUE(Red(edit)) << "empty";
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_page_41.png"));
    });
}

TEST_F(WistropHandPages, F1OnTheFrequencyPageAsksItsSheetsHelp)
{
    WithPage<wistrop::CPageProv73>(137, 1, [](wistrop::CPageProv73& page, CCheckSheet& sheet) {
        if (plat::HtmlView* help = plat::HelpView())
            help->LoadHtml("<p></p>", "nothing");
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(page.GetDlgItem(1000), &f1);
        EXPECT_EQ(sheet.HelpContext(), 131313u);
        ASSERT_NE(plat::HelpView(), nullptr);
        EXPECT_TRUE(plat::HelpView()->LocationPath().endsWith("/doc/zidu/Wistrop/help.html"));
    });
}

}  // namespace hand_pages_test
