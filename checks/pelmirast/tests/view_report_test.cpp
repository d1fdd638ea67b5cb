// Pelmirast's tree, HTML pane and report: the ten checks in the receivers' order under the bold
// root, which opens nothing, an item moved elsewhere still opening its check; a check page's
// placeholders and hidden rows, its links refused and the root page's followed, New composing
// the page shown again; only the source voltages' page driving the LF multimeter; "в HTML" and
// the OpenDocument text with the ten pages in the tree's order; the About box and the main
// window with and without an instrument.
#include "PelmirastTestKit.h"

#include "CheckView.h"
#include "DesktopOpenCatcher.h"
#include "LeftView.h"
#include "TestPicture.h"
#include "TreeItemMove.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/testing/HtmlViewClicks.h"
#include "platform/zipparts.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace view_report_test {

namespace fs = std::filesystem;

// Drives the main frame as a user would, by tree selections, clicks in the HTML view and menu
// actions, and reads back the composed page or the saved file. Cells are addressed by check type,
// which is the check ID less 130, so check 141 has type 11 and template 11.html. A page is
// composed when its item is selected, so templates and cells have to be written before the
// selection. Dialog and file answers are queued before the action that asks for them. The titles
// below serve twice, as the expected tree texts and as the expected order of headings in the
// reports.
const char* const kTitles[] = {
    "Файл, предприятие, объект, присоединение",
    "Проверка изоляции",
    "Напряжения источников",
    "Характеристика Rвх ЛФ",
    "Проверка линейного фильтра",
    "Параметры команд",
    "Проверка напряжений чувствительности и предупреждения",
    "Граничные частоты команд",
    "Проверка избирательности приемника",
    "Амплитудная характеристика",
};

class PelmirastView : public PelmirastFrameTest {
protected:
    // Finds the item by its stored check ID, not by its place, so the lookup still works after an
    // item was moved. An ID that is not in the tree gives nullptr.
    plat::HTREEITEM Item(unsigned checkId)
    {
        for (QTreeWidgetItemIterator it(&Tree()); *it; ++it)
            if (Tree().GetItemData(*it) == checkId)
                return *it;
        return nullptr;
    }
    void Select(unsigned checkId) { Tree().SelectItem(Item(checkId)); }
    // Reads the composed page's markup from disk. Tests use it instead of ShownText where tags or
    // unreplaced placeholders matter.
    std::string ShownFile() { return plat::ReadRegularFile(View().LocationPath().toStdString(), 1 << 20); }
    void UseOwnPages()
    {
        UseOwnHelpFolder();
        WriteHelpPage("NoHelp.html", "<p>Нет</p>\n");
        WriteHelpPage("other.html", "<p>Другая</p>\n");
        WriteHelpPage("Pelmirast.html", "<p>Приемник</p><a href=\"other.html\">дальше</a>\n");
    }
    // Each page's heading after the one before.
    static void ExpectTenPagesInOrder(const std::string& text)
    {
        // The search resumes one character past the start of the previous match, so a heading that
        // stands only before its predecessor is not found.
        size_t last = 0;
        for (const char* title : kTitles) {
            const size_t at = text.find(title, last);
            // A failed assertion leaves only this helper; the calling test goes on, with the
            // failure recorded.
            ASSERT_NE(at, std::string::npos) << title;
            last = at + 1;
        }
    }
};

TEST_F(PelmirastView, TheTreeListsTheTenChecksUnderTheBoldRoot)
{
    std::vector<unsigned> ids;
    std::vector<std::string> texts;
    for (QTreeWidgetItemIterator it(&Tree()); *it; ++it) {
        ids.push_back(unsigned(Tree().GetItemData(*it)));
        texts.push_back((*it)->text(0).toStdString());
    }
    // The order is not numeric: 154 stands between 135 and 138. Comparing the whole list also
    // catches an extra or a missing item.
    EXPECT_EQ(ids, (std::vector<unsigned>{130, 132, 134, 135, 154, 138, 139, 140, 141, 142, 144}));
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], "АКА-16 \"Ridu\" - приемник");
    EXPECT_TRUE(Item(130)->font(0).bold());
    // Shifted by one because texts[0] is the root, which has no entry in kTitles.
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], kTitles[i - 1]);
    // The blank passed in does not appear in the expected title, which is composed from the
    // program's state. The same call is repeated below after the device number changes, and the
    // background is checked only after it.
    App().Document()->SetTitle(" ");
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
    EXPECT_TRUE(Tree().HasBackground()) << "the demo background, bitmap 500";
    // Lets pending layout and paint events run, so that the picture shows the finished window.
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(Frame(), "pelmirast_main_window.png"));
    Pribor().m_nDeviceNumber = 5;
    App().Document()->SetTitle(" ");
    EXPECT_FALSE(Tree().HasBackground());
    Select(141);
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(Frame(), "pelmirast_main_window_instrument.png"));
}

