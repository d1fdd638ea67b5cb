// The word-processor document: HTML pages in their order, each after the first on a new page,
// their pictures inside the file, written whole as OpenDocument text and handed to the desktop;
// its tables with columns wide enough that no word or number breaks, narrow ones at their
// natural width and a wide table kept within the page.
#include "platform/office.h"
#include "platform/files.h"
#include "platform/zipparts.h"

#include <QImage>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Exports HTML pages through plat::TextDocument to real .odt files and reads them back as zip
// parts, so the checks look at the written content.xml. The fixture owns a temporary folder that
// holds the pages, their picture and the exported files; ColumnWidths() runs one export and leaves
// its XML in m_content for further checks. Handing a file to the desktop is observed in two ways:
// this object's slot, registered by name, collects the URLs, and stub scripts placed first in PATH
// replace the real opener.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

class TextDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The Cyrillic folder name puts non-ASCII characters into every path built from it. The
        // picture has to lie beside the pages, because they name it by its bare file name.
        m_folder = fs::temp_directory_path() / "страницы";
        fs::create_directories(m_folder);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString((m_folder / "131.png").string())));
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string Page(const std::string& name, const std::string& html)
    {
        const fs::path path = m_folder / name;
        // The stream is a temporary that closes at the end of the statement, so the page is
        // completely on disk before its path is returned.
        std::ofstream(path) << html;
        return path.string();
    }

    // The column widths (pt) of the exported document's tables, in their order.
    std::vector<double> ColumnWidths(const std::string& html)
    {
        // The checks here are EXPECT because gtest's ASSERT macros need a void function. If the
        // export fails or content.xml is absent, the list comes back empty and the caller's check
        // of its size stops the test.
        plat::TextDocument document;
        EXPECT_TRUE(document.InsertFile(Page("table.tmp", html)));
        const std::string path = (m_folder / "таблица.odt").string();
        std::string error;
        EXPECT_TRUE(document.SaveAs(path, error)) << error;
        plat::ZipParts parts;
        EXPECT_TRUE(parts.Read(plat::ReadRegularFile(path, 1 << 22), error)) << error;
        m_content = parts.Find("content.xml") ? parts.Find("content.xml")->data : "";
        const std::string& content = m_content;
        // Counts style definitions with a width in pt, not the columns themselves, so the expected
        // sizes rely on one style per column.
        static const std::regex width(R"re(style:column-width="([0-9.]+)pt")re");
        std::vector<double> widths;
        for (std::sregex_iterator it(content.begin(), content.end(), width), end; it != end; ++it)
            widths.push_back(std::stod((*it)[1]));
        return widths;
    }

    fs::path m_folder;
    std::string m_content;  // the last exported document's content.xml
};

// A letter of 12 pt text is at least 5 pt wide.
TEST_F(TextDocumentTest, TableColumnsHoldTheirHeadingsWholeWhereThePageHoldsThem)
{
    // The heading has 25 characters, and 24 * 5 = 120 pt asks for nearly all of them on one line;
    // its longest unbroken piece, the 13-character range, would need only about 65 pt. The limit
    // of 40 pt on the first column rules out sharing the width equally.
    const std::vector<double> widths = ColumnWidths(
        "<table border=\"1\"><tr><th>N</th><th>Uвых прд, В (0,695-0,855)</th></tr>"
        "<tr><td>1</td><td>0.775</td></tr></table>");
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_LT(widths[0], 40.0);
    EXPECT_GT(widths[1], 24 * 5.0);
}

TEST_F(TextDocumentTest, AWideTableKeepsToThePageWithEveryWordWhole)
{
    // A heading may break at its space but not inside the ten-letter word, hence a lower bound of
    // 12 * 5 = 60 pt. Four such columns need at least 240 pt, so both bounds can hold together.
    std::string heading = "<tr>", row = "<tr>";
    for (int column = 0; column < 4; ++column) {
        heading += "<th>Напряжение питания</th>";
        row += "<td>+5,0...+15,0</td>";
    }
    const std::vector<double> widths = ColumnWidths("<table border=\"1\">" + heading + "</tr>" + row + "</tr></table>");
    ASSERT_EQ(widths.size(), 4u);
    double total = 0.0;
    for (double width : widths) {
        EXPECT_GT(width, 12 * 5.0);  // "Напряжение"
        total += width;
    }
    EXPECT_LE(total, 482.0);
}

TEST_F(TextDocumentTest, ATableWhoseWordsOutgrowThePageIsSetSmallerWithinIt)
{
    // An equal share of 482 pt among seven columns is about 68.9 pt, or 6.3 pt for each of the 11
    // letters before any cell padding. A single word offers no place to break, which leaves
    // smaller type, and that needs an explicit font size in the XML.
    std::string row = "<tr>";
    for (int column = 0; column < 7; ++column)
        row += "<td>Контрольная</td>";
    const std::vector<double> widths = ColumnWidths("<table border=\"1\">" + row + "</tr></table>");
    ASSERT_EQ(widths.size(), 7u);
    double total = 0.0;
    for (double width : widths)
        total += width;
    EXPECT_LE(total, 482.0);
    EXPECT_NE(m_content.find("fo:font-size=\""), std::string::npos);
}

