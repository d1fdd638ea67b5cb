// Quilbrex's check sheets as the dispatcher opens them: the scheme's picture of the check, the
// main check's sheet that shows the one page of its check, the layout that follows a resize
// (the command parameters' sheet keeps its size), the help of each sheet, and pictures of
// every sheet for a person to look at.
#include "QuilbrexTestKit.h"

#include "CheckSheet.h"
#include "CheckView.h"
#include "HelpSection.h"
#include "PageProvShema.h"
#include "QuilbrexChecks.h"
#include "TestPicture.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/picturestatic.h"

#include <QStackedWidget>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class CheckSheetTest : public QuilbrexFrameTest {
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
    static QImage Shown(const CPageProvShema& page) { return page.Picture()->pixmap().toImage(); }
};

// The main check's sheet shows the scheme of its check and that check's page alone.
TEST_F(CheckSheetTest, TheMainChecksSheetShowsThePageAndPictureOfItsCheck)
{
    struct Case {
        unsigned checkId;
        unsigned picture;
        int nCells;
        plat::DWORD help;
    };
    for (const Case& c : {Case{156, 279, 26, 131313}, Case{157, 277, 7, 131294}, Case{158, 278, 128, 131296},
                          Case{159, 280, 4, 131251}, Case{160, 275, 2, 131313}}) {
        SCOPED_TRACE(c.checkId);
        WithSheet(c.checkId, [&](CCheckSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle().toStdString(), "Проверка основных параметров ПРМ");
            ASSERT_EQ(sheet.GetPageCount(), 2);
            ASSERT_NE(sheet.SchemePage(), nullptr);
            EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, c.picture);
            EXPECT_EQ(Shown(*sheet.SchemePage()), plat::LoadPicture(c.picture).toImage());
            EXPECT_EQ(dynamic_cast<CCheckCells&>(*sheet.Pages().at(1)).m_nCells, c.nCells);
            EXPECT_EQ(sheet.HelpContext(), c.help);
        });
    }
}

TEST_F(CheckSheetTest, SheetsWithoutASchemeStartWithTheirCheckPage)
{
    for (unsigned checkId : {132u, 133u, 134u, 145u}) {
        SCOPED_TRACE(checkId);
        WithSheet(checkId, [checkId](CCheckSheet& sheet) {
            EXPECT_EQ(sheet.SchemePage(), nullptr);
            EXPECT_EQ(sheet.GetActivePage(), sheet.Pages().front().get());
            if (checkId == 145) {
                EXPECT_EQ(sheet.HelpContext(), 131261u);
            }
        });
    }
}

// Growing a sheet keeps Help, Cancel and OK 7 pixels apart in the bottom right-hand corner and
// grows the tab control and the page; the command parameters' sheet keeps its size.
TEST_F(CheckSheetTest, GrowingASheetKeepsTheButtonsInTheCornerTheCommandSheetIsFixed)
{
    WithSheet(140, [](CCheckSheet& sheet) {
        EXPECT_FALSE(sheet.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_GT(sheet.maximumWidth(), sheet.minimumWidth());
        CPageProvShema& scheme = *sheet.SchemePage();
        const QSize page = scheme.size();
        const QRect picture = scheme.Picture()->geometry();
        const QSize grow(240, 160);
        sheet.resize(sheet.size() + grow);
        const QRect help = sheet.GetDlgItem(plat::IDHELP)->geometry();
        const QRect cancel = sheet.GetDlgItem(plat::IDCANCEL)->geometry();
        const QRect ok = sheet.GetDlgItem(plat::IDOK)->geometry();
        EXPECT_EQ(sheet.width() - help.right() - 1, 7);
        EXPECT_EQ(sheet.height() - help.bottom() - 1, 7);
        EXPECT_EQ(help.left() - cancel.right() - 1, 7);
        EXPECT_EQ(cancel.left() - ok.right() - 1, 7);
        const QRect stack = sheet.findChild<QStackedWidget*>()->geometry();
        EXPECT_EQ(ok.top() - stack.bottom() - 1, 7);
        EXPECT_EQ(scheme.size(), page + grow);
        EXPECT_EQ(scheme.Picture()->geometry(), picture);
        ASSERT_TRUE(sheet.SetActivePage(1));
        QWidget* check = sheet.GetPage(1);
        EXPECT_EQ(plat::CRect(QRect(check->mapTo(&sheet, QPoint(0, 0)), check->size())), sheet.PageArea());
    });
    WithSheet(139, [](CCheckSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle().toStdString(), "Параметры команд ");
        EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
    });
}

// Every picture a sheet shows is the program's, at its size.
TEST_F(CheckSheetTest, EveryConnectionPictureHasItsSize)
{
    const std::pair<unsigned, QSize> sizes[] = {
        {250, {500, 275}}, {256, {500, 275}}, {258, {500, 348}}, {259, {500, 361}}, {275, {464, 363}},
        {277, {497, 343}}, {278, {497, 392}}, {279, {622, 391}}, {280, {466, 343}}, {281, {500, 361}},
        {282, {500, 384}}, {274, {500, 275}}};
    for (const auto& [id, size] : sizes)
        EXPECT_EQ(plat::LoadPicture(id).size(), size) << id;
}

// The help page has an anchor for every context a sheet asks for.
TEST_F(CheckSheetTest, EveryHelpContextHasItsAnchor)
{
    const std::string page = plat::ReadRegularFile(
        QCoreApplication::applicationDirPath().toStdString() + "/doc/zidu/Quilbrex/help.html", 1 << 20);
    ASSERT_FALSE(page.empty());
    for (const CSheetRow& row : quilbrex::QuilbrexCheckTable().sheets) {
        SCOPED_TRACE(row.nCheckId);
        const std::string context = std::to_string(row.nHelpContext);
        EXPECT_EQ(plat::HelpTarget(row.nHelpContext), "zidu/Quilbrex/help.html#" + context);
        EXPECT_NE(page.find("id=\"" + context + "\""), std::string::npos);
    }
}

// Every help a sheet opens is a section of its own that names each check that opens it and
// says, for each, what it measures, how the instrument is connected, the steps and the norm.
// Each sheet gives one help on all its tabs.
TEST_F(CheckSheetTest, EveryHelpASheetOpensExplainsItsChecks)
{
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const CSheetRow& row : quilbrex::QuilbrexCheckTable().sheets) {
        EXPECT_EQ(row.help, CSheetRow::Help::fixed) << row.nCheckId;
        WithSheet(row.nCheckId, [&](CCheckSheet& sheet) {
            checksOf[sheet.HelpContext()].insert(helpsection::CheckName(row));
        });
    }
    EXPECT_EQ(checksOf.size(), 19u);
    helpsection::ExpectSectionsExplain(checksOf);
}

// The help window on three checks' help, scrolled to their sections.
TEST_F(CheckSheetTest, PicturesOfTheHelp)
{
    helpsection::SaveHelpPictures({131296, 131313, 131269}, "quilbrex_help_");
}

// Every sheet at its size and grown.
TEST_F(CheckSheetTest, PicturesOfEverySheet)
{
    for (const CSheetRow& row : quilbrex::QuilbrexCheckTable().sheets) {
        const std::string name = "quilbrex_sheet_" + std::to_string(row.nCheckId);
        WithSheet(row.nCheckId, [&name](CCheckSheet& sheet) {
            EXPECT_TRUE(zemiltest::SavePicture(sheet, name + ".png"));
            sheet.resize(sheet.size() + QSize(160, 100));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, name + "_grown.png"));
        });
    }
}

}  // namespace
