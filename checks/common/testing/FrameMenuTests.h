// The File and Help menus every check program's main window has, as each program's own test
// program runs them over its own resources: the items in their order, the page set-up dialog,
// F1 and the Help item opening the program's help start page, and "Послать..." handing the
// protocol file to the desktop's mail client (a stand-in xdg-email on the search path) or saying
// that there is none. A program's test adds
//     INSTANTIATE_TYPED_TEST_SUITE_P(<Program>, FrameMenus, <its application class>);
#pragma once

#include "CheckViewTestKit.h"

#include "TestPicture.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/htmlview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace framemenus {

inline constexpr char kNoMailClient[] =
    "Протокол не отправлен: на компьютере не настроена почтовая программа (xdg-email).";

// The search path of the process while the object lives, then the one before it.
class SearchPath {
public:
    explicit SearchPath(const std::string& path)
    {
        if (const char* before = std::getenv("PATH"))
            m_before = before;
        setenv("PATH", path.c_str(), 1);
    }
    ~SearchPath()
    {
        if (m_before)
            setenv("PATH", m_before->c_str(), 1);
        else
            unsetenv("PATH");
    }

private:
    std::optional<std::string> m_before;
};

// The texts of a menu's items in order, a separator as "".
inline std::vector<std::string> ItemTexts(const QMenu& menu)
{
    std::vector<std::string> texts;
    for (const QAction* action : menu.actions())
        texts.push_back(action->isSeparator() ? std::string() : action->text().toStdString());
    return texts;
}

inline QMenu* MenuTitled(QMenuBar& bar, const char* title)
{
    for (QAction* action : bar.actions())
        if (action->menu() && action->text() == QString::fromUtf8(title))
            return action->menu();
    return nullptr;
}

}  // namespace framemenus

template <class Program>
class FrameMenus : public CheckViewFixture<Program> {
protected:
    void SetUp() override
    {
        CheckViewFixture<Program>::SetUp();
        this->ShowMainFrame();
    }
    void TearDown() override
    {
        plat::WinHelp(0, plat::HELP_QUIT);
        CheckViewFixture<Program>::TearDown();
    }
    // A stand-in xdg-email in its own folder: it writes its arguments, one a line, beside
    // itself and ends with `exitCode`.
    std::string StandInMailClient(int exitCode)
    {
        const std::string folder = this->File("mail-bin");
        std::filesystem::create_directories(folder);
        const std::string client = folder + "/xdg-email";
        std::ofstream(client) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " << exitCode << "\n";
        std::filesystem::permissions(client, std::filesystem::perms::owner_all);
        return folder;
    }
    std::string ClientArguments() { return plat::ReadRegularFile(this->File("mail-bin/xdg-email.args"), 1 << 16); }
    // The texts of the message boxes shown, the file dialogs left out.
    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const plat::ShownBox& shown : this->Answerer().Shown())
            if (shown.kind == plat::ShownBox::messageBox)
                texts.push_back(shown.text);
        return texts;
    }
    // The picture of the main window with `menu` open under its title.
    void SaveMenuPicture(QMenu& menu, const std::string& name)
    {
        QMenuBar& bar = *this->Frame().menuBar();
        QPixmap picture = this->Frame().grab();
        QPainter painter(&picture);
        menu.ensurePolished();
        menu.adjustSize();
        painter.drawPixmap(bar.mapTo(&this->Frame(), bar.actionGeometry(menu.menuAction()).bottomLeft()), menu.grab());
        painter.end();
        EXPECT_TRUE(zemiltest::SavePicture(picture, name));
    }
};

TYPED_TEST_SUITE_P(FrameMenus);

// "Файл" and "&Справка" hold their items in order; "Пара&метры страницы..." opens the page
// set-up dialog.
TYPED_TEST_P(FrameMenus, FileAndHelpMenusHoldTheirItems)
{
    QMenuBar& bar = *this->Frame().menuBar();
    QMenu* file = framemenus::MenuTitled(bar, "Файл");
    QMenu* help = framemenus::MenuTitled(bar, "&Справка");
    ASSERT_NE(file, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(framemenus::ItemTexts(*file),
              (std::vector<std::string>{"&Открыть файл", "&Сохранить файл", "Сохранить файл &как ...", "",
                                        "Пара&метры страницы...", "Пред&варительный просмотр ", "&Печать", "",
                                        "Послат&ь...", "", "В&ыход"}));
    EXPECT_EQ(framemenus::ItemTexts(*help),
              (std::vector<std::string>{"&Справка по программе F1", "", "&О программе..."}));
    this->SaveMenuPicture(*help, this->App().Profile().m_strExtension + "_help_menu.png");

    bool setupShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* setup = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget())) {
            setupShown = true;
            setup->reject();
        }
    });
    this->Frame().MenuAction(57606)->trigger();
    EXPECT_TRUE(setupShown);
}

// F1 anywhere in the main window and the Help item open the program's start page in the help
// window.
TYPED_TEST_P(FrameMenus, F1AndTheHelpItemOpenTheStartPage)
{
    const std::string start = this->App().HelpFolder() + this->App().Profile().m_strHomePage;
    ASSERT_TRUE(std::filesystem::exists(start)) << start;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&this->View(), &press);
    plat::HtmlView* help = plat::HelpView();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(std::filesystem::path(help->LocationPath().toStdString()), std::filesystem::path(start));
    EXPECT_TRUE(help->window()->isVisible());

    plat::WinHelp(0, plat::HELP_QUIT);
    this->Frame().MenuAction(57667)->trigger();
    EXPECT_EQ(std::filesystem::path(help->LocationPath().toStdString()), std::filesystem::path(start));
    EXPECT_TRUE(help->window()->isVisible());
}

// "Послать...": an unsaved protocol is saved first, then the mail client gets the file; a
// client that finds no mail program set up, or no client at all, is said.
TYPED_TEST_P(FrameMenus, SendHandsTheProtocolFileToTheMailClient)
{
    const std::string protocol = this->File("протокол." + this->App().Profile().m_strExtension);
    {
        framemenus::SearchPath path(this->StandInMailClient(0));
        this->Answerer().AnswerFile(protocol);
        this->Frame().MenuAction(57612)->trigger();
        EXPECT_TRUE(std::filesystem::exists(protocol));
        EXPECT_EQ(this->ClientArguments(), "--attach\n" + protocol + "\n");
        EXPECT_TRUE(this->BoxTexts().empty());
    }
    {
        framemenus::SearchPath path(this->StandInMailClient(3));
        this->Answerer().Answer(plat::IDOK, framemenus::kNoMailClient);
        this->Frame().MenuAction(57612)->trigger();
        EXPECT_EQ(this->ClientArguments(), "--attach\n" + protocol + "\n") << "the saved file, without asking again";
    }
    {
        framemenus::SearchPath path(this->File("no-such-folder"));
        this->Answerer().Answer(plat::IDOK, framemenus::kNoMailClient);
        this->Frame().MenuAction(57612)->trigger();
    }
    EXPECT_EQ(this->BoxTexts(), (std::vector<std::string>{framemenus::kNoMailClient, framemenus::kNoMailClient}));
}

REGISTER_TYPED_TEST_SUITE_P(FrameMenus, FileAndHelpMenusHoldTheirItems, F1AndTheHelpItemOpenTheStartPage,
                            SendHandsTheProtocolFileToTheMailClient);
