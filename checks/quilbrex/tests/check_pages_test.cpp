// Quilbrex's check tree, its HTML pane and its report, on the program's own pages where they
// show what the program installs and on pages of the test where they show one rule: the
// tree's items and what opening them sends, the pages composed from one list of a type's cells,
// the command groups that a cell hides, the page events, and the report's nine pages in HTML
// and in the word processor's document.
#include "QuilbrexTestKit.h"

#include "CheckView.h"
#include "DesktopOpenCatcher.h"
#include "LeftView.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "checks/common/tests/StandInHost.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/testing/HtmlViewClicks.h"
#include "platform/zipparts.h"

#include <QKeyEvent>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace check_pages_test {

namespace fs = std::filesystem;
using instrtest::Posted;

constexpr unsigned UM_OPENCHECK = 1267;

// The titles of the report's pages, in report order, as the program's templates head them.
const char* const kReportTitles[] = {
    "Файл, предприятие, объект, присоединение",
    "Осмотр и проверка механической части",
    "Проверка сопротивления изоляции",
    "Измерение входного сопротивления приемника",
    "Проверка предупредительной и аварийной сигнализаций",
    "Проверка прохождения команд и времени задержки на возврат",
    "Проверка чувствительности ПРМ",
    "Проверка работы в канале",
    "Проверка рабочей полосы частот",
};

plat::HTREEITEM Item(CLeftView& tree, unsigned checkId)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (tree.GetItemData(*it) == checkId)
            return *it;
    return nullptr;
}

// The titles in `text` in report order, "Параметры команд" not among them.
void ExpectReportPagesInOrder(const std::string& text)
{
    size_t last = 0;
    for (const char* title : kReportTitles) {
        const size_t at = text.find(title, last);
        ASSERT_NE(at, std::string::npos) << title;
        last = at + 1;
    }
    EXPECT_EQ(text.find("Параметры команд"), std::string::npos);
}

TEST_F(QuilbrexAppTest, TheTreeHoldsTheRootAndItsTenChecksAndOpensOnlyChecks)
{
    CLeftView tree(App().Profile());
    CStandInHost pane;
    tree.resize(420, 400);
    tree.OnInitialUpdate();
    tree.SetHtmlPane(pane.GetSafeHwnd());
    tree.show();
    const plat::HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root), "ROR-O - приемник");
    EXPECT_EQ(tree.GetItemData(root), 130u);
    EXPECT_EQ(tree.GetItemState(root, plat::TVIS_BOLD), plat::TVIS_BOLD);
    const std::vector<std::pair<unsigned, QString>> children = {
        {132, "Файл, предприятие, объект, присоединение"},
        {133, "Осмотр и проверка механической части"},
        {134, "Проверка сопротивления изоляции"},
        {156, "Измерение входного сопротивления приемника"},
        {157, "Проверка предупредительной и аварийной сигнализаций"},
        {158, "Проверка прохождения команд и времени задержки на возврат"},
        {159, "Проверка чувствительности ПРМ"},
        {137, "Проверка работы в канале"},
        {138, "Проверка рабочей полосы частот"},
        {139, "Параметры команд "},
    };
    plat::HTREEITEM item = tree.GetChildItem(root);
    for (const auto& [id, text] : children) {
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(tree.GetItemData(item), id);
        EXPECT_EQ(tree.GetItemText(item), text);
        item = tree.GetNextSiblingItem(item);
    }
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(tree.GetCount(), 11u);

    const auto pressEnterOn = [&](plat::HTREEITEM on) {
        tree.SelectItem(on);
        pane.Take();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&tree, &enter);
        return pane.Take();
    };
    EXPECT_EQ(pressEnterOn(Item(tree, 159)), (std::vector<Posted>{{UM_OPENCHECK, 159, 0}}));
    EXPECT_TRUE(pressEnterOn(root).empty());
    for (unsigned id : {0u, 130u, 131u, 160u, 161u})
        tree.OpenSelectedCheck(id);
    EXPECT_EQ(pane.Take(), (std::vector<Posted>{{UM_OPENCHECK, 131, 0}, {UM_OPENCHECK, 160, 0}}));
}

