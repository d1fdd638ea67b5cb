// Wistrop's HTML pane and report: the pages composed from one list of 201 cells of a check's
// type, the LF multimeter started once from check 135's page however often it is asked, and
// the report of the thirteen checks' pages in order, in HTML and in the word processor's file,
// and where a template is missing, what the report lacks.
#include "BuildTree.h"
#include "WistropTestKit.h"

#include "CheckView.h"
#include "DesktopOpenCatcher.h"
#include "LeftView.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/testing/HtmlViewClicks.h"
#include "platform/zipparts.h"


#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <fstream>

namespace check_pages_test {

namespace fs = std::filesystem;

// The titles of the report's pages, in report order.
const char* const kReportTitles[] = {
    "Файл, предприятие, объект, присоединение",
    "Внешний и внутренний осмотр, проверка монтажа, положение режимных перемычек",
    "Проверка сопротивления изоляции",
    "Проверка частоты настройки ЛФ",
    "Проверка выходных напряжений блоков питания ПП и ПК",
    "Проверка частоты передатчика",
    "Проверка выходной мощности передатчика",
    "Проверка хар-ки фильтра приемника",
    "Проверка хар-ки чувствительности и вх. сопротивления приемника",
    "Проверка характеристики манипуляции",
    "Проверка затухания ВЧ кабеля и фильтра присоединения",
    "Проверка Zвх ВЧ кабеля",
    "Проверка затухания ВЧ канала",
};

// Each search starts one byte past the previous match, so a title that is present but stands
// earlier than its predecessor is reported as missing. The search is over UTF-8 bytes, and
// starting in the middle of a Cyrillic letter does no harm because a title can't match there.
// ASSERT_NE leaves only this function at the first missing title; the calling test goes on.
void ExpectReportPagesInOrder(const std::string& text)
{
    size_t last = 0;
    for (const char* title : kReportTitles) {
        const size_t at = text.find(title, last);
        ASSERT_NE(at, std::string::npos) << title;
        last = at + 1;
    }
}

class WistropPages : public WistropAppTest {
protected:
    // The base fixture comes first, as the frame is created by the application it provides. Tests
    // reach the tree and the view through m_pFrame, so it must be set before Select or View is
    // called.
    void SetUp() override
    {
        WistropAppTest::SetUp();
        m_pFrame = &App().CreateMainFrameForTest();
        m_pFrame->resize(1000, 640);
        m_pFrame->show();
        m_pFrame->Instruments().SetFolder(zemiltest::BinFolder());
    }
    // The reverse of SetUp: the instruments are closed through the frame, so this has to happen
    // while the frame still exists.
    void TearDown() override
    {
        m_pFrame->CloseAllInstruments();
        m_pFrame->DestroyWindow();
        WistropAppTest::TearDown();
    }
    // Points the application at a help folder of the test's own that holds just these two pages.
    // Call it before Page, which writes into whatever folder is current and would otherwise
    // overwrite a real template. The folder name keeps its final slash because Page joins the file
    // name straight onto it.
    void UseOwnPages()
    {
        App().m_strHelpFolder = File("help/");
        fs::create_directories(App().m_strHelpFolder);
        Page("NoHelp.html", "<p>Нет страницы</p>\n");
        Page("Wistrop.html", "<p>Корень</p>\n");
    }
    // Binary mode keeps "\n" as written, which the exact comparison with ShownFile relies on. The
    // temporary stream closes at the end of the statement, so the file is complete before a Select
    // that follows.
    void Page(const std::string& name, const std::string& text)
    {
        std::ofstream(App().m_strHelpFolder + name, std::ios::binary) << text;
    }
    // Cells count from 0. A failed ASSERT_TRUE returns from Set alone and marks the test failed
    // without stopping it.
    void Set(int type, int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, type, cell, text)); }
    // An id that no item carries selects nothing and raises no failure, so the view stays on the
    // page it had.
    void Select(unsigned checkId)
    {
        CLeftView& tree = *m_pFrame->TreeView();
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (tree.GetItemData(*it) == checkId)
                tree.SelectItem(*it);
    }
    CCheckView& View() { return *m_pFrame->View(); }
    std::string ShownFile() { return plat::ReadRegularFile(View().LocationPath().toStdString(), 1 << 20); }

    CCheckFrame* m_pFrame = nullptr;
};

