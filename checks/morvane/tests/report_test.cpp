// Morvane's report commands: "в HTML" writes the report's pages in order into one file with
// ":inline" rewritten; "в Word" puts the same pages, unchanged, into one document and hands it to
// the desktop; each asks where, beside the protocol under its name at first, and says where it
// wrote, that it could not, or which page the report lacks.
#include "MorvaneViewTestKit.h"

#include "DesktopOpenCatcher.h"
#include "PrivateTempFolder.h"
#include "platform/files.h"
#include "platform/zipparts.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kReportOrder[] = {132, 133, 134, 135, 136, 164, 143, 137, 144, 141, 156, 139, 138, 158, 140, 161, 162, 163};

class Report : public CheckViewTest {
protected:
    // A template for every check of the report, naming its check and showing cell 0.
    void WriteTemplates()
    {
        for (unsigned checkId : kReportOrder) {
            const int type = int(checkId) - 130;
            WriteHelpPage(std::to_string(type) + ".html",
                          "<p style=\"display:inline\">Проверка " + std::to_string(checkId) + ": <%1%></p>");
            SetProtocolValue(App().m_protocol, type, 0, "ячейка " + std::to_string(checkId));
        }
    }
    // The positions of the checks' texts in `text`, which must follow the report's order.
    void ExpectAllInOrder(const std::string& text)
    {
        size_t last = 0;
        for (unsigned checkId : kReportOrder) {
            const size_t at = text.find("Проверка " + std::to_string(checkId) + ": ячейка " + std::to_string(checkId));
            ASSERT_NE(at, std::string::npos) << checkId;
            EXPECT_GT(at, last) << checkId;
            last = at;
        }
    }
    // The pages in the process's temporary folder (the view's shown page among them).
    static std::vector<fs::path> LeftPages()
    {
        std::vector<fs::path> found;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(tessaprim::PrivateTempFolder(), error))
            if (entry.path().extension() == ".TMP")
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    std::vector<fs::path> Documents()
    {
        std::vector<fs::path> found;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(plat::DataRoot(), error))
            if (entry.path().extension() == ".odt")
                found.push_back(entry.path());
        return found;
    }
};

TEST_F(Report, HtmlHoldsTheEighteenPagesInReportOrderWithInlineRewritten)
{
    WriteTemplates();
    const std::vector<fs::path> pagesBefore = LeftPages();
    Answerer().AnswerFile(File("протокол.html"));
    Answerer().Answer(plat::IDOK);
    Frame().MenuAction(32882)->trigger();
    ASSERT_EQ(Answerer().Shown().size(), 2u);
    EXPECT_EQ(Answerer().Shown()[0].kind, plat::ShownBox::fileDialog);
    EXPECT_EQ(Answerer().Shown()[0].file.fileName, "Без названия.html") << "the untitled protocol's name";
    EXPECT_EQ(Answerer().Shown()[1].text, "Протокол сохранен в файле " + File("протокол.html"));
    const std::string report = plat::ReadRegularFile(File("протокол.html"), 1 << 20);
    ExpectAllInOrder(report);
    EXPECT_EQ(report.find(":inline\""), std::string::npos);
    EXPECT_NE(report.find("<p style=\"display:_inline_1_\">Проверка 132: ячейка 132</p>\n<p"), std::string::npos);
    EXPECT_EQ(report.back(), '\n');
    EXPECT_EQ(LeftPages(), pagesBefore) << "every page read is removed";

    Answerer().AnswerFile("");
    Frame().MenuAction(32882)->trigger();
    EXPECT_EQ(plat::ReadRegularFile(File("протокол.html"), 1 << 20), report) << "cancel writes nothing";
    EXPECT_EQ(Answerer().Shown().size(), 3u) << "and says nothing";
}

// The file is written and the user told that it stopped at the first page.
TEST_F(Report, HtmlWithoutTemplatesIsAnEmptyFileSaidToBeIncomplete)
{
    Answerer().AnswerFile(File("пусто.html"));
    Answerer().Answer(plat::IDOK, "неполный");
    Frame().MenuAction(32882)->trigger();
    EXPECT_TRUE(fs::is_regular_file(File("пусто.html")));
    EXPECT_EQ(fs::file_size(File("пусто.html")), 0u);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Протокол в файле " + File("пусто.html") +
                                                   " неполный: страница «Файл, предприятие, объект, присоединение» "
                                                   "(2.html) не составлена, следующие страницы не записаны."});
}

