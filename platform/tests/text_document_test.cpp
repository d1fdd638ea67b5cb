// The word-processor document: HTML pages in their order, each after the first on a new page,
// their pictures inside the file, written whole as OpenDocument text and handed to the desktop.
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
#include <utility>

namespace {

namespace fs = std::filesystem;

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
        std::ofstream(path) << html;
        return path.string();
    }

    fs::path m_folder;
};

TEST_F(TextDocumentTest, PagesFollowEachOtherOnNewPagesWithTheirPictures)
{
    plat::TextDocument document;
    ASSERT_TRUE(document.InsertFile(Page("zhf1.tmp", "<html><body><p>Проверка питания</p><img src=\"131.png\"></body></html>")));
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
    for (const auto& [name, body] : {std::pair{"xdg-mime", "exit 0"}, std::pair{"xdg-open", "echo opener noise >&2; touch \"$OPENED\""}}) {
        std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(bin / name, fs::perms::owner_all);
    }
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    setenv("OPENED", opened.c_str(), 1);
    EXPECT_FALSE(plat::TextDocument::OpenWithDesktop((m_folder / "a.odt").string()));
    std::ofstream(bin / "xdg-mime") << "#!/bin/sh\necho writer.desktop\n";
    EXPECT_TRUE(plat::TextDocument::OpenWithDesktop((m_folder / "a.odt").string()));
    for (int i = 0; i < 500 && !fs::exists(opened); ++i)
        QThread::msleep(10);
    setenv("PATH", path.c_str(), 1);
    unsetenv("OPENED");
    EXPECT_TRUE(fs::exists(opened)) << "the application was started";
}

}  // namespace

#include "text_document_test.moc"
