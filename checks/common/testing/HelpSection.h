// The help of a check as a test reads it: the section of the help page that a context opens,
// the parts every check's help gives, the name under which the help names a check, and the
// help window shown on a context for a person to look at.
#pragma once

#include "CheckTable.h"
#include "TestPicture.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/resources.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace helpsection {

// What every check's help says, each part under its bold lead: what it measures, how the
// instrument is connected, the steps one by one, the norm.
inline const std::vector<std::string>& Parts()
{
    static const std::vector<std::string> parts = {"<b>Что измеряется.</b>", "<b>Подключение.</b>",
                                                   "<b>Порядок ", "<ol>", "<li>", "<b>Норма.</b>"};
    return parts;
}

// The section that a help target ("folder/page.html#anchor") opens, as the pages beside the
// test program hold it: from the heading that carries the anchor up to the next heading of its
// level or higher. Empty when the page or the anchor is missing or the anchor is not a heading's.
inline std::string Section(const std::string& target)
{
    const size_t hash = target.find('#');
    if (hash == std::string::npos)
        return {};
    const std::string page = plat::ReadRegularFile(
        QCoreApplication::applicationDirPath().toStdString() + "/doc/" + target.substr(0, hash), 1 << 20);
    const size_t id = page.find("id=\"" + target.substr(hash + 1) + "\"");
    if (id == std::string::npos)
        return {};
    const size_t open = page.rfind("<h", id);
    if (open == std::string::npos || page.find('>', open) < id || page[open + 2] < '1' || page[open + 2] > '6')
        return {};
    size_t end = page.find("</body>", id);
    for (char level = '1'; level <= page[open + 2]; ++level)
        end = std::min(end, page.find(std::string("<h") + level, id));
    return end == std::string::npos ? std::string() : page.substr(open, end - open);
}

inline size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The check's own string where it has one, else its sheet's caption, without trailing blanks.
inline std::string CheckName(const CSheetRow& row)
{
    const std::optional<std::string> own = plat::FindString(row.nCheckId);
    std::string name = own ? *own : plat::LoadString(row.nCaptionId);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// For every context, the names of the checks that open it: its section gives every part once for
// each of them and names each in «».
inline void ExpectSectionsExplain(const std::map<plat::DWORD, std::set<std::string>>& checksOf)
{
    for (const auto& [context, names] : checksOf) {
        SCOPED_TRACE(context);
        const std::string section = Section(plat::HelpTarget(context));
        ASSERT_FALSE(section.empty());
        for (const std::string& part : Parts())
            EXPECT_GE(Count(section, part), names.size()) << part;
        for (const std::string& name : names)
            EXPECT_NE(section.find("«" + name + "»"), std::string::npos) << name;
    }
}

// Opens the help window on each context, as F1 does, and saves its picture as
// "<prefix><context>.png": the page is scrolled down to the context's section. Closes the window.
inline void SaveHelpPictures(const std::vector<plat::DWORD>& contexts, const std::string& prefix)
{
    for (plat::DWORD context : contexts) {
        SCOPED_TRACE(context);
        ASSERT_TRUE(plat::WinHelp(context));
        plat::HtmlView* view = plat::HelpView();
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();
        EXPECT_GT(view->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(zemiltest::SavePicture(*view->window(), prefix + std::to_string(context) + ".png"));
    }
    plat::WinHelp(0, plat::HELP_QUIT);
}

}  // namespace helpsection