TEST_F(TextDocumentTest, PagesFollowEachOtherOnNewPagesWithTheirPictures)
{
    plat::TextDocument document;
    ASSERT_TRUE(document.InsertFile(Page("zhf1.tmp", "<html><body><p>Проверка питания</p><img src=\"131.png\"></body></html>")));
    // A page that cannot be read is refused without spoiling the document: the next one is still
    // accepted and the count stays at 2.
    EXPECT_FALSE(document.InsertFile((m_folder / "нет.tmp").string()));
    ASSERT_TRUE(document.InsertFile(Page("zhf2.tmp", "<p>Чувствительность приёмника</p><table><tr><td>12.5</td></tr></table>")));
    EXPECT_EQ(document.PageCount(), 2);

    const std::string path = (m_folder / "Протокол.odt").string();
    std::string error;
    ASSERT_TRUE(document.SaveAs(path, error)) << error;
    plat::ZipParts parts;
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(path, 1 << 22), error)) << error;
    ASSERT_TRUE(parts.Find("mimetype"));
    EXPECT_EQ(parts.Find("mimetype")->data, "application/vnd.oasis.opendocument.text");
    const std::string& content = parts.Find("content.xml")->data;
    const size_t first = content.find("Проверка питания");
    const size_t second = content.find("Чувствительность приёмника");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(content.find("fo:break-before=\"page\""), std::string::npos);
    // OpenDocument packages keep embedded images under Pictures/, so a non-empty part there shows
    // that the bytes were copied in and not merely linked.
    bool picture = false;
    for (const plat::ZipPart& part : parts.Parts())
        picture = picture || (part.name.rfind("Pictures/", 0) == 0 && !part.data.empty());
    EXPECT_TRUE(picture);
}

TEST_F(TextDocumentTest, AFolderThatCannotTakeTheFileSaysSoAndTheDesktopGetsTheWrittenFile)
{
    plat::TextDocument document;
    ASSERT_TRUE(document.InsertFile(Page("zhf1.tmp", "<p>x</p>")));
    std::string error;
    EXPECT_FALSE(document.SaveAs((m_folder / "нет" / "a.odt").string(), error));
    EXPECT_EQ(error, "файл " + (m_folder / "нет" / "a.odt").string() + " не записан");

    UrlCatcher catcher;
    plat::TextDocument::SetFileHandler(&catcher, "Open");
    EXPECT_TRUE(plat::TextDocument::OpenWithDesktop("/data/Протокол.odt"));
    // Unregistered before the ASSERT below, which may leave the test early and destroy the
    // catcher. No event loop runs in between, so the slot must have been called directly.
    plat::TextDocument::UnsetFileHandler();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toLocalFile().toStdString(), "/data/Протокол.odt");
}

// Without a handler the desktop's opener is asked for the type's application first: with no
// opener, or one that names none, nothing is started and the caller says where the file is.
TEST_F(TextDocumentTest, NoApplicationForTheTypeOpensNothing)
{
    const fs::path bin = m_folder / "bin";
    fs::create_directories(bin);
    const fs::path opened = m_folder / "opened";
    // This first xdg-mime succeeds but prints nothing, which stands for a desktop with no
    // application for the type. The stub opener inherits OPENED and creates that file as proof
    // that it ran.
    for (const auto& [name, body] : {std::pair{"xdg-mime", "exit 0"}, std::pair{"xdg-open", "echo opener noise >&2; touch \"$OPENED\""}}) {
        std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(bin / name, fs::perms::owner_all);
    }
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The stub folder goes in front and the old PATH stays behind it, so the scripts win while
    // touch is still found.
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    setenv("OPENED", opened.c_str(), 1);
    EXPECT_FALSE(plat::TextDocument::OpenWithDesktop((m_folder / "a.odt").string()));
    // Rewriting the existing script keeps its permission bits, so it stays executable.
    std::ofstream(bin / "xdg-mime") << "#!/bin/sh\necho writer.desktop\n";
    EXPECT_TRUE(plat::TextDocument::OpenWithDesktop((m_folder / "a.odt").string()));
    // The opener may still be running when the call returns, so its mark is awaited for up to 500
    // * 10 ms = 5 s.
    for (int i = 0; i < 500 && !fs::exists(opened); ++i)
        QThread::msleep(10);
    setenv("PATH", path.c_str(), 1);
    unsetenv("OPENED");
    EXPECT_TRUE(fs::exists(opened)) << "the application was started";
}

}  // namespace

#include "text_document_test.moc"
