// The document's title and the help view: pages following the tree, "app:" links toggling
// instrument windows without leaving the page, page cells, and a picture of the view.
#include "frame/HollcarnDoc.h"
#include "views/HollcarnView.h"

#include "ValueHelpers.h"
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/ui.h"
#include "platform/window.h"

#include "HostTestApp.h"
#include "TestPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The folder of the programs, where the build puts the help pages.
std::string HostFolder() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../bin").toStdString(); }

TEST(HollcarnDoc, TitleCases)
{
    // The initialisers run: copy number, port, instrument number, ВЧ25 flag, file name. The
    // expected titles show the rules: a copy number of 0 adds no prefix, port -1 reads as USB and
    // 3 as СОМ3, and instrument numbers -999, -1 and 0 all read as not connected, while 17 and 512
    // are printed.
    struct Case {
        CTitleParts parts;
        const char* title;
    } cases[] = {
        {{0, -1, -999, 0, "k.cfg"}, "ЗЕМИЛ ВЧ (прибор-не подкл. на USB, файл коэф - k.cfg)"},
        {{0, -1, 0, 1, "k.cfg"}, "ЗЕМИЛ ВЧ25 (прибор-не подкл. на USB, файл коэф - k.cfg)"},
        {{0, -1, 512, 0, "a.cfg"}, "ЗЕМИЛ ВЧ (прибор-512, подкл. на USB, файл коэф - a.cfg)"},
        {{2, 3, 17, 0, "a.cfg"}, "(копия 2) ЗЕМИЛ ВЧ (прибор-17, подкл. на СОМ3, файл коэф - a.cfg)"},
        {{1, 4, -1, 1, "b"}, "(копия 1) ЗЕМИЛ ВЧ25 (прибор-не подкл. на СОМ4, файл коэф - b)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHollcarnDoc::ComposeTitle(c.parts), c.title);
    // "СОМ" in the titles is Cyrillic: code page 1251 bytes D1 CE CC.
    EXPECT_NE(CHollcarnDoc::ComposeTitle(cases[3].parts).find("\xD0\xA1\xD0\x9E\xD0\x9C" "3"),
              std::string::npos);

    // With the flag false the title stays empty, yet dirty is still cleared. It is set back to 1
    // before the second call, so each 0 must come from the call just made.
    CHollcarnDoc doc;
    int dirty = 1;
    doc.SetTitle(cases[0].parts, false, dirty);
    EXPECT_EQ(doc.GetTitle(), "");
    EXPECT_EQ(dirty, 0);
    dirty = 1;
    doc.SetTitle(cases[2].parts, true, dirty);
    EXPECT_EQ(doc.GetTitle(), cases[2].title);
    EXPECT_EQ(dirty, 0);
}

// The main frame's part: the commands the view sends it.
class FrameStandIn : public plat::Window {
public:
    // Kept in order of arrival with repeats, because the link test compares the whole list.
    std::vector<plat::WPARAM> commands;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        // Other messages are swallowed with 0 and leave no trace in the list.
        if (message == plat::WM_COMMAND)
            commands.push_back(wParam);
        return 0;
    }
};

class HelpViewTest : public ::testing::Test {
protected:
    HelpViewTest() : view(HostFolder()) {}
    void SetUp() override
    {
        // The frame window must exist before its handle is read for the view. If creation fails,
        // the fatal assertion keeps the test body from running.
        ASSERT_TRUE(frame.Create("CMainFrame", "ЗЕМИЛ ВЧ"));
        view.m_hMainWnd = frame.GetSafeHwnd();
        view.resize(760, 560);
        view.show();
        view.OnInitialUpdate();
    }
    // File name only, so that expectations do not depend on where the help folder lies.
    QString Page() const { return QFileInfo(view.LocationPath()).fileName(); }

    // Declared before the view, so it is destroyed after it and the handle held in m_hMainWnd
    // outlives its user.
    FrameStandIn frame;
    CHollcarnView view;
};

TEST_F(HelpViewTest, PagesFollowTheTree)
{
    EXPECT_EQ(Page(), "haupt.htm");
    EXPECT_TRUE(view.toPlainText().contains("Ручное управление"));
    struct Case {
        unsigned mode;
        const char* page;
    } cases[] = {{32800, "test.html"},         {32801, "kalibrovka.html"},
                 {32799, "konkret.html"},      {32813, "kalibrovka_LGEN.html"},
                 {32910, "kalibrovka_SELV_H5_3.html"}, {32797, "NoHelp.html"},
                 {32822 + 77, "NoHelp.html"}};  // a special program that is not there
    for (const Case& c : cases) {
        // The chosen mode travels in lParam. SendMessage returns only after the view has handled
        // it, so the page can be checked at once.
        view.SendMessage(plat::WM_COMMAND, ID_TREE_SELECTION, c.mode);
        EXPECT_EQ(Page(), c.page) << c.mode;
        EXPECT_FALSE(view.toPlainText().contains("Страница не найдена")) << c.page;
    }
    // Every page the tree can ask for is installed.
    for (unsigned mode = 32796; mode <= 32910; ++mode) {
        // Asks the mapping directly, without loading pages. Modes with no page of their own, such
        // as 32797, map to NoHelp.html, which therefore has to be installed as well.
        const std::string page = CHollcarnView::PageOfMode(mode);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(HostFolder() + "/doc/" + page))) << page;
    }
}

