// The HTML view: navigation and its notifications, app: targets, page inputs by id, element
// values shown as text, escaping and printing.
#include "platform/htmlview.h"

#include "MessageTestSupport.h"
#include "platform/testing/HtmlViewClicks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The view's notifications are recorded in lists, which the tests compare after navigating,
// clicking or changing elements. Navigate first offers the target to OnBeforeNavigate, which may
// cancel it; when a page or an error page has been shown, OnDocumentComplete gets its path. Clicks
// on page inputs arrive by id and leave the page where it is. The lists grow through a whole test,
// so their sizes count from its start. The pages are small files that the fixture writes into a
// temporary folder.
class RecordingView : public plat::HtmlView {
public:
    QStringList before, complete, clicks, menus;
    QString cancelTarget;

protected:
    void OnBeforeNavigate(const QString& target, bool& cancel) override
    {
        before << target;
        // The target is compared as it was given, before it is resolved against the page: "a.html"
        // cancels the relative call but not one with the full path.
        cancel = target == cancelTarget;
    }
    void OnDocumentComplete(const QString& path) override { complete << path; }
    void OnInputClick(const QString& id) override { clicks << id; }
    void OnInputContextMenu(const QString& id, const QPoint&) override { menus << id; }
};

class HtmlViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ids are written without quotes and in single quotes, and T1 has a value while T2 has
        // none, so that the tests meet these forms.
        Write("a.html", "<html><body><p>Первая</p>"
                        "<span id=T1 value=\"12.5 В\">T1</span> <b id='T2'>T2</b>"
                        "<input id=Start type=button value=\"Пуск\"> <a href=\"b.html\">b</a>"
                        "</body></html>");
        Write("b.html", "<html><body><p id=\"x\">Вторая</p></body></html>");
        view.resize(400, 300);
        view.show();
    }
    void Write(const QString& name, const QByteArray& text)
    {
        QFile f(dir.filePath(name));
        // A failure here leaves just this function; the test is marked as failed but goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Declared before the view, so it is destroyed after it and the files outlast the view.
    QTemporaryDir dir;
    RecordingView view;
};

TEST_F(HtmlViewTest, NavigatesToFilesAndRelativeLinksWithNotifications)
{
    ASSERT_TRUE(view.Navigate(dir.filePath("a.html")));
    EXPECT_EQ(view.before, QStringList{dir.filePath("a.html")});
    EXPECT_EQ(view.complete, QStringList{dir.filePath("a.html")});
    EXPECT_TRUE(view.toPlainText().contains("Первая"));

    ASSERT_TRUE(plattest::ClickText(view, "b"));  // the link, relative to the page
    EXPECT_EQ(view.LocationPath(), dir.filePath("b.html"));
    EXPECT_EQ(view.complete.size(), 2);
    EXPECT_TRUE(view.toPlainText().contains("Вторая"));

    view.cancelTarget = "a.html";
    EXPECT_FALSE(view.Navigate("a.html"));
    EXPECT_EQ(view.LocationPath(), dir.filePath("b.html"));
    // A cancelled navigation completes nothing, so the count stays at the two pages shown so far.
    EXPECT_EQ(view.complete.size(), 2);

    // A missing page shows an error page and still completes.
    EXPECT_TRUE(view.Navigate("nothing.html"));
    EXPECT_TRUE(view.toPlainText().contains("Страница не найдена"));
    // The id belonged to b.html; elements are looked up in the page shown now, which is the error
    // page.
    EXPECT_FALSE(view.HasElement("x"));
}

// What no page is, named by a link or a setting: refused at once with the error page, whatever
// it holds unread. A FIFO without a writer would block a plain open, /dev/zero never ends.
TEST_F(HtmlViewTest, DevicesFifosFoldersAndHugeFilesShowTheErrorPageAtOnce)
{
    ASSERT_EQ(mkfifo(dir.filePath("fifo.html").toLocal8Bit().constData(), 0600), 0);
    Write("huge.html", "<html><body>Огромная</body></html>");
    // Lengthens a good page to 67108864 bytes. Its beginning is still valid HTML, so the size
    // alone must get it refused.
    ASSERT_TRUE(QFile::resize(dir.filePath("huge.html"), 64 << 20));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.html"));
    for (const QString& page : {dir.filePath("fifo.html"), QString("/dev/zero"), dir.filePath("folder.html"),
                                dir.filePath("huge.html")}) {
        // Shows a good page in between, so the error text found below comes from this round and
        // not from the one before.
        ASSERT_TRUE(view.Navigate(dir.filePath("a.html")));
        // Showing the error page counts as a navigation and gives true; false is for a cancelled
        // target or an app: one.
        EXPECT_TRUE(view.Navigate(page));
        EXPECT_TRUE(view.toPlainText().contains("Это не страница: не файл или слишком большой файл")) << page.toStdString();
        EXPECT_TRUE(view.toPlainText().contains(page)) << page.toStdString();
        EXPECT_EQ(view.complete.back(), page);
    }
}

