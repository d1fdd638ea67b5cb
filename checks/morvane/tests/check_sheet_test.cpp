// Morvane's check sheets as the dispatcher opens them: the scheme picture of the instrument
// model, loaded once; the layout that follows a resize; the help of each tab; pictures of all
// twenty sheets for a person to look at.
#include "MorvaneViewTestKit.h"

#include "CheckSheet.h"
#include "HelpSection.h"
#include "MorvaneChecks.h"
#include "PageProvShema.h"
#include "TestPicture.h"
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/picturestatic.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class CheckSheetTest : public CheckViewTest {
protected:
    // Runs the check's sheet with one step and cancels it.
    void WithSheet(unsigned checkId, std::function<void(CCheckSheet&)> step)
    {
        Answerer()
            .Dialog("CCheckSheet")
            .Call([step](plat::CDialog& dialog) { step(dynamic_cast<CCheckSheet&>(dialog)); })
            .End(plat::IDCANCEL);
        Open(checkId);
    }
    static QImage Shown(const CPageProvShema& page)
    {
        return page.Picture()->pixmap().toImage();
    }
};

TEST_F(CheckSheetTest, TheSchemeShowsThePictureOfTheInstrumentModel)
{
    struct Case {
        unsigned checkId;
        unsigned older, newer;
    };
    for (const Case& c : {Case{140, 250, 251}, Case{158, 283, 287}, Case{161, 292, 292}, Case{163, 293, 293},
                          Case{135, 256, 257}, Case{164, 290, 291}}) {
        for (int model : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.checkId) + " model " + std::to_string(model));
            HostSetup().m_bNewHF25 = model;
            const unsigned expected = model ? c.newer : c.older;
            WithSheet(c.checkId, [&](CCheckSheet& sheet) {
                ASSERT_NE(sheet.SchemePage(), nullptr);
                EXPECT_EQ(sheet.GetActivePage(), sheet.SchemePage());
                EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, expected);
                const QImage picture = plat::LoadPicture(expected).toImage();
                ASSERT_FALSE(picture.isNull());
                EXPECT_EQ(Shown(*sheet.SchemePage()), picture);
            });
        }
    }
}

// The picture is read at the first activation only; the page keeps it through tab changes.
TEST_F(CheckSheetTest, ATabChangeDoesNotLoadThePictureAgain)
{
    WithSheet(140, [](CCheckSheet& sheet) {
        CPageProvShema& scheme = *sheet.SchemePage();
        const QImage first = Shown(scheme);
        scheme.m_nBitmapId = 283;
        ASSERT_TRUE(sheet.SetActivePage(1));
        ASSERT_TRUE(sheet.SetActivePage(0));
        EXPECT_EQ(Shown(scheme), first);
        EXPECT_EQ(Shown(scheme), plat::LoadPicture(250).toImage());
    });
}

TEST_F(CheckSheetTest, ASheetWithoutASchemeHasNoneAndAMissingPictureShowsNothing)
{
    WithSheet(139, [](CCheckSheet& sheet) {
        EXPECT_EQ(sheet.SchemePage(), nullptr);
        EXPECT_EQ(sheet.GetPageCount(), 3);
    });
    CSheetRow row = *morvane::MorvaneCheckTable().FindSheet(140);
    row.nPicture[0] = 299;
    CCheckSheet sheet(row, {}, nullptr, false, App().PageContext());
    ASSERT_TRUE(sheet.CreateModeless("#32770"));
    EXPECT_TRUE(sheet.SchemePage()->Picture()->pixmap().isNull());
    sheet.DestroyWindow();
}