TEST_F(HelpViewTest, AppLinksToggleInstrumentWindowsAndStayOnThePage)
{
    view.SendMessage(plat::WM_COMMAND, ID_TREE_SELECTION, 32798);
    // Taken before the links are followed: an unchanged file name alone would not reveal altered
    // page content.
    const QString text = view.toPlainText();
    for (const char* target : {"app:1006", "APP:1006", "app:10x06", "app:1009", "app:1001"})
        view.Navigate(target);
    // Five links but four commands: one target sends nothing, while repeated commands are each
    // delivered.
    EXPECT_EQ(frame.commands, (std::vector<plat::WPARAM>{32792, 32792, 32792, 32785}));
    EXPECT_EQ(Page(), "manual.html");
    EXPECT_EQ(view.toPlainText(), text);
    EXPECT_EQ(CHollcarnView::CommandOfTarget("app:1008"), 32780u);
    EXPECT_EQ(CHollcarnView::CommandOfTarget("app:66542"), 32792u);  // 16 bits of it: 1006
}

TEST_F(HelpViewTest, PageCellsShowTheirValues)
{
    QTemporaryDir dir;
    QFile page(dir.filePath("cells.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>U = <span id=\"T3\" value=\"7.5 В\">T3</span></p>"
               "<p id=T1>нет значения</p></body></html>");
    // Closing flushes the buffered text to disk before the view opens the file by its path.
    page.close();
    view.Navigate(dir.filePath("cells.html"));
    // Cells count from zero, so T3 is cell 2 and T1 is cell 0. An index with no cell, such as 99,
    // gives an empty string.
    EXPECT_EQ(view.Cell(2), "7.5 В");
    EXPECT_EQ(view.Cell(0), "");
    EXPECT_EQ(view.Cell(99), "");
    EXPECT_TRUE(view.toPlainText().contains("U = 7.5 В"));
    EXPECT_FALSE(view.toPlainText().contains("нет значения"));  // T1 has no value: emptied
}

TEST_F(HelpViewTest, PictureOfTheStartPage)
{
    // Only the success of saving is asserted here. The second picture needs the tree command
    // first, which moves the view from the start page to the manual.
    ASSERT_TRUE(zemiltest::SavePicture(view, "help_view.png"));
    view.SendMessage(plat::WM_COMMAND, ID_TREE_SELECTION, 32798);
    ASSERT_TRUE(zemiltest::SavePicture(view, "help_view_manual.png"));
}

}  // namespace

namespace {

// The box of a number outside its range asks for help context 61715; the host's help opens
// the section on it.
TEST(HostHelp, TheRangeBoxsHelpContextOpensItsSection)
{
    std::vector<plat::ShownBox> shown;
    {
        // The answerer lives only in this block and presses OK for the box that 120 outside 0 to
        // 100 brings up. Its record is copied out before it is destroyed.
        plat::TestAnswerer answerer({plat::IDOK});
        EXPECT_EQ(tessaprim::CheckVariableOnEntryInARange(120.0, 0.0, 100.0, "Частота. ", nullptr), 0);
        shown = answerer.Shown();
    }
    // Fatal, because the next lines index the first box.
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].helpContext, 61715u);
    EXPECT_EQ(plat::HelpTarget(shown[0].helpContext), "manual.html#range");
    ASSERT_TRUE(plat::WinHelp(shown[0].helpContext));
    plat::HtmlView* help = plat::HelpView();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->LocationPath().endsWith("/doc/manual.html"));
    EXPECT_TRUE(help->toPlainText().contains("Число вне допустимых пределов"));
    // Closes the help window opened above, so that it does not stay open for later tests in the
    // same process.
    plat::WinHelp(0, plat::HELP_QUIT);
}

}  // namespace