class QuilbrexPages : public QuilbrexAppTest {
protected:
    void SetUp() override
    {
        QuilbrexAppTest::SetUp();
        m_pFrame = &App().CreateMainFrameForTest();
        m_pFrame->resize(1000, 640);
        m_pFrame->show();
    }
    void TearDown() override
    {
        m_pFrame->DestroyWindow();
        QuilbrexAppTest::TearDown();
    }
    // The pages of a folder of the test, with the program's fallback and root pages.
    void UseOwnPages()
    {
        App().m_strHelpFolder = File("help/");
        fs::create_directories(App().m_strHelpFolder);
        Page("NoHelp.html", "<p>Нет страницы</p>\n");
        Page("Quilbrex.html", "<p>Корень</p>\n");
    }
    void Page(const std::string& name, const std::string& text)
    {
        std::ofstream(App().m_strHelpFolder + name, std::ios::binary) << text;
    }
    void Set(int type, int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, type, cell, text)); }
    std::string Cell(int type, int cell)
    {
        std::string text;
        GetProtocolValue(App().m_protocol, type, cell, text);
        return text;
    }
    void Select(unsigned checkId) { Tree().SelectItem(Item(Tree(), checkId)); }
    CCheckFrame& Frame() { return *m_pFrame; }
    CCheckView& View() { return *Frame().View(); }
    CLeftView& Tree() { return *Frame().TreeView(); }
    std::string ShownPage() { return View().LocationPath().toStdString(); }
    std::string ShownFile() { return plat::ReadRegularFile(ShownPage(), 1 << 20); }
    std::string ShownText() { return View().toPlainText().toStdString(); }

private:
    CCheckFrame* m_pFrame = nullptr;
};

TEST_F(QuilbrexPages, HomePageFirstThenTheChannelChecksPageFromItsType)
{
    EXPECT_EQ(fs::path(ShownPage()).filename(), "haupt.html");
    EXPECT_NE(ShownText().find("Проверка и настройка приемника ROR-O"), std::string::npos);
    Set(7, 0, "-41.250");
    Set(7, 11, "40");
    Select(137);
    EXPECT_NE(ShownText().find("Уровень помех в ВЧ тракте, дБм\n-41.250"), std::string::npos) << ShownText();
    EXPECT_NE(ShownText().find("Pвых.прд, дБм\n40"), std::string::npos);
    EXPECT_EQ(View().m_arrCells.size(), 1u);
    EXPECT_EQ(View().m_arrCells[0].size(), 301u);
    EXPECT_TRUE(zemiltest::SavePicture(Frame(), "quilbrex_page_137.png"));
}

// Each check of the tree has its own page among the program's, headed by the check's name;
// a picture of each goes to the build folder.
TEST_F(QuilbrexPages, EveryCheckOfTheTreeShowsItsOwnPage)
{
    for (unsigned checkId : App().Profile().m_treeChecks) {
        Select(checkId);
        const QString name = QString::fromStdString(plat::LoadString(checkId)).trimmed();
        EXPECT_TRUE(View().toPlainText().startsWith(name)) << checkId << ": " << ShownText().substr(0, 80);
        EXPECT_TRUE(zemiltest::SavePicture(View(), ("quilbrex_check_" + std::to_string(checkId) + ".png").c_str()));
    }
}

// One list of the type's cells; past them the list is empty, though the page before left
// texts there (type 5 has 200 cells, type 8 150).
TEST_F(QuilbrexPages, PlaceholdersOneToTwoHundredFromOneListEmptyPastTheTypesCells)
{
    UseOwnPages();
    Page("28.html", "<p>пять: <%180%></p>\n");
    Page("8.html", "<p><%1%>|<%10%>|<%150%>|<%180%>|<%201%>|<%0%></p>\n");
    Set(5, 179, "от страницы раньше");
    Set(8, 0, "первая");
    Set(8, 9, "десятая");
    Set(8, 149, "<последняя>");
    Select(158);
    EXPECT_EQ(ShownFile(), "<p>пять: от страницы раньше</p>\n");
    Select(138);
    EXPECT_EQ(ShownFile(), "<p>первая|десятая|&lt;последняя&gt;||<%201%>|<%0%></p>\n");
    EXPECT_EQ(View().m_arrCells[0][179], "");
    Select(130);
    EXPECT_EQ(ShownFile(), "<p>Корень</p>\n");
    EXPECT_EQ(View().m_arrCells[0][0], "первая") << "the root's page keeps the cells of the check before";
    Select(139);
    EXPECT_EQ(ShownFile(), "<p>Нет страницы</p>\n");
}

// Check 158 shows type 5's array; a command group whose flag is "none" leaves the page, one
// with "_inline_" stays.
TEST_F(QuilbrexPages, TheCommandPageOfTypeFiveHidesTheGroupsItsFlagsHide)
{
    Set(5, 33, "500\\1450");
    Set(5, 34, "Прошла");
    Set(5, 65, "команда 9");
    Set(5, 89, "команда 15");
    Set(5, 167, "_inline_");
    Set(5, 168, "none");
    Select(158);
    const std::string text = ShownText();
    EXPECT_NE(text.find("500\\1450\nПрошла"), std::string::npos) << text;
    EXPECT_EQ(text.find("команда 9"), std::string::npos) << "the group of commands 9 to 14 is hidden";
    EXPECT_NE(text.find("команда 15"), std::string::npos);
    const std::string page = ShownFile();
    EXPECT_EQ(page.find("display:none"), std::string::npos);
    EXPECT_NE(page.find("<tbody style=\"display:_inline_\">"), std::string::npos);
}

