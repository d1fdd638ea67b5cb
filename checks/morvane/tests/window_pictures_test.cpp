// Morvane's About box and first main window: their texts, and pictures of both in the build
// folder to look at.
#include "MorvaneAppTestKit.h"

#include "AboutDlg.h"
#include "CheckFrame.h"
#include "FileHelpers.h"
#include "TestPicture.h"

#include <QAction>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

void SavePicture(QWidget& widget, const char* name)
{
    widget.show();
    // Showing the widget leaves layout and paint events pending; they run here so that the picture
    // is taken of a finished window.
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(widget, name));
}

class MorvaneFrame : public CheckAppTest {};

// "О программе..." of the menu runs the About box modally, as dialog 100.
TEST_F(MorvaneFrame, AboutCommandShowsTheDeviceAndTheDayOfTheProgramFile)
{
    CCheckFrame frame(App());
    ASSERT_TRUE(frame.Create());
    // The expected day is read from the running test binary itself, so the check holds whenever it
    // was built; an empty day would make the version comparison below meaningless.
    const std::string day = tessaprim::FileModificationDay("/proc/self/exe");
    ASSERT_FALSE(day.empty());
    const CAboutTexts about = ShowAboutBox(frame, Answerer(), "morvane_about.png");
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_EQ(Answerer().Shown()[0].kind, plat::ShownBox::modalDialog);
    EXPECT_EQ(Answerer().Shown()[0].text, "CAboutDlg");
    EXPECT_EQ(about.title, "ПВЗ-90(м)");
    EXPECT_EQ(about.name, "Специальная программа ПВЗ-90(м) ");
    EXPECT_EQ(about.version, QString::fromStdString("версия от " + day));
    // A program file that cannot be found falls back to the fixed text with "2004".
    EXPECT_EQ(CAboutDlg::VersionText("/no/such/morvane"), "версия от 2004");
    frame.DestroyWindow();
}

TEST_F(MorvaneFrame, TwoPanesTheFileMenuAndTheDemoTitle)
{
    CCheckFrame frame(App());
    ASSERT_TRUE(frame.Create());
    // The blank passed here does not reach the window: the title read back is the full demo one,
    // which the frame then takes over.
    App().Document()->SetTitle(" ");
    frame.SetFrameTitle(App().Document()->GetTitle());
    EXPECT_EQ(frame.windowTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
    // Each missing command is reported by its id without ending the loop; 32799 and 32882 are the
    // two report commands.
    for (unsigned id : {57601u, 57603u, 57604u, 57609u, 57607u, 57665u, 32799u, 32882u, 57664u})
        EXPECT_NE(frame.MenuAction(id), nullptr) << id;
    EXPECT_EQ(frame.menuBar()->actions().size(), 3);
    SavePicture(frame, "morvane_frame.png");
    frame.DestroyWindow();
}

}  // namespace
