// Tornwiske's HTML pane and report on its own pages: the tree's nine checks in order, 142 before
// 141; a page over three types, 143's "ПА1" half from the next type; the markers' fragments as
// markup; every picture kind beside the page; "в HTML" and the OpenDocument text with the nine
// pages in the tree's order.
#include "TornwiskeTestKit.h"

#include "CheckView.h"
#include "DesktopOpenCatcher.h"
#include "LeftView.h"
#include "TestPicture.h"
#include "platform/files.h"
#include "platform/zipparts.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace view_report_test {

namespace fs = std::filesystem;

// Exercises how nine check pages reach the user: in the tree, in the HTML pane and in the exported
// HTML and OpenDocument reports. The page tests fill protocol cells with SetCell, select a check
// by its id and read back either the shown text or the page file itself. The report tests queue
// the answers to the boxes first and then trigger the menu action that asks for them. The titles
// below are the one shared order: the tree is compared with them entry by entry, the reports by
// searching forward through their text.
const char* const kTitles[] = {
    "Файл, предприятие, объект, присоединение", "Проверка изоляции", "Напряжения источников",
    "Проверка линейного фильтра", "Напряжения включения команд", "Параметры передачи команд",
    "Выходная мощность", "Проверка сигнализации", "Проверка уровней внеполосных излучений",
};

class TornwiskeView : public TornwiskeFrameTest {
protected:
    // Must come before a test writes its pages, because the tests build their paths from
    // m_strHelpFolder.
    void UseOwnPages()
    {
        UseOwnHelpFolder();
        WriteHelpPage("NoHelp.html", "<p>Нет</p>\n");
    }
    // The titles in order, and the ПА1 half of 143's page filled.
    static void ExpectNinePagesInOrder(const std::string& text)
    {
        // Each search starts one byte past the previous match, so a title found only earlier in
        // the text fails the check. The ASSERT leaves this helper alone; the calling test runs on.
        size_t last = 0;
        for (const char* title : kTitles) {
            const size_t at = text.find(title, last);
            ASSERT_NE(at, std::string::npos) << title;
            last = at + 1;
        }
        // Searched from the last title onward, so the text has to stand on 143's page, the last in
        // the order.
        EXPECT_NE(text.find("уровень ПА1", last), std::string::npos);
    }
};

TEST_F(TornwiskeView, TheTreeListsTheNineChecksInOrder)
{
    std::vector<unsigned> ids;
    std::vector<std::string> texts;
    // The iterator visits a parent before its children, so the root with id 130 comes first and
    // the nine checks follow.
    for (QTreeWidgetItemIterator it(&Tree()); *it; ++it) {
        ids.push_back(unsigned(Tree().GetItemData(*it)));
        texts.push_back((*it)->text(0).toStdString());
    }
    EXPECT_EQ(ids, (std::vector<unsigned>{130, 132, 134, 135, 138, 139, 140, 142, 141, 143}));
    // An ASSERT, since the lines below index texts[0] and pair texts[i] with kTitles[i - 1]; an
    // eleventh entry would read past the nine titles.
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0], "АКА-16 \"Ridu\" - передатчик");
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], kTitles[i - 1]);
    App().Document()->SetTitle("");
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
    EXPECT_TRUE(Tree().HasBackground()) << "the demo background, bitmap 500";
    // Lets pending paint and layout events run before the window is saved as a picture.
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(Frame(), "tornwiske_main_window.png"));
}

TEST_F(TornwiskeView, TheAboutBoxNamesTheTransmitter)
{
    const CAboutTexts about = ShowAboutBox(Frame(), Answerer(), "tornwiske_about.png");
    EXPECT_EQ(about.name, "Специальная программа АКА-16 \"Ridu\" - передатчик ");
    EXPECT_EQ(about.title, "АКА-16 \"Ridu\" - передатчик");
}

TEST_F(TornwiskeView, OutOfBandPageShowsBothSignalsFromTwoTypes)
{
    // Cell 0 of type 13 and cell 0 of type 14 both land on the page of check 143; the second
    // search starts at the first match and so fixes their order too.
    SetCell(13, 0, "уровень КЧ1");
    SetCell(14, 0, "уровень ПА1");
    Select(143);
    const std::string text = ShownText();
    const size_t first = text.find("уровень КЧ1");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("уровень ПА1", first), std::string::npos) << text;
}

TEST_F(TornwiskeView, HeaderPageShowsTheLabelsAsMarkup)
{
    // The two cells are treated differently: cell 47 goes into the page as markup, its tags
    // closing and reopening the underline around the label, while cell 3 is escaped and its tags
    // stay readable.
    SetCell(2, 47, "<b></u>КП4-3<u></b>");
    SetCell(2, 3, "<b>x</b>");
    Select(132);
    const std::string text = ShownText();
    EXPECT_NE(text.find("КП4-3"), std::string::npos);
    EXPECT_NE(text.find("Заказчик: <b>x</b>"), std::string::npos) << "typed markup shown as text";
    EXPECT_EQ(text.find("</u>"), std::string::npos) << "the fragments are markup";
}