// No link of a check page is followed; its inputs write nothing back: a cell changed while
// the page is shown keeps its new text.
TEST_F(QuilbrexPages, LinksAreCancelledAndTheInputsOfACheckPageDoNothing)
{
    UseOwnPages();
    Page("other.html", "<p>Другая</p>\n");
    Page("3.html", "<p><%1%></p><a href=\"other.html\">ссылка</a>"
                   "<input type=\"button\" id=\"LOAD\" value=\"Загрузить\">"
                   "<input type=\"button\" id=\"SAVE\" value=\"Сохранить\">"
                   "<input type=\"button\" id=\"SUBMIT\" value=\"Записать\">\n");
    Set(3, 0, "исправно");
    Select(133);
    const std::string shown = ShownPage();
    Set(3, 0, "после");
    for (const char* text : {"ссылка", "Загрузить", "Сохранить", "Записать"})
        EXPECT_TRUE(plattest::ClickText(View(), text)) << text;
    EXPECT_EQ(ShownPage(), shown);
    EXPECT_EQ(Cell(3, 0), "после");
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());
    EXPECT_TRUE(Answerer().Shown().empty());
}

// The fresh protocol's report on the program's pages: nine pages with the fresh texts, the
// header's "display:inline" rewritten, the hidden group of check 158 left out.
TEST_F(QuilbrexPages, FreshProtocolReportInHtml)
{
    Set(5, 85, "команда 14");
    Set(5, 89, "команда 15");
    Set(5, 169, "none");
    Answerer().AnswerFile(File("протокол.html"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32882)->trigger();
    const std::string report = plat::ReadRegularFile(File("протокол.html"), 1 << 22);
    ExpectReportPagesInOrder(report);
    EXPECT_NE(report.find("<td>Предприятие</td><td>T1</td>"), std::string::npos);
    EXPECT_NE(report.find("<td>1</td><td>T34</td><td>T35</td>"), std::string::npos) << "check 158 shows type 5";
    EXPECT_NE(report.find("<span style=\"display:_inline_1_\">"), std::string::npos);
    EXPECT_EQ(report.find(":inline\""), std::string::npos);
    EXPECT_NE(report.find("команда 14"), std::string::npos);
    EXPECT_EQ(report.find("команда 15"), std::string::npos);
}

// The header shows the carrier and the control signal as the user set them, never the
// ten-decimal kilohertz the header keeps for the checks.
TEST_F(QuilbrexPages, HeaderPageShowsTheFrequenciesAsSet)
{
    const std::pair<int, const char*> header[] = {{16, "140"}, {17, "3750"}, {27, "136.2500000000"},
                                                  {28, "140.0000000000"}, {29, "-"}};
    for (const auto& [cell, text] : header)
        Set(2, cell, text);
    Answerer().AnswerFile(File("шапка.html"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32882)->trigger();
    const std::string report = plat::ReadRegularFile(File("шапка.html"), 1 << 22);
    EXPECT_NE(report.find("<tr><td>Несущая частота приемника, кГц</td><td>140</td></tr>"), std::string::npos);
    EXPECT_NE(report.find("<td>Fнес - 3750 Гц</td>"), std::string::npos);
    EXPECT_EQ(report.find("0000000000"), std::string::npos);
}

TEST_F(QuilbrexPages, FreshProtocolReportInTheWordProcessor)
{
    Set(5, 85, "команда 14");
    Set(5, 89, "команда 15");
    Set(5, 169, "none");
    CDesktopOpenCatcher catcher;
    Answerer().AnswerFile(File("протокол.odt"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32849)->trigger();
    ASSERT_EQ(catcher.m_urls.size(), 1);
    const std::string document = catcher.m_urls[0].toLocalFile().toStdString();
    EXPECT_EQ(document, File("протокол.odt"));
    plat::ZipParts parts;
    std::string error;
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(document, 1 << 22), error)) << error;
    ASSERT_NE(parts.Find("content.xml"), nullptr);
    const std::string& content = parts.Find("content.xml")->data;
    ExpectReportPagesInOrder(content);
    EXPECT_NE(content.find("команда 14"), std::string::npos);
    EXPECT_EQ(content.find("команда 15"), std::string::npos);
    EXPECT_EQ(content.find("_inline_1_"), std::string::npos) << "inserted unchanged";
}

}  // namespace check_pages_test
