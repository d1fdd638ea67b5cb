// Quilbrex's About box and its empty main window, with pictures of both in the build folder to
// look at; the window's icons, a protocol dropped on it, and the host's stop-watch that keeps it
// open.
#include "QuilbrexTestKit.h"

#include "CellTableCodec.h"
#include "FileHelpers.h"
#include "QuilbrexProfile.h"
#include "TestPicture.h"
#include "platform/archive.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QToolBar>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Showing the widget and running the event loop once lets Qt lay it out and paint it before the
// picture is taken. EXPECT rather than ASSERT lets the calling test go on to its DestroyWindow
// when saving fails.
void SavePicture(QWidget& widget, const char* name)
{
    widget.show();
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(widget, name));
}

class QuilbrexWindow : public QuilbrexAppTest {};

TEST_F(QuilbrexWindow, AboutBoxShowsTheReceiverAndTheDayOfTheProgramFile)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    // On Linux this link leads to the running test binary, so the expected day is worked out at
    // run time and survives a rebuild on another day.
    const std::string day = tessaprim::FileModificationDay("/proc/self/exe");
    ASSERT_FALSE(day.empty());
    const CAboutTexts about = ShowAboutBox(frame, Answerer(), "quilbrex_about.png");
    // ASSERT, because the next line indexes the first shown box.
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_EQ(Answerer().Shown()[0].templateId, 100u);
    EXPECT_EQ(about.title, "ROR-O - приемник");
    EXPECT_EQ(about.name, "Специальная программа ROR-O - приемник ");
    EXPECT_EQ(about.version, QString::fromStdString("версия от " + day));
    frame.DestroyWindow();
}

TEST_F(QuilbrexWindow, EmptyMainWindowWithItsMenusBarsAndDemoTitle)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    // A title of a single blank counts as none: the caption checked next says "Без названия".
    App().Document()->SetTitle(" ");
    EXPECT_EQ(frame.windowTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
    for (unsigned id : {57601u, 57603u, 57604u, 57609u, 57607u, 57665u, 32849u, 32882u, 57664u})
        EXPECT_NE(frame.MenuAction(id), nullptr) << id;
    EXPECT_EQ(frame.menuBar()->actions().size(), 3);
    EXPECT_NE(frame.findChild<QToolBar*>("ToolBar251"), nullptr) << "the instrument bar";
    SavePicture(frame, "quilbrex_frame.png");
    frame.DestroyWindow();
}

// While the host reports the DC-source variant, its button reads "U огр" and the others show no
// tip.
TEST_F(QuilbrexWindow, DcSourceVariantTakesTheOtherButtonsTips)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    EXPECT_EQ(frame.OnToolTipText(32783), "ВЧ Мультиметр");
    // The same frame is asked before and after the change, so the tips must follow the host's
    // current state and not one taken when the window was made.
    Pribor().m_OperTok.m_nAux5 = 1;
    EXPECT_EQ(frame.OnToolTipText(32780), "U огр");
    EXPECT_EQ(frame.OnToolTipText(32783), "");
    EXPECT_EQ(frame.GetMessageString(32780), "U огр");
    frame.DestroyWindow();
}

TEST_F(QuilbrexWindow, DroppedProtocolIsLoaded)
{
    // The text goes into a table of its own, so it can reach the application's protocol only
    // through the dropped file.
    ProtocolData table(quilbrex::QuilbrexProfile());
    SetProtocolValue(table, 2, 0, "из файла");
    const std::string path = File("dropped.Quilbrex");
    plat::Archive ar;
    CCellTableCodec::Instance().Write(ar, 101, table);
    plat::SaveArchiveFile(ar, path);

    CCheckFrame& frame = App().CreateMainFrameForTest();
    EXPECT_TRUE(frame.acceptDrops());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &drop);
    std::string text;
    GetProtocolValue(App().m_protocol, 2, 0, text);
    EXPECT_EQ(text, "из файла");
    EXPECT_EQ(App().RecentFile(), path);
    frame.DestroyWindow();
}

TEST_F(QuilbrexWindow, RunningStopwatchKeepsTheWindowOpen)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    frame.show();
    Pribor().m_MSec.m_nAux1 = 1;
    // The answer is queued first, since the message comes up inside close().
    Answerer().Answer(plat::IDOK);
    // QWidget::close() returns false when the close event is refused.
    EXPECT_FALSE(frame.close());
    ASSERT_EQ(Answerer().Texts().size(), 1u);
    // rfind from position 0 that gives 0 is a test for a prefix; the rest of the message is left
    // open.
    EXPECT_EQ(Answerer().Texts()[0].rfind("Перед закрытием программы необходимо", 0), 0u);
    EXPECT_TRUE(frame.isVisible());
    // The stop-watch is cleared before the window is destroyed, so the teardown does not run in
    // the state that refused the close.
    Pribor().m_MSec.m_nAux1 = 0;
    frame.DestroyWindow();
}

}  // namespace