TEST_F(HtmlViewTest, AppTargetsAreOfferedButNeverFollowed)
{
    view.Navigate(dir.filePath("a.html"));
    // Capitals in the scheme and a malformed number change nothing: the target is offered as
    // written and the page stays.
    for (const char* target : {"app:1006", "APP:1001", "app:10x06"}) {
        EXPECT_FALSE(view.Navigate(target)) << target;
        EXPECT_EQ(view.before.last(), target);
    }
    EXPECT_EQ(view.LocationPath(), dir.filePath("a.html"));
    EXPECT_EQ(view.complete.size(), 1);
    EXPECT_TRUE(view.toPlainText().contains("Первая"));
}

TEST_F(HtmlViewTest, ValuesShowAsTextAndElementsAreReachedById)
{
    view.Navigate(dir.filePath("a.html"));
    EXPECT_EQ(view.GetElementText("T1"), "12.5 В");
    // Attribute names are found whatever their case: the page has "value".
    EXPECT_EQ(view.GetElementAttribute("T1", "VALUE"), "12.5 В");
    EXPECT_EQ(view.GetElementText("T2"), "T2");           // no value: content kept
    EXPECT_FALSE(view.GetElementAttribute("T2", "value"));
    // An unknown id gives a result that tests false, and so does a missing attribute above.
    EXPECT_FALSE(view.GetElementText("T3"));
    EXPECT_TRUE(view.toPlainText().contains("12.5 В"));

    // Text from a protocol cell is escaped, never taken as markup.
    ASSERT_TRUE(view.SetElementText("T2", "<i>1 & 2</i>"));
    EXPECT_EQ(view.GetElementText("T2"), "<i>1 & 2</i>");
    EXPECT_TRUE(view.PageSource().contains("&lt;i&gt;1 &amp; 2&lt;/i&gt;"));
    EXPECT_TRUE(view.toPlainText().contains("<i>1 & 2</i>"));
    EXPECT_FALSE(view.SetElementText("T9", "x"));

    // The quote must be escaped in the page source, or it would end the attribute early, and it
    // must read back unescaped.
    ASSERT_TRUE(view.SetElementAttribute("T2", "value", "a\"b"));
    EXPECT_EQ(view.GetElementAttribute("T2", "value"), "a\"b");
}

TEST_F(HtmlViewTest, InputsAreButtonLinksReportedById)
{
    view.Navigate(dir.filePath("a.html"));
    EXPECT_TRUE(view.toPlainText().contains("Пуск"));
    ASSERT_TRUE(plattest::ClickText(view, "Пуск"));
    EXPECT_EQ(view.clicks, QStringList{"Start"});
    EXPECT_EQ(view.LocationPath(), dir.filePath("a.html"));  // no navigation

    ASSERT_TRUE(plattest::RightClickText(view, "Пуск"));
    EXPECT_EQ(view.menus, QStringList{"Start"});

    // An input's text is its value, so setting the text changes both the caption on the page and
    // the attribute.
    ASSERT_TRUE(view.SetElementText("Start", "Стоп"));
    EXPECT_TRUE(view.toPlainText().contains("Стоп"));
    EXPECT_EQ(view.GetElementAttribute("Start", "value"), "Стоп");
}

TEST_F(HtmlViewTest, PrintsThePageShown)
{
    view.Navigate(dir.filePath("a.html"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    // The printer object still exists when the file is read below, so PrintTo itself must finish
    // the document before it returns.
    view.PrintTo(printer);
    QFile pdf(dir.filePath("page.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these five characters; the size check after it rules out a file with
    // little more than that.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 500);
}

}  // namespace