TEST_F(WistropPages, PlaceholdersOneToTwoHundredFromOneList)
{
    UseOwnPages();
    Page("7.html", "<td><%1%>|<%10%>|<%201%></td>\n");
    Set(7, 0, "первая");
    Set(7, 9, "десятая");
    Select(137);
    // Placeholders count from 1 and cells from 0: <%1%> takes cell 0 and <%10%> takes cell 9.
    // <%201%> stays as text although the list has 201 cells, so cell 200 can't be reached from a
    // template.
    EXPECT_EQ(ShownFile(), "<td>первая|десятая|<%201%></td>\n");
    ASSERT_EQ(View().m_arrCells.size(), 1u);
    EXPECT_EQ(View().m_arrCells[0].size(), 201u);
}

TEST_F(WistropPages, EveryCheckShowsItsPageWithItsCellsUnderTheirLabels)
{
    // A check's protocol type is its id less 130, so type 2 feeds the page of check 132 and type 7
    // that of 137.
    Set(2, 9, "100");
    Set(7, 8, "100.080");
    Set(7, 11, "в допуске");
    Select(132);
    // In the view's plain text the label and its value stand on neighbouring lines, hence the "\n"
    // between them.
    EXPECT_NE(View().toPlainText().toStdString().find("Частота приемопередатчика, кГц\n100"), std::string::npos);
    Select(137);
    const std::string text = View().toPlainText().toStdString();
    EXPECT_NE(text.find("Fпрд, кГц\n100.080"), std::string::npos) << text;
    EXPECT_NE(text.find("Результат\nв допуске"), std::string::npos);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pFrame, "wistrop_page_137_view.png"));
    for (unsigned checkId : App().Profile().m_treeChecks) {
        Select(checkId);
        const QString name = QString::fromStdString(plat::LoadString(checkId));
        EXPECT_TRUE(View().toPlainText().startsWith(name)) << checkId;
    }
}

// The pages of the sweeping checks and those still to come show each cell under its label.
TEST_F(WistropPages, TemplatesShowTheirCellsUnderTheirLabels)
{
    const struct {
        unsigned checkId;
        int cell;
        const char* label;
    } cases[] = {
        {135, 1, "fнастр, Гц"}, {135, 149, "U ген., В"},   {136, 13, "ПП ±120 В"},     {138, 2, "Pвых, Вт"},
        {139, 4, "df, Гц"},     {139, 11, "Uвых (fв1), В"}, {140, 11, "Zвх, Ом"},      {140, 8, "K"},
        {141, 4, "Uполн.м., В"}, {141, 8, "y, °"},          {142, 11, "ВЧ кабель с ФП"}, {143, 5, "Zк, Ом"},
        {144, 15, "прд на другом конце линии"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkId);
        Set(int(c.checkId) - 130, c.cell, "42.125");
        // Neighbouring rows can name the same check, as the two for 139 do, and it would then
        // still be selected from the row before.
        Select(132);  // so that the check's page is composed anew
        Select(c.checkId);
        const std::string text = View().toPlainText().toStdString();
        const size_t label = text.find(c.label);
        ASSERT_NE(label, std::string::npos) << text;
        // Searching from the label on passes over a 42.125 that an earlier row left in a cell
        // above it.
        const size_t value = text.find("42.125", label);
        ASSERT_NE(value, std::string::npos) << text;
        // Lengths are in UTF-8 bytes. "fнастр, Гц" takes 17, so its value must begin less than 57
        // bytes after the label's start.
        EXPECT_LT(value - label, std::strlen(c.label) + 40) << "in the label's row: " << text;
    }
}

// "STARTLM" on check 135's page opens the LF multimeter; asked again, it stays the one window.
TEST_F(WistropPages, StartTheLfMultimeterTwiceOpensItOnce)
{
    UseOwnPages();
    Page("5.html", "<p><input type=\"button\" id=\"STARTLM\" value=\"Включить\"></p>\n");
    Select(135);
    EXPECT_TRUE(plattest::ClickText(View(), "Включить"));
    ASSERT_TRUE(m_pFrame->IsLfMultimeterOpen());
    // If the button toggled the window, this second click would close it and the check below would
    // fail.
    EXPECT_TRUE(plattest::ClickText(View(), "Включить"));
    EXPECT_TRUE(m_pFrame->IsLfMultimeterOpen());
}

