// A check program's main window in the test process (CheckAppFixture): its checks opened from
// the HTML pane as the tree opens them, their sheets played by the answerer, the protocol's
// cells read and set around them, the tree's items selected and the pane's help pages the test's
// own.
#pragma once

#include "CheckAppTestKit.h"

#include "CheckSheet.h"
#include "CheckView.h"
#include "DesktopOpenCatcher.h"
#include "LeftView.h"
#include "PageComposer.h"
#include "ProtocolData.h"
#include "platform/files.h"
#include "platform/plugin.h"
#include "platform/propertysheet.h"
#include "platform/window.h"

#include <QColor>
#include <QPalette>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The texts of the "<title>" elements of a text of pages, in order.
inline std::vector<std::string> PageTitles(const std::string& text)
{
    std::vector<std::string> titles;
    for (size_t at = text.find("<title>"); at != std::string::npos; at = text.find("<title>", at + 1)) {
        const size_t end = text.find("</title>", at);
        if (end == std::string::npos)
            break;
        titles.push_back(text.substr(at + 7, end - at - 7));
    }
    return titles;
}

template <class Program>
class CheckViewFixture : public CheckAppFixture<Program> {
protected:
    // The main window as start-up makes it, shown at a size its panes fit in.
    void ShowMainFrame()
    {
        m_pFrame = &this->App().CreateMainFrameForTest();
        m_pFrame->resize(900, 600);
        m_pFrame->show();
    }
    CCheckFrame& Frame() { return *m_pFrame; }
    CCheckView& View() { return *Frame().View(); }
    CLeftView& Tree() { return *Frame().TreeView(); }

    // The check's item selected in the tree, as a click on it does.
    void Select(unsigned checkId)
    {
        for (QTreeWidgetItemIterator it(&Tree()); *it; ++it)
            if (Tree().GetItemData(*it) == checkId)
                Tree().SelectItem(*it);
    }
    // What the HTML pane shows: its text, and the file it shows.
    std::string ShownText() { return View().toPlainText().toStdString(); }
    std::string ShownPage() { return View().LocationPath().toStdString(); }
    // The help pages from a folder of the test's own, empty until the test writes its pages.
    void UseOwnHelpFolder()
    {
        this->App().m_strHelpFolder = this->File("help/");
        std::filesystem::create_directories(this->App().m_strHelpFolder);
    }
    void WriteHelpPage(const std::string& name, const std::string& text)
    {
        std::ofstream(this->App().m_strHelpFolder + name, std::ios::binary) << text;
    }
    // The help pages from a copy of the program's own folder, without the pages named.
    void UseCopyOfHelpFolder(std::initializer_list<const char*> removed)
    {
        const std::filesystem::path folder = this->File("help-copy");
        std::filesystem::copy(plat::ProgramFolder() + this->App().Profile().m_strHelpFolder, folder);
        for (const char* name : removed)
            std::filesystem::remove(folder / name);
        this->App().m_strHelpFolder = folder.string() + "/";
    }
    // "в HTML" (32882) with a copy of the program's help folder that lacks the template of
    // `checkId`: the report holds the pages of all its checks, the NoHelp page in that one's
    // place, and is announced saved.
    void ExpectNoHelpPageForAMissingTemplate(unsigned checkId)
    {
        const CPageComposer composer(this->App().Profile());
        UseCopyOfHelpFolder({composer.TemplateName(checkId).c_str()});
        std::vector<std::string> expected;
        for (unsigned check : this->App().Profile().m_reportChecks)
            expected.push_back(HelpPageTitle(check == checkId ? "NoHelp.html" : composer.TemplateName(check)));
        ASSERT_NE(HelpPageTitle("NoHelp.html"), "");
        const std::string path = this->File("протокол.html");
        this->Answerer().AnswerFile(path);
        this->Answerer().Answer(plat::IDOK);
        Frame().MenuAction(32882)->trigger();
        EXPECT_EQ(PageTitles(plat::ReadRegularFile(path, 1 << 22)), expected);
        EXPECT_EQ(this->BoxTexts(), std::vector<std::string>{"Протокол сохранен в файле " + path});
    }
    // The title of a page of the help folder, "" for a page that is not there.
    std::string HelpPageTitle(const std::string& name)
    {
        std::error_code error;
        const std::string path = this->App().m_strHelpFolder + name;
        if (!std::filesystem::is_regular_file(path, error))
            return {};
        const std::vector<std::string> titles = PageTitles(plat::ReadRegularFile(path, 1 << 20));
        return titles.empty() ? std::string() : titles.front();
    }

    // The reports of a run in which every cell holds a reading, saved beside the test program as
    // "<name>.html" and "<name>.odt" for a person to convert and look at.
    void SaveReportsOfAFilledRun(const std::string& name)
    {
        for (size_t step = 0; step < this->App().m_protocol.m_arrays.size(); ++step) {
            std::string text;
            for (int i = 0; GetProtocolValue(this->App().m_protocol, int(step), i, text); ++i)
                SetCell(int(step), i, "12.345");
        }
        const CDesktopOpenCatcher desktop;
        const std::string folder = QCoreApplication::applicationDirPath().toStdString() + "/";
        for (const auto& [command, path] : {std::pair{this->App().Profile().m_nReportHtmlCommand, folder + name + ".html"},
                                            std::pair{this->App().Profile().m_nReportWordCommand, folder + name + ".odt"}}) {
            if (command == 0)
                continue;
            this->Answerer().AnswerFile(path);
            this->Answerer().Answer(plat::IDOK);
            Frame().MenuAction(command)->trigger();
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        }
    }

    plat::LRESULT Open(unsigned checkId)
    {
        return plat::SendMessage(View().GetSafeHwnd(), CLeftView::UM_OPENCHECK, checkId, 0);
    }
    std::string Cell(int type, int index)
    {
        std::string text;
        EXPECT_TRUE(GetProtocolValue(this->App().m_protocol, type, index, text)) << type << "/" << index;
        return text;
    }
    void SetCell(int type, int index, const std::string& text)
    {
        ASSERT_TRUE(SetProtocolValue(this->App().m_protocol, type, index, text)) << type << "/" << index;
    }
    // The check's sheet as the tree opens it, played by `step`, ended with `button`.
    void WithSheet(unsigned checkId, std::function<void(CCheckSheet&)> step, int button = plat::IDOK)
    {
        Sheet().Call([step](plat::CDialog& dialog) { step(dynamic_cast<CCheckSheet&>(dialog)); }).End(button);
        Open(checkId);
    }
    // The script of the next check's sheet.
    plat::DialogScript& Sheet() { return this->Answerer().Dialog("CCheckSheet"); }
    // A step that brings the tab of this index forward, as a click on it does.
    static std::function<void(plat::CDialog&)> Tab(int index)
    {
        return [index](plat::CDialog& dialog) {
            EXPECT_TRUE(dynamic_cast<plat::CPropertySheet&>(dialog).SetActivePage(index));
        };
    }
    static plat::CDialog& ActivePage(plat::CDialog& dialog)
    {
        return *dynamic_cast<plat::CPropertySheet&>(dialog).GetActivePage();
    }
    // The sheet's page at `index` as its class.
    template <class Page>
    static Page& PageOf(CCheckSheet& sheet, int index)
    {
        auto* page = dynamic_cast<Page*>(sheet.GetPage(index));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // An edit shown red, as a judged value outside its norm is.
    static bool Red(QWidget* edit) { return edit->palette().color(QPalette::Base) == QColor(255, 0, 0); }

    CCheckFrame* m_pFrame = nullptr;
};