TEST_F(PelmirastView, TheRootOpensNothingAndAMovedItemStillOpensItsCheck)
{
    Tree().OpenSelectedCheck(130);
    EXPECT_TRUE(Answerer().Shown().empty());
    CTreeItemMove move(Tree());
    // The item is used through the returned handle from here on, and its check ID is read back to
    // show that the data moved along with the text.
    const plat::HTREEITEM moved = move.MoveItem(Item(154), Item(132));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(Tree().GetItemData(moved), 154u);
    EXPECT_EQ(moved->parent(), Item(132));
    // Queued before the check is opened, because the sheet has to be closed by an answer before
    // the call below can return.
    Answerer().Dialog("CCheckSheet").End(plat::IDCANCEL);
    // The ID comes from the moved item and not from a constant, so the test fails if the move lost
    // it.
    Tree().OpenSelectedCheck(unsigned(Tree().GetItemData(moved)));
    ASSERT_EQ(Answerer().Shown().size(), 1u) << "the input resistance's sheet";
}

TEST_F(PelmirastView, TheAboutBoxNamesTheReceiver)
{
    const CAboutTexts about = ShowAboutBox(Frame(), Answerer(), "pelmirast_about.png");
    // The trailing space belongs to the expected name.
    EXPECT_EQ(about.name, "Специальная программа АКА-16 \"Ridu\" - приемник ");
    EXPECT_EQ(about.title, "АКА-16 \"Ridu\" - приемник");
    // Only the prefix is compared, so the rest of the version text can change freely.
    EXPECT_TRUE(about.version.startsWith("версия от ")) << about.version.toStdString();
}

// Placeholders 1 to 150 are the check type's cells, 151 names none; a row whose display cell
// says "none" is left out.
TEST_F(PelmirastView, ACheckPageShowsItsTypesCellsAndLeavesOutHiddenRows)
{
    UseOwnPages();
    // Placeholder n shows cell n - 1: <%1%> is cell 0 and <%137%> is cell 136. The latter appears
    // once as plain text, to show its value, and once as the row's display, to show its effect.
    WriteHelpPage("11.html", "<p><%1%>|<%15%>|<%1%>|<%151%>|<%137%></p>"
                             "<table><tr style=\"display:<%137%>\"><td>команда 17</td></tr></table>\n");
    Select(141);
    // The repeated placeholder is filled both times, the unknown one stays as written, and the
    // hidden row goes with its tags, leaving an empty table.
    EXPECT_NE(ShownFile().find("<p>T1|T15|T1|<%151%>|none</p><table></table>"), std::string::npos) << ShownFile();
    EXPECT_EQ(ShownText().find("команда 17"), std::string::npos);
    SetCell(11, 0, "старое");
    // Going to the root and back makes the page be composed again, now with the changed cell.
    Select(130);
    Select(141);
    EXPECT_NE(ShownText().find("старое"), std::string::npos);
    // No selection follows, so the fresh text can only come from the new protocol refreshing the
    // page already shown.
    App().NewProtocol();
    EXPECT_NE(ShownText().find("T1|T15"), std::string::npos) << "composed again from the fresh cells";
}

TEST_F(PelmirastView, LinksOfACheckPageAreRefusedAndTheRootPageFollowsThem)
{
    UseOwnPages();
    WriteHelpPage("10.html", "<p><a href=\"other.html\">другая</a></p>\n");
    Select(140);
    const QString page = View().LocationPath();
    // The click itself must succeed, or an unchanged path could just mean that the link was never
    // hit.
    EXPECT_TRUE(plattest::ClickText(View(), "другая"));
    EXPECT_EQ(View().LocationPath(), page);
    Select(130);
    EXPECT_NE(ShownText().find("Приемник"), std::string::npos);
    const QString root = View().LocationPath();
    EXPECT_TRUE(plattest::ClickText(View(), "дальше"));
    EXPECT_NE(View().LocationPath(), root);
    EXPECT_TRUE(View().LocationPath().endsWith("/other.html")) << "beside the composed page";
}