// While the LF multimeter is open, a right click on an input of check 135's page offers its
// reading to copy.
TEST_F(WistropPages, TheLfMultimetersMenuOverAnInputOfCheck135)
{
    UseOwnPages();
    Page("5.html", "<p><input type=\"button\" id=\"STARTLM\" value=\"Включить\"></p>\n");
    std::vector<std::vector<plat::MenuEntry>> menus;
    // Stands in for the popup menu: it records the entries and returns 0 instead of an entry's id,
    // so no command is picked.
    plat::SetMenuTracker([&](const std::vector<plat::MenuEntry>& entries, QPoint) {
        menus.push_back(entries);
        return plat::UINT(0);
    });
    Select(135);
    EXPECT_TRUE(plattest::ClickText(View(), "Включить"));
    ASSERT_TRUE(m_pFrame->IsLfMultimeterOpen());
    EXPECT_TRUE(plattest::RightClickText(View(), "Включить"));
    // The tracker holds menus by reference, so it is removed before the assertions below can
    // return early and end that vector's life.
    plat::SetMenuTracker(nullptr);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 1u);
    EXPECT_EQ(menus[0][0].id, 32774u);
    EXPECT_EQ(menus[0][0].text.toStdString(), "Копировать данные(В) из мультиметра НЧ ");
}

TEST_F(WistropPages, TheReportHoldsTheThirteenPagesInOrder)
{
    // Answers are queued before the menu action, since the file dialog and the message box come up
    // while trigger() runs.
    Answerer().AnswerFile(File("протокол.html"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    m_pFrame->MenuAction(32882)->trigger();
    ExpectReportPagesInOrder(plat::ReadRegularFile(File("протокол.html"), 1 << 22));

    // Must exist before the action: the finished document is handed to the desktop to open, and
    // the catcher takes that request instead.
    CDesktopOpenCatcher catcher;
    Answerer().AnswerFile(File("протокол.odt"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    m_pFrame->MenuAction(32852)->trigger();
    ASSERT_EQ(catcher.m_urls.size(), 1);
    // An .odt file is a zip archive whose text lies in content.xml, so the titles are looked for
    // there.
    plat::ZipParts parts;
    std::string error;
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(File("протокол.odt"), 1 << 22), error)) << error;
    ASSERT_NE(parts.Find("content.xml"), nullptr);
    ExpectReportPagesInOrder(parts.Find("content.xml")->data);
}

// Without check 135's template the HTML report ends before its page and the document leaves
// it out; each says so and names the page.
TEST_F(WistropPages, AReportWithoutATemplateSaysItIsIncompleteAndWhichPage)
{
    const fs::path folder = File("help");
    // Copied while HelpFolder() still names the original folder; only the copy loses 5.html.
    fs::copy(App().HelpFolder(), folder);
    fs::remove(folder / "5.html");
    App().m_strHelpFolder = folder.string() + "/";
    const std::string page = "«Проверка частоты настройки ЛФ» (5.html)";

    const std::string html = File("протокол.html");
    Answerer().AnswerFile(html);
    Answerer().Answer(plat::IDOK, "неполный");
    m_pFrame->MenuAction(32882)->trigger();
    const std::string report = plat::ReadRegularFile(html, 1 << 22);
    // Index 3 is check 135's title. The comparison works both ways: titles 0 to 2 must be present,
    // and 3 to 12 must be absent.
    for (size_t i = 0; i < std::size(kReportTitles); ++i)
        EXPECT_EQ(report.find(kReportTitles[i]) != std::string::npos, i < 3) << kReportTitles[i];

    CDesktopOpenCatcher catcher;
    const std::string odt = File("протокол.odt");
    Answerer().AnswerFile(odt);
    Answerer().Answer(plat::IDOK, "неполный");
    m_pFrame->MenuAction(32852)->trigger();
    // The queued answers name just the word "неполный", so the full wording is compared here, in
    // the order the boxes appeared.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{
                  "Протокол в файле " + html + " неполный: страница " + page + " не составлена, следующие страницы не записаны.",
                  "Протокол в файле " + odt + " неполный: не составлены страницы " + page + "."}));
}

}  // namespace check_pages_test