// Any sheet can be resized by its border and has no minimise, maximise or restore; growing it
// keeps Help, Cancel and OK 7 pixels apart in the bottom right-hand corner and grows the tab
// control, the page and the scheme's frame, the picture staying as it is.
TEST_F(CheckSheetTest, GrowingASheetKeepsTheButtonsInTheCornerAndGrowsTheTabControlAndPage)
{
    WithSheet(140, [](CCheckSheet& sheet) {
        const Qt::WindowFlags flags = sheet.windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_GT(sheet.maximumWidth(), sheet.minimumWidth());
        EXPECT_FALSE(sheet.GetDlgItem(plat::ID_APPLY_NOW)->isVisible()) << "no Apply";
        CPageProvShema& scheme = *sheet.SchemePage();
        const QRect picture = scheme.Picture()->geometry();
        const QSize page = scheme.size();
        for (QSize grow : {QSize(0, 0), QSize(240, 160)}) {
            SCOPED_TRACE(grow.width());
            sheet.resize(sheet.size() + grow);
            const QRect help = sheet.GetDlgItem(plat::IDHELP)->geometry();
            const QRect cancel = sheet.GetDlgItem(plat::IDCANCEL)->geometry();
            const QRect ok = sheet.GetDlgItem(plat::IDOK)->geometry();
            EXPECT_EQ(sheet.width() - help.right() - 1, 7);
            EXPECT_EQ(sheet.height() - help.bottom() - 1, 7);
            EXPECT_EQ(help.left() - cancel.right() - 1, 7);
            EXPECT_EQ(cancel.left() - ok.right() - 1, 7);
            EXPECT_EQ(cancel.bottom(), help.bottom());
            EXPECT_EQ(ok.bottom(), help.bottom());
            const QRect tabs = sheet.findChild<QTabBar*>()->geometry();
            const QRect stack = sheet.findChild<QStackedWidget*>()->geometry();
            EXPECT_EQ(tabs.topLeft(), QPoint(7, 7));
            EXPECT_EQ(stack.left(), 7);
            EXPECT_EQ(sheet.width() - stack.right() - 1, 7);
            EXPECT_EQ(ok.top() - stack.bottom() - 1, 7);
            EXPECT_EQ(plat::CRect(QRect(scheme.mapTo(&sheet, QPoint(0, 0)), scheme.size())), sheet.PageArea());
            EXPECT_EQ(scheme.size(), page + grow);
            EXPECT_EQ(scheme.GetDlgItem(CPageProvShema::IDC_FRAME)->geometry(), scheme.rect().adjusted(7, 7, -7, -7));
            EXPECT_EQ(scheme.Picture()->geometry(), picture);
        }
        // The page shown after a tab change fills the tab control too.
        ASSERT_TRUE(sheet.SetActivePage(1));
        QWidget* check = sheet.GetPage(1);
        EXPECT_EQ(plat::CRect(QRect(check->mapTo(&sheet, QPoint(0, 0)), check->size())), sheet.PageArea());
    });
}

// F1 on a tab asks the sheet, which opens the check's help or the tab's own.
TEST_F(CheckSheetTest, F1OnATabOpensTheHelpOfTheCheckOrOfTheTab)
{
    struct Case {
        unsigned checkId;
        int tab;
        plat::DWORD context;
    };
    const Case cases[] = {{140, 0, 131251}, {140, 1, 131251}, {135, 0, 135173}, {135, 1, 131241},
                          {135, 2, 131242}, {136, 0, 135174}, {132, 2, 131235}, {139, 1, 131247},
                          {144, 3, 131289}, {157, 1, 131293}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.checkId) + " tab " + std::to_string(c.tab));
        WithSheet(c.checkId, [&c](CCheckSheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(c.tab));
            if (plat::HtmlView* help = plat::HelpView())
                help->LoadHtml("<p></p>", "nothing");
            plat::CPropertyPage* page = sheet.GetActivePage();
            QWidget* target = page->focusWidget() ? page->focusWidget() : page;
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(target, &f1);
            EXPECT_EQ(sheet.HelpContext(), c.context);
            const std::string topic = plat::HelpTarget(c.context);
            EXPECT_EQ(topic, "zidu/morvane/proverki.html#" + std::to_string(c.context));
            ASSERT_NE(plat::HelpView(), nullptr);
            EXPECT_TRUE(plat::HelpView()->LocationPath().endsWith("/doc/zidu/morvane/proverki.html"))
                << plat::HelpView()->LocationPath().toStdString();
        });
    }
}

// The help page has an anchor for every context a sheet or a page of Morvane asks for.
TEST_F(CheckSheetTest, EveryHelpContextOfTheSheetsAndPagesHasItsAnchor)
{
    const std::string page = plat::ReadRegularFile(QCoreApplication::applicationDirPath().toStdString() + "/doc/zidu/morvane/proverki.html",
                                                   1 << 20);
    ASSERT_FALSE(page.empty());
    for (const CSheetRow& row : morvane::MorvaneCheckTable().sheets) {
        CCheckSheet sheet(row, {}, nullptr, false, App().PageContext());
        std::vector<plat::DWORD> contexts;
        for (const std::unique_ptr<plat::CPropertyPage>& member : sheet.Pages())
            contexts.push_back(0x20000 + member->m_nIDHelp);
        if (row.nSchemeHelpContext)
            contexts.push_back(row.nSchemeHelpContext);
        for (plat::DWORD context : contexts) {
            SCOPED_TRACE(std::to_string(row.nCheckId) + ": " + std::to_string(context));
            EXPECT_EQ(plat::HelpTarget(context), "zidu/morvane/proverki.html#" + std::to_string(context));
            EXPECT_NE(page.find("id=\"" + std::to_string(context) + "\""), std::string::npos);
        }
    }
}

