// Morvane's report commands: "в HTML" writes the report's pages in order into one file with
// ":inline" rewritten; "в Word" puts the same pages, unchanged, into one document in the data
// root and hands it to the desktop.
#include "MorvaneViewTestKit.h"

#include "platform/files.h"
#include "platform/zipparts.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kReportOrder[] = {132, 133, 134, 135, 136, 164, 143, 137, 144, 141, 156, 139, 138, 158, 140, 161, 162, 163};

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

class Report : public CheckViewTest {
protected:
    // A template for every check of the report, naming its check and showing cell 0.
    void WriteTemplates()
    {
        for (unsigned checkId : kReportOrder) {
            const int type = int(checkId) - 130;
            Page(std::to_string(type) + ".html",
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
    Answerer().AnswerFile(File("протокол.html"));
    Frame().MenuAction(32882)->trigger();
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_EQ(Answerer().Shown()[0].kind, plat::ShownBox::fileDialog);
    const std::string report = plat::ReadRegularFile(File("протокол.html"), 1 << 20);
    ExpectAllInOrder(report);
    EXPECT_EQ(report.find(":inline\""), std::string::npos);
    EXPECT_NE(report.find("<p style=\"display:_inline_1_\">Проверка 132: ячейка 132</p>\n<p"), std::string::npos);
    EXPECT_EQ(report.back(), '\n');

    Answerer().AnswerFile("");
    Frame().MenuAction(32882)->trigger();
    EXPECT_EQ(plat::ReadRegularFile(File("протокол.html"), 1 << 20), report) << "cancel writes nothing";
}

TEST_F(Report, HtmlWithoutTemplatesIsAnEmptyFileWithoutAMessage)
{
    Answerer().AnswerFile(File("пусто.html"));
    Frame().MenuAction(32882)->trigger();
    EXPECT_EQ(Answerer().Shown().size(), 1u) << "the dialog only";
    EXPECT_TRUE(fs::is_regular_file(File("пусто.html")));
    EXPECT_EQ(fs::file_size(File("пусто.html")), 0u);
}

TEST_F(Report, WordDocumentHoldsTheEighteenPagesInOrderAndGoesToTheDesktop)
{
    WriteTemplates();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    Frame().MenuAction(32799)->trigger();
    QDesktopServices::unsetUrlHandler("file");
    const std::vector<fs::path> documents = Documents();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].filename().string().rfind("Без названия_", 0), 0u) << documents[0];
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toLocalFile().toStdString(), documents[0].string());
    plat::ZipParts parts;
    std::string error;
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(documents[0].string(), 1 << 22), error)) << error;
    ASSERT_NE(parts.Find("content.xml"), nullptr);
    ExpectAllInOrder(parts.Find("content.xml")->data);
    EXPECT_TRUE(Answerer().Shown().empty());
}

TEST_F(Report, WithoutADesktopApplicationTheMessageNamesTheDocumentWhichStays)
{
    WriteTemplates();
    Answerer().Answer(plat::IDOK);
    Frame().MenuAction(32799)->trigger();
    const std::vector<fs::path> documents = Documents();
    ASSERT_EQ(documents.size(), 1u);
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_EQ(Answerer().Shown()[0].text,
              "Нет программы для просмотра документа. Протокол сохранен в файле " + documents[0].string());
    EXPECT_GT(fs::file_size(documents[0]), 0u);
}

}  // namespace

#include "report_test.moc"