// The program's own pages: "в HTML" and the OpenDocument text read back.
TEST_F(PelmirastView, TheReportHoldsTheTenPagesInTreeOrder)
{
    // The file name and the message box are answered in advance, since triggering the action runs
    // the whole save before it returns.
    Answerer().AnswerFile(File("протокол.html"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32882)->trigger();
    const std::string report = plat::ReadRegularFile(File("протокол.html"), 1 << 22);
    ExpectTenPagesInOrder(report);

    // Has to exist before the action is triggered, so that it records the request to open the
    // saved document.
    CDesktopOpenCatcher catcher;
    Answerer().AnswerFile(File("протокол.odt"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32849)->trigger();
    ASSERT_EQ(catcher.m_urls.size(), 1);
    // An OpenDocument file is a zip archive whose text body is in content.xml, so the headings are
    // looked for in that part.
    plat::ZipParts parts;
    std::string error;
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(File("протокол.odt"), 1 << 22), error)) << error;
    ASSERT_NE(parts.Find("content.xml"), nullptr);
    ExpectTenPagesInOrder(parts.Find("content.xml")->data);
}

// Only the source voltages' page starts and stops the LF multimeter and, while it is open,
// offers its menu over an input; "LOAD", "SAVE" and "SUBMIT" change nothing anywhere.
TEST_F(PelmirastView, TheSourceVoltagesPageAloneDrivesTheLfMultimeter)
{
    UseOwnPages();
    // Both checks get the same inputs, so a difference in behaviour comes from the check and not
    // from its template.
    const std::string inputs = "<p><input id=\"STARTLM\" value=\"Включить\"> <input id=\"STOPLM\" value=\"Выключить\">"
                               " <input id=\"LOAD\" value=\"Загрузить\"> <input id=\"SAVE\" value=\"Сохранить\">"
                               " <input id=\"SUBMIT\" value=\"Записать\"> <%1%></p>\n";
    WriteHelpPage("5.html", inputs);
    WriteHelpPage("10.html", inputs);
    std::vector<std::vector<plat::MenuEntry>> menus;
    // Records the entries instead of showing a menu and returns 0, which chooses nothing. It
    // refers to the local list above.
    plat::SetMenuTracker([&](const std::vector<plat::MenuEntry>& entries, QPoint) {
        menus.push_back(entries);
        return plat::UINT(0);
    });
    Select(140);
    EXPECT_TRUE(plattest::ClickText(View(), "Включить"));
    EXPECT_FALSE(Frame().IsLfMultimeterOpen()) << "not on 140";
    Select(135);
    EXPECT_TRUE(plattest::RightClickText(View(), "Включить"));
    EXPECT_TRUE(menus.empty()) << "the LF multimeter is closed";
    EXPECT_TRUE(plattest::ClickText(View(), "Включить"));
    ASSERT_TRUE(Frame().IsLfMultimeterOpen());
    EXPECT_TRUE(plattest::RightClickText(View(), "Включить"));
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 1u);
    EXPECT_EQ(menus[0][0].id, 32774u);
    // The multimeter is still open here, so the missing menu is due to the page alone.
    Select(140);
    EXPECT_TRUE(plattest::RightClickText(View(), "Включить"));
    EXPECT_EQ(menus.size(), 1u) << "no menu on 140";
    Select(135);
    // Set after the page was composed, so the page and the protocol now differ. A button that
    // wrote the page's old value back would show up in this cell.
    SetCell(5, 0, "после");
    const QString page = View().LocationPath();
    for (const char* text : {"Загрузить", "Сохранить", "Записать"})
        EXPECT_TRUE(plattest::ClickText(View(), text)) << text;
    EXPECT_EQ(Cell(5, 0), "после");
    EXPECT_EQ(View().LocationPath(), page);
    EXPECT_TRUE(plattest::ClickText(View(), "Выключить"));
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());
    // Removed before the list it refers to goes out of scope.
    plat::SetMenuTracker(nullptr);
    EXPECT_TRUE(Answerer().Shown().empty());
}

