// Sabrintel's main window, About box, HTML pane and report: the tree's root over the
// transmitters' nine checks, the demo background; only jpg and gif pictures beside a page; a page
// over three types, 151 kept; the nine pages in tree order in "в HTML" and the OpenDocument text.
#include "SabrintelTestKit.h"

#include "AkaTransmitterProfile.h"
#include "CheckView.h"
#include "DesktopOpenCatcher.h"
#include "LeftView.h"
#include "PageComposer.h"
#include "SabrintelProfile.h"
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

// Tree order, without the root: the tree test compares row i with entry i - 1, and the report
// tests search for the entries one after another. The order is not that of the check ids, as 142
// stands before 141.
const char* const kTitles[] = {
    "Файл, предприятие, объект, присоединение", "Проверка изоляции", "Напряжения источников",
    "Проверка линейного фильтра", "Напряжения включения команд", "Параметры передачи команд",
    "Выходная мощность", "Проверка сигнализации", "Проверка уровней внеполосных излучений",
};

class SabrintelView : public SabrintelFrameTest {
protected:
    // Call it before writing templates to App().m_strHelpFolder, so that they go to the test's own
    // folder and not the shared one.
    void UseOwnPages()
    {
        UseOwnHelpFolder();
        WriteHelpPage("NoHelp.html", "<p>Нет</p>\n");
    }
    std::string ReportHtml()
    {
        // Both answers are given before the trigger, because the file choice and the "saved" box
        // come up while the menu action runs.
        Answerer().AnswerFile(File("протокол.html"));
        Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
        Frame().MenuAction(32882)->trigger();
        return plat::ReadRegularFile(File("протокол.html"), 1 << 22);
    }
    // ASSERT_NE leaves only this helper, not the test that called it, so a caller goes on after a
    // missing title.
    static void ExpectNinePagesInOrder(const std::string& text)
    {
        size_t last = 0;
        for (const char* title : kTitles) {
            const size_t at = text.find(title, last);
            ASSERT_NE(at, std::string::npos) << title;
            // The next search starts past this title's first byte, so a title that stands only
            // before its predecessor counts as missing. This is what checks the order and not just
            // the presence.
            last = at + 1;
        }
    }
};

TEST_F(SabrintelView, TheTreeListsTheNineChecksUnderItsRoot)
{
    std::vector<unsigned> ids;
    std::vector<std::string> texts;
    // The iterator visits a parent before its children, so the root 130 comes first and the checks
    // follow as shown.
    for (QTreeWidgetItemIterator it(&Tree()); *it; ++it) {
        ids.push_back(unsigned(Tree().GetItemData(*it)));
        texts.push_back((*it)->text(0).toStdString());
    }
    EXPECT_EQ(ids, (std::vector<unsigned>{130, 132, 134, 135, 138, 139, 140, 142, 141, 143}));
    // Stops the test on a wrong count, since the loop below indexes kTitles by i - 1 and ten rows
    // are what its nine entries allow.
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0], "АКА-32 \"Ridu\" - передатчик");
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], kTitles[i - 1]);
    App().Document()->SetTitle("");
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
    EXPECT_TRUE(Tree().HasBackground()) << "the demo background, bitmap 500";
    // Going to 132 first makes the choice of 130 a change of selection, whatever was selected
    // before.
    Select(132);
    Select(130);
    EXPECT_NE(View().toPlainText().toStdString().find("АКА-32 \"Ridu\" - передатчик"), std::string::npos)
        << View().toPlainText().toStdString();
    // Lets pending layout and paint events run before the window is pictured.
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(Frame(), "sabrintel_main_window.png"));
}

TEST_F(SabrintelView, TheAboutBoxNamesTheTransmitter)
{
    const CAboutTexts about = ShowAboutBox(Frame(), Answerer(), "sabrintel_about.png");
    EXPECT_EQ(about.name, "Специальная программа АКА-32 \"Ridu\" - передатчик ");
    EXPECT_EQ(about.title, "АКА-32 \"Ridu\" - передатчик");
}

