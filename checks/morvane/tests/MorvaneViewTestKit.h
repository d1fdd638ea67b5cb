// Morvane's main window in the test process with its pages in a folder of the test: a
// template and pictures written by the test, the check tree selected and the HTML pane's page
// inputs clicked as a user does.
#pragma once

#include "CheckViewTestKit.h"
#include "MorvaneAppTestKit.h"

#include "PrivateTempFolder.h"
#include "platform/files.h"
#include "platform/testing/HtmlViewClicks.h"

#include <QTreeWidgetItemIterator>

class CheckViewTest : public CheckViewFixture<morvane::CMorvaneApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        UseOwnHelpFolder();
        WriteHelpPage("haupt.html", "<html><body><p>Главная</p><a href=\"other.html\">другая</a></body></html>\n");
        WriteHelpPage("other.html", "<html><body><p>Другая страница</p></body></html>\n");
        WriteHelpPage("NoHelp.html", "<html><body><p>Нет страницы</p></body></html>\n");
        // The root's page is composed into another folder: its link names the page whole.
        WriteHelpPage("morvane.html", "<html><body><p>Корень <%201%></p><a href=\"" + App().m_strHelpFolder +
                                          "other.html\">другая</a></body></html>\n");
        ShowMainFrame();
    }
    plat::HTREEITEM Item(unsigned checkId)
    {
        for (QTreeWidgetItemIterator it(&Tree()); *it; ++it)
            if (Tree().GetItemData(*it) == checkId)
                return *it;
        return nullptr;
    }
    void Select(unsigned checkId) { Tree().SelectItem(Item(checkId)); }
    static std::string PrivateFile(const std::string& name) { return tessaprim::PrivateTempFolder() + "/" + name; }

    void Click(const QString& text) { EXPECT_TRUE(plattest::ClickText(View(), text)) << text.toStdString(); }
    void RightClick(const QString& text) { EXPECT_TRUE(plattest::RightClickText(View(), text)) << text.toStdString(); }
};
