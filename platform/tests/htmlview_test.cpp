// The HTML view: navigation and its notifications, app: targets, page inputs by id, element
// values shown as text, escaping and printing.
#include "platform/htmlview.h"

#include "MessageTestSupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

class RecordingView : public plat::HtmlView {
public:
    QStringList before, complete, clicks, menus;
    QString cancelTarget;

protected:
    void OnBeforeNavigate(const QString& target, bool& cancel) override
    {
        before << target;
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
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The middle of the first place in the shown page whose text is `text`.
    QPoint PointOf(const QString& text)
    {
        QTextCursor c = view.document()->find(text);
        EXPECT_FALSE(c.isNull()) << text.toStdString();
        c.setPosition(c.selectionStart() + 1);
        return view.cursorRect(c).center();
    }
    void Click(const QPoint& at)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &e);
        }
    }

    QTemporaryDir dir;
    RecordingView view;
};

TEST_F(HtmlViewTest, NavigatesToFilesAndRelativeLinksWithNotifications)
{
    ASSERT_TRUE(view.Navigate(dir.filePath("a.html")));
    EXPECT_EQ(view.before, QStringList{dir.filePath("a.html")});
    EXPECT_EQ(view.complete, QStringList{dir.filePath("a.html")});
    EXPECT_TRUE(view.toPlainText().contains("Первая"));

    Click(PointOf("b"));  // the link, relative to the page
    EXPECT_EQ(view.LocationPath(), dir.filePath("b.html"));
    EXPECT_EQ(view.complete.size(), 2);
    EXPECT_TRUE(view.toPlainText().contains("Вторая"));

    view.cancelTarget = "a.html";
    EXPECT_FALSE(view.Navigate("a.html"));
    EXPECT_EQ(view.LocationPath(), dir.filePath("b.html"));
    EXPECT_EQ(view.complete.size(), 2);

    // A missing page shows an error page and still completes.
    EXPECT_TRUE(view.Navigate("nothing.html"));
    EXPECT_TRUE(view.toPlainText().contains("Страница не найдена"));
    EXPECT_FALSE(view.HasElement("x"));
}

TEST_F(HtmlViewTest, AppTargetsAreOfferedButNeverFollowed)
{
    view.Navigate(dir.filePath("a.html"));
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
    EXPECT_EQ(view.GetElementAttribute("T1", "VALUE"), "12.5 В");
    EXPECT_EQ(view.GetElementText("T2"), "T2");           // no value: content kept
    EXPECT_FALSE(view.GetElementAttribute("T2", "value"));
    EXPECT_FALSE(view.GetElementText("T3"));
    EXPECT_TRUE(view.toPlainText().contains("12.5 В"));

    // Text from a protocol cell is escaped, never taken as markup.
    ASSERT_TRUE(view.SetElementText("T2", "<i>1 & 2</i>"));
    EXPECT_EQ(view.GetElementText("T2"), "<i>1 & 2</i>");
    EXPECT_TRUE(view.PageSource().contains("&lt;i&gt;1 &amp; 2&lt;/i&gt;"));
    EXPECT_TRUE(view.toPlainText().contains("<i>1 & 2</i>"));
    EXPECT_FALSE(view.SetElementText("T9", "x"));

    ASSERT_TRUE(view.SetElementAttribute("T2", "value", "a\"b"));
    EXPECT_EQ(view.GetElementAttribute("T2", "value"), "a\"b");
}

TEST_F(HtmlViewTest, InputsAreButtonLinksReportedById)
{
    view.Navigate(dir.filePath("a.html"));
    EXPECT_TRUE(view.toPlainText().contains("Пуск"));
    Click(PointOf("Пуск"));
    EXPECT_EQ(view.clicks, QStringList{"Start"});
    EXPECT_EQ(view.LocationPath(), dir.filePath("a.html"));  // no navigation

    const QPoint at = PointOf("Пуск");
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &menu);
    EXPECT_EQ(view.menus, QStringList{"Start"});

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
    view.PrintTo(printer);
    QFile pdf(dir.filePath("page.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 500);
}

}  // namespace