TEST_F(SabrintelView, OnlyJpgAndGifPicturesGoBesideThePage)
{
    UseOwnPages();
    std::ofstream(App().m_strHelpFolder + "5.html") << "<p><img src=\"5.jpg\"> <%1%></p>\n";
    // Each file holds just its own name as text, so the result depends on the extension and not on
    // picture data. The template refers to 5.jpg alone, yet 5.gif is expected too: a picture need
    // not be named in the page to be copied.
    for (const char* name : {"5.png", "5.jpg", "5.gif", "5.bmp"})
        std::ofstream(App().m_strHelpFolder + name) << name;
    Select(135);
    // The folder of the composed page that the view has loaded, not the help folder with the
    // template.
    const fs::path beside = fs::path(View().LocationPath().toStdString()).parent_path();
    for (const auto& [name, copied] : {std::pair{"5.jpg", true}, {"5.gif", true}, {"5.png", false}, {"5.bmp", false}})
        EXPECT_EQ(fs::exists(beside / name), copied) << name;
}

// 143's template over three types: type 13 cell 0, type 14 cell 0, and 151 as written.
TEST_F(SabrintelView, ThePagesOfThreeTypesInTheReport)
{
    UseOwnPages();
    // Plain pages for the other eight checks, so that the report finds a template for each of them
    // in the test's folder.
    for (const char* name : {"2.html", "4.html", "5.html", "8.html", "9.html", "10.html", "11.html", "12.html"})
        std::ofstream(App().m_strHelpFolder + name) << "<p>" << name << "</p>\n";
    // The numbers run on across the types: 1 is type 13's cell 0 and 152 is type 14's cell 0. 151
    // lies between them and matches no cell, so its mark must come through unchanged.
    std::ofstream(App().m_strHelpFolder + "13.html") << "<p><%1%>|<%152%>|<%151%></p>\n";
    SetCell(13, 0, "КЧ1");
    SetCell(14, 0, "ПА1");
    const std::string report = ReportHtml();
    EXPECT_NE(report.find("<p>КЧ1|ПА1|<%151%></p>"), std::string::npos) << report;
}

// The shared folder's templates compose to the same pages in both transmitters.
TEST_F(SabrintelView, EverySharedPageComposesAsInTheOtherTransmitter)
{
    const CCheckProfile sixteen = aka::AkaTransmitterProfile("16");
    const CPageComposer own(sabrintel::SabrintelProfile(), CPageComposer::Use::report);
    const CPageComposer other(sixteen, CPageComposer::Use::report);
    // A value in type 14 as well, the second type that 143's template draws on, so that the
    // comparison covers more than empty cells.
    SetCell(14, 0, "уровень ПА1");
    for (unsigned checkId : {132u, 134u, 135u, 138u, 139u, 140u, 141u, 142u, 143u}) {
        SCOPED_TRACE(checkId);
        ASSERT_EQ(own.TemplateName(checkId), other.TemplateName(checkId));
        std::string pages[2];
        int i = 0;
        for (const CPageComposer* composer : {&own, &other}) {
            std::vector<CCellList> lists = composer->EmptyLists();
            // Both composers load the same protocol, each into lists made for its own types, so a
            // difference between the pages can come only from the profiles.
            composer->LoadLists(App().m_protocol, composer->TypeOf(checkId), lists);
            const std::string page = File("страница" + std::to_string(i) + ".html");
            ASSERT_TRUE(composer->Compose(App().HelpFolder() + composer->TemplateName(checkId), page, lists));
            pages[i++] = plat::ReadRegularFile(page, 1 << 22);
        }
        EXPECT_EQ(pages[0], pages[1]);
        // Two empty pages would also be equal, so the comparison alone would not show that
        // anything was composed.
        EXPECT_FALSE(pages[0].empty());
    }
}

TEST_F(SabrintelView, TheReportHoldsTheNinePagesInTreeOrder)
{
    ExpectNinePagesInOrder(ReportHtml());
    // Has to exist before the menu action, which opens the saved document on the desktop once; the
    // catcher takes that URL.
    CDesktopOpenCatcher catcher;
    Answerer().AnswerFile(File("протокол.odt"));
    Answerer().Answer(plat::IDOK, "Протокол сохранен в файле");
    Frame().MenuAction(32849)->trigger();
    ASSERT_EQ(catcher.m_urls.size(), 1);
    plat::ZipParts parts;
    std::string error;
    // An OpenDocument file is a zip archive whose text is in content.xml. The titles are searched
    // for in the raw XML, so one split by markup would not be found.
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(File("протокол.odt"), 1 << 22), error)) << error;
    ASSERT_NE(parts.Find("content.xml"), nullptr);
    ExpectNinePagesInOrder(parts.Find("content.xml")->data);
}

}  // namespace view_report_test