// Both reports are offered beside the protocol's file under its name.
TEST_F(Report, DialogsOfferTheProtocolsFolderAndName)
{
    std::string protocol = File("станция/ПВЗ 1.pvz");
    fs::create_directories(File("станция"));
    ASSERT_EQ(App().SaveProtocolFile(protocol, plat::FALSE, 0), plat::TRUE);
    for (unsigned command : {32882u, 32799u}) {
        Answerer().AnswerFile("");
        Frame().MenuAction(command)->trigger();
    }
    ASSERT_EQ(Answerer().Shown().size(), 2u);
    for (const auto& [box, extension] : {std::pair(Answerer().Shown()[0], "html"), std::pair(Answerer().Shown()[1], "odt")}) {
        EXPECT_FALSE(box.file.open);
        EXPECT_EQ(box.file.defaultExt, extension);
        EXPECT_EQ(box.file.folder, File("станция"));
        EXPECT_EQ(box.file.fileName, File("станция/ПВЗ 1.") + extension);
    }
}

TEST_F(Report, WordDocumentHoldsTheEighteenPagesInOrderWhereTheUserSaysAndGoesToTheDesktop)
{
    WriteTemplates();
    const std::vector<fs::path> pagesBefore = LeftPages();
    CDesktopOpenCatcher catcher;
    Answerer().AnswerFile(File("протокол.odt"));
    Answerer().Answer(plat::IDOK);
    Frame().MenuAction(32799)->trigger();
    ASSERT_EQ(Answerer().Shown().size(), 2u);
    EXPECT_EQ(Answerer().Shown()[0].file.fileName, "Без названия.odt");
    EXPECT_EQ(Answerer().Shown()[1].text, "Протокол сохранен в файле " + File("протокол.odt"));
    EXPECT_TRUE(Documents().empty()) << "nothing left in the data folder";
    ASSERT_EQ(catcher.m_urls.size(), 1);
    EXPECT_EQ(catcher.m_urls[0].toLocalFile().toStdString(), File("протокол.odt"));
    plat::ZipParts parts;
    std::string error;
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(File("протокол.odt"), 1 << 22), error)) << error;
    ASSERT_NE(parts.Find("content.xml"), nullptr);
    ExpectAllInOrder(parts.Find("content.xml")->data);
    EXPECT_EQ(LeftPages(), pagesBefore) << "every page inserted is removed";
}

TEST_F(Report, WithoutADesktopApplicationTheMessageNamesTheDocumentWhichStays)
{
    WriteTemplates();
    Answerer().AnswerFile(File("протокол.odt"));
    Answerer().Answer(plat::IDOK);
    Frame().MenuAction(32799)->trigger();
    ASSERT_EQ(Answerer().Shown().size(), 2u);
    EXPECT_EQ(Answerer().Shown()[1].text,
              "Нет программы для просмотра документа. Протокол сохранен в файле " + File("протокол.odt"));
    EXPECT_GT(fs::file_size(File("протокол.odt")), 0u);
}

// A file that cannot be written is said with its path, and nothing is left half written.
TEST_F(Report, AFileThatCannotBeWrittenIsSaidWithItsPath)
{
    WriteTemplates();
    const std::string missing = File("нет такой папки/протокол");
    const struct {
        unsigned command;
        std::string path, text;
    } cases[] = {
        {32882, missing + ".html", "Протокол не сохранен: файл " + missing + ".html не записан."},
        {32799, missing + ".odt", "Протокол не передан в текстовый редактор: файл " + missing + ".odt не записан."},
    };
    for (const auto& c : cases) {
        Answerer().AnswerFile(c.path);
        Answerer().Answer(plat::IDOK);
        Frame().MenuAction(c.command)->trigger();
        EXPECT_EQ(Answerer().Shown().back().text, c.text);
        EXPECT_FALSE(fs::exists(c.path));
    }
}

}  // namespace