// The program's templates on a 16-command protocol: every cell the check's pages write is shown
// (of the line filter its results; the swept points only redraw its graph); the rows of commands
// 17 to 32 are left out by their "none", and the boards КП5-3 and КП5-4 of the header are blank.
TEST_F(PelmirastView, TheTemplatesShowEveryCellOfASixteenCommandProtocol)
{
    // The brackets keep numbers apart: a search for <1> does not match inside <11>, as a bare 1
    // would.
    auto mark = [](int cell) { return "<" + std::to_string(cell) + ">"; };
    // Gives the cells from 0 to count - 1, so upTo(4) is 0, 1, 2, 3.
    auto upTo = [](int count) {
        std::vector<int> cells;
        for (int cell = 0; cell < count; ++cell)
            cells.push_back(cell);
        return cells;
    };
    std::vector<int> command, commandHidden, edges, edgesHidden, header;
    // Splits the 32 command rows after the sixteenth. For check 141 row k owns cells 3k to 3k + 2
    // and 102 + k: row 0 has 0, 1, 2 and 102, and row 16, the first hidden one, has 48, 49, 50 and
    // 118. Check 139 is tested on the middle cell alone, 3k + 1.
    for (int k = 0; k < 32; ++k) {
        (k < 16 ? command : commandHidden).push_back(3 * k + 1);
        for (int cell : {3 * k, 3 * k + 1, 3 * k + 2, 102 + k})
            (k < 16 ? edges : edgesHidden).push_back(cell);
    }
    // These cells belong to no command row, so they are expected whatever the number of commands.
    for (int cell : {96, 97, 98, 99, 100, 101, 134, 135})
        edges.push_back(cell);
    // These seven of the header's 89 cells are neither marked nor looked for, which leaves 82 to
    // be shown.
    const std::vector<int> blank = {16, 17, 22, 23, 47, 48, 49};
    for (int cell = 0; cell < 89; ++cell)
        if (std::find(blank.begin(), blank.end(), cell) == blank.end())
            header.push_back(cell);
    const struct {
        unsigned checkId;
        std::vector<int> shown, hidden;
    } pages[] = {{132, header, {}},         {134, upTo(4), {}},   {135, upTo(4), {}},
                 {154, upTo(26), {}},       {138, upTo(8), {}},   {139, command, commandHidden},
                 {140, upTo(2), {}},        {141, edges, edgesHidden}, {142, upTo(2), {}},
                 {144, upTo(33), {}}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.checkId);
        const int type = int(page.checkId) - 130;
        // Hidden cells are marked too, so a mark missing from the text means that the row was left
        // out and not that its cell was empty. The display cells are not overwritten, since their
        // "none" is what hides the rows.
        for (const std::vector<int>* cells : {&page.shown, &page.hidden})
            for (int cell : *cells)
                SetCell(type, cell, mark(cell));
        // Passing through the root makes the next selection a real change, after the marks are
        // set.
        Select(130);
        Select(page.checkId);
        const std::string text = ShownText();
        for (int cell : page.shown)
            EXPECT_NE(text.find(mark(cell)), std::string::npos) << cell;
        for (int cell : page.hidden)
            EXPECT_EQ(text.find(mark(cell)), std::string::npos) << cell;
        if (page.checkId == 132) {
            EXPECT_EQ(text.find("КП5-3"), std::string::npos);
            EXPECT_EQ(text.find("КП5-4"), std::string::npos);
        }
        QApplication::processEvents();
        EXPECT_TRUE(zemiltest::SavePicture(View(), "pelmirast_page_" + std::to_string(page.checkId) + ".png"));
    }
}

// Each page in the report with every ":inline" rewritten, on pages of the test's own.
TEST_F(PelmirastView, TheReportRewritesEveryInlineDisplay)
{
    UseOwnPages();
    // Check 132 is missing here because its page is written separately below, with two inline
    // displays to rewrite.
    for (unsigned checkId : {134u, 135u, 154u, 138u, 139u, 140u, 141u, 142u, 144u})
        WriteHelpPage(std::to_string(checkId - 130) + ".html", "<p>" + std::to_string(checkId) + "</p>\n");
    WriteHelpPage("2.html", "<p style=\"display:inline\">132 <%1%></p><span style=\"display:inline\">еще</span>\n");
    Answerer().AnswerFile(File("свои.html"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32882)->trigger();
    // The exact comparison also shows that the pages are joined without anything added: the line
    // breaks are those of the templates themselves. Both displays of the first page are changed,
    // not just the first one.
    EXPECT_EQ(plat::ReadRegularFile(File("свои.html"), 1 << 20),
              "<p style=\"display:_inline_1_\">132 16</p><span style=\"display:_inline_1_\">еще</span>\n"
              "<p>134</p>\n<p>135</p>\n<p>154</p>\n<p>138</p>\n<p>139</p>\n<p>140</p>\n<p>141</p>\n<p>142</p>\n"
              "<p>144</p>\n");
}

}  // namespace view_report_test