// 143's page over types 13, 14 and 15 in the pane and in the HTML report alike; 151 and 301
// name no cell.
TEST_F(TornwiskeView, PlaceholdersOfThreeTypesInThePaneAndTheReport)
{
    UseOwnPages();
    // Each temporary stream is closed at the end of its statement, so the pages are on disk before
    // Select needs them.
    for (const char* name : {"2.html", "4.html", "5.html", "8.html", "9.html", "10.html", "11.html", "12.html"})
        std::ofstream(App().m_strHelpFolder + name) << "<p>" << name << "</p>\n";
    // Type 13 counts from 1, type 14 from 152 and type 15 from 302: <%300%> is cell 300 - 152 =
    // 148 of type 14. A marker that names no cell stays in the page as written.
    std::ofstream(App().m_strHelpFolder + "13.html") << "<p><%1%>|<%152%>|<%302%>|<%151%>|<%301%>|<%300%></p>\n";
    SetCell(13, 0, "КЧ1");
    SetCell(14, 0, "ПА1");
    SetCell(14, 148, "ПА1 последняя");
    SetCell(15, 0, "несущая");
    const std::string line = "<p>КЧ1|ПА1|несущая|<%151%>|<%301%>|ПА1 последняя</p>\n";
    Select(143);
    EXPECT_EQ(plat::ReadRegularFile(View().LocationPath().toStdString(), 1 << 20), line);
    Answerer().AnswerFile(File("протокол.html"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32882)->trigger();
    const std::string report = plat::ReadRegularFile(File("протокол.html"), 1 << 22);
    // Page 11.html directly before 143's line shows that 141 follows 142 in the report, although
    // 12.html has the higher number.
    EXPECT_NE(report.find("<p>11.html</p>\n" + line), std::string::npos) << report;
}

// The rows of commands 17 to 32 are left out while their display cell says "none".
TEST_F(TornwiskeView, TheLastSixteenCommandsShowOnlyForThirtyTwoChannels)
{
    const struct {
        unsigned checkId;
        int type, cell;
    } pages[] = {{139, 9, 33}, {140, 10, 102}, {142, 12, 136}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.checkId);
        for (const char* marker : {"none", "_inline_"}) {
            SetCell(p.type, p.cell, marker);
            // Leaves the check's page first; on the second marker the same check would otherwise
            // be selected already, and the new cell value might not be seen.
            Select(130);
            Select(p.checkId);
            const std::string text = ShownText();
            EXPECT_NE(text.find("ПА16"), std::string::npos) << marker;
            // ПА17 and ПА32, the ends of the upper half, must be present exactly when the marker
            // is "_inline_"; ПА16 has to show for both markers.
            EXPECT_EQ(text.find("ПА17") != std::string::npos, marker[0] == '_') << marker;
            EXPECT_EQ(text.find("ПА32") != std::string::npos, marker[0] == '_') << marker;
        }
    }
}

// A page's pictures of every kind go beside it; none is required.
TEST_F(TornwiskeView, EveryPictureKindIsCopiedBesideThePage)
{
    UseOwnPages();
    // The page names only 5.png, so finding 5.ico and 5.gif beside it shows that pictures are
    // copied by the page's name and not by its img tags.
    std::ofstream(App().m_strHelpFolder + "5.html") << "<p><img src=\"5.png\"> <%1%></p>\n";
    for (const char* name : {"5.png", "5.ico", "5.gif"})
        std::ofstream(App().m_strHelpFolder + name) << name;
    Select(135);
    const fs::path beside = fs::path(View().LocationPath().toStdString()).parent_path();
    for (const char* name : {"5.png", "5.ico", "5.gif"})
        EXPECT_TRUE(fs::exists(beside / name)) << name;
    EXPECT_FALSE(fs::exists(beside / "5.jpg"));
}

TEST_F(TornwiskeView, TheReportHoldsTheNinePagesInTreeOrder)
{
    SetCell(14, 0, "уровень ПА1");
    Answerer().AnswerFile(File("протокол.html"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32882)->trigger();
    ExpectNinePagesInOrder(plat::ReadRegularFile(File("протокол.html"), 1 << 22));

    // In place before the OpenDocument export, so that the request to open the finished document
    // is caught here and can be counted.
    CDesktopOpenCatcher catcher;
    Answerer().AnswerFile(File("протокол.odt"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32849)->trigger();
    ASSERT_EQ(catcher.m_urls.size(), 1);
    plat::ZipParts parts;
    std::string error;
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(File("протокол.odt"), 1 << 22), error)) << error;
    // Guards the dereference of the same part below.
    ASSERT_NE(parts.Find("content.xml"), nullptr);
    ExpectNinePagesInOrder(parts.Find("content.xml")->data);
}

}  // namespace view_report_test