// Every help a tab of a sheet opens is a section of its own that names the check and says what
// it measures, how the instrument is connected, the steps and the norm.
TEST_F(CheckSheetTest, EveryHelpATabOpensExplainsItsCheck)
{
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const CSheetRow& row : morvane::MorvaneCheckTable().sheets)
        WithSheet(row.nCheckId, [&](CCheckSheet& sheet) {
            for (int tab = 0; tab < sheet.GetPageCount(); ++tab) {
                ASSERT_TRUE(sheet.SetActivePage(tab));
                checksOf[sheet.HelpContext()].insert(helpsection::CheckName(row));
            }
        });
    EXPECT_EQ(checksOf.size(), 28u);
    helpsection::ExpectSectionsExplain(checksOf);
}

// The help window on three checks' help, scrolled to their sections.
TEST_F(CheckSheetTest, PicturesOfTheHelp)
{
    helpsection::SaveHelpPictures({131241, 131251, 131358}, "morvane_help_");
}

// The pictures of the schemes and of the pages that show one, for both models where there are two.
TEST_F(CheckSheetTest, EveryConnectionPictureIsAResourceOfTheProgram)
{
    std::vector<unsigned> ids = {277, 283, 287, 292, 293};
    for (unsigned id = 250; id <= 265; ++id)
        ids.push_back(id);
    for (unsigned id : {267, 268, 269, 270, 271, 272, 274, 275, 279, 280, 281, 282, 290, 291})
        ids.push_back(id);
    for (unsigned id : ids) {
        const QPixmap picture = plat::LoadPicture(id);
        EXPECT_EQ(picture.size(), QSize(500, 275)) << id;
    }
    // The two models' pictures differ.
    EXPECT_NE(plat::LoadPicture(250).toImage(), plat::LoadPicture(251).toImage());
}

// The pages that show their circuit take the one of the instrument's model, scaled into place.
TEST_F(CheckSheetTest, ThePagesCircuitIsTheOneOfTheInstrumentModel)
{
    struct Case {
        unsigned checkId;
        int page;
        unsigned older;
    };
    for (const Case& c : {Case{139, 0, 269}, Case{139, 1, 271}, Case{139, 2, 274}, Case{157, 1, 279}}) {
        for (int model : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.checkId) + " page " + std::to_string(c.page) + " model " + std::to_string(model));
            HostSetup().m_bNewHF25 = model;
            WithSheet(c.checkId, [&](CCheckSheet& sheet) {
                ASSERT_TRUE(sheet.SetActivePage(c.page));
                auto* picture = dynamic_cast<plat::CPictureStatic*>(sheet.GetActivePage()->GetDlgItem(1135));
                ASSERT_NE(picture, nullptr);
                const QPixmap expected = plat::LoadPicture(c.older + unsigned(model));
                ASSERT_FALSE(expected.isNull());
                const QImage shown = picture->pixmap().toImage();
                EXPECT_TRUE(shown.width() == picture->width() || shown.height() == picture->height());
                EXPECT_EQ(shown, expected.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage());
            });
        }
    }
}

// Enter and Esc in a page's edit move on to the next cell; the sheet stays open.
TEST_F(CheckSheetTest, EnterAndEscInACellMoveToTheNextAndLeaveTheSheetOpen)
{
    // The line filter page: from F to R2, its next edit that takes input.
    WithSheet(143, [](CCheckSheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(1));
        plat::CPropertyPage& page = *sheet.GetActivePage();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            page.GetDlgItem(998)->setFocus();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(page.GetDlgItem(998), &press);
            EXPECT_FALSE(sheet.ModalEnded()) << key;
            EXPECT_EQ(sheet.focusWidget(), page.GetDlgItem(1017)) << key;
        }
    });
}

// Every sheet at its size and grown, the scheme tab for both models.
TEST_F(CheckSheetTest, PicturesOfEverySheet)
{
    for (const CSheetRow& row : morvane::MorvaneCheckTable().sheets) {
        for (int model : {0, 1}) {
            if (model && !row.bScheme)
                continue;
            HostSetup().m_bNewHF25 = model;
            const std::string name = "morvane_sheet_" + std::to_string(row.nCheckId) + "_" + std::to_string(model);
            WithSheet(row.nCheckId, [&name, model](CCheckSheet& sheet) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, name + ".png"));
                sheet.resize(sheet.size() + QSize(160, 100));
                EXPECT_TRUE(zemiltest::SavePicture(sheet, name + "_grown.png"));
                // The last tab too: a stand-in check page.
                if (model == 0 && sheet.SetActivePage(sheet.GetPageCount() - 1)) {
                    EXPECT_TRUE(zemiltest::SavePicture(sheet, name + "_last_tab.png"));
                }
            });
        }
    }
}

}  // namespace
