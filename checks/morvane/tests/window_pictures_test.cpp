// Morvane's About box and first main window: their texts, and pictures of both in the build
// folder to look at.
#include "CheckAppTestKit.h"

#include "AboutDlg.h"
#include "CheckFrame.h"
#include "FileHelpers.h"

#include <QAction>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

void SavePicture(QWidget& widget, const char* name)
{
    widget.show();
    QApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(QString(ZEMIL_PICTURE_DIR "/") + name));
}

TEST(MorvaneAbout, NamesTheDeviceAndDatesTheProgramFile)
{
    MorvaneTestApp();
    CAboutDlg about;
    about.OnInitDialog();
    EXPECT_EQ(about.windowTitle(), "ПВЗ-90(м)");
    EXPECT_EQ(about.GetDlgItemText(CAboutDlg::IDC_NAME), "Специальная программа ПВЗ-90(м) ");
    const std::string day = tessaprim::FileModificationDay("/proc/self/exe");
    ASSERT_FALSE(day.empty());
    EXPECT_EQ(about.GetDlgItemText(CAboutDlg::IDC_VERSION), QString::fromStdString("версия от " + day));
    EXPECT_EQ(CAboutDlg::VersionText("/no/such/morvane"), "версия от 2004");
    SavePicture(about, "morvane_about.png");
}

class MorvaneFrame : public CheckAppTest {};

TEST_F(MorvaneFrame, TwoPanesTheFileMenuAndTheDemoTitle)
{
    CCheckFrame frame(App());
    ASSERT_TRUE(frame.Create());
    App().Document()->SetTitle(" ");
    frame.SetFrameTitle(App().Document()->GetTitle());
    EXPECT_EQ(frame.windowTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
    for (unsigned id : {57601u, 57603u, 57604u, 57665u, 57664u})
        EXPECT_NE(frame.MenuAction(id), nullptr) << id;
    EXPECT_EQ(frame.menuBar()->actions().size(), 2);
    SavePicture(frame, "morvane_frame.png");
    frame.DestroyWindow();
}

}  // namespace
