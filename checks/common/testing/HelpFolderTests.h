// The help folder beside a check program, as each program's own test program checks it over its
// own profile: the start page and the page of a check without a template are there, every item of
// the check tree and every page of the report finds its template, every picture a page of the
// folder names is there, every help a check's sheet asks for opens a section that says something,
// and F1 on a sheet shows it. A program's test adds
//     INSTANTIATE_TYPED_TEST_SUITE_P(<Program>, HelpFolder, <its application class>);
#pragma once

#include "CheckViewTestKit.h"

#include "CheckSheet.h"
#include "HelpSection.h"
#include "PageComposer.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/htmlview.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace helpfolder {

// The pictures a page names: the sources of its images.
inline std::set<std::string> PicturesNamed(const std::string& page)
{
    static const std::regex source(R"re(<img\b[^>]*\bsrc\s*=\s*"([^"]+)")re", std::regex::icase);
    std::set<std::string> names;
    for (std::sregex_iterator it(page.begin(), page.end(), source), end; it != end; ++it)
        names.insert((*it)[1].str());
    return names;
}

// The words of a text of markup outside its tags, the heading that opens a section left out: what
// a reader of the section gets. Markup entities count as one letter each.
inline std::string ReadableText(const std::string& section)
{
    std::string text = std::regex_replace(section, std::regex(R"re(^<h[1-6][\s\S]*?</h[1-6]>)re"), "");
    text = std::regex_replace(text, std::regex("<[^>]*>"), " ");
    text = std::regex_replace(text, std::regex("&[#a-zA-Z0-9]+;"), "_");
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// A stub says that there is nothing to say, or says it in a few words: a section with content
// gives a reader at least a sentence of this many letters.
inline constexpr size_t kLeastReadableText = 60;

// What a section says of any check: its text without the names in «» it quotes. Two checks whose
// sections say the same are given a formula, not their help.
inline std::string WordsOfAnyCheck(const std::string& text)
{
    return std::regex_replace(text, std::regex("«.*?»"), "«»");
}

}  // namespace helpfolder

template <class Program>
class HelpFolder : public CheckViewFixture<Program> {
protected:
    void SetUp() override
    {
        CheckViewFixture<Program>::SetUp();
        this->ShowMainFrame();
    }
    bool InFolder(const std::string& name) { return std::filesystem::is_regular_file(this->App().HelpFolder() + name); }
};

TYPED_TEST_SUITE_P(HelpFolder);

TYPED_TEST_P(HelpFolder, EveryPageTheProgramShowsIsThere)
{
    const CCheckProfile& profile = this->App().Profile();
    EXPECT_TRUE(this->InFolder(profile.m_strHomePage)) << profile.m_strHomePage;
    EXPECT_TRUE(this->InFolder(profile.m_strNoHelpPage)) << profile.m_strNoHelpPage;
    const CPageComposer view(profile);
    int items = 0;
    for (QTreeWidgetItemIterator it(&this->Tree()); *it; ++it, ++items) {
        const unsigned id = this->Tree().GetItemData(*it);
        EXPECT_TRUE(this->InFolder(view.TemplateName(id))) << "tree item " << id << ": " << view.TemplateName(id);
    }
    EXPECT_GT(items, 1);
    const CPageComposer report(profile, CPageComposer::Use::report);
    for (unsigned id : profile.m_reportChecks)
        EXPECT_TRUE(this->InFolder(report.TemplateName(id))) << "report page " << id << ": " << report.TemplateName(id);
}

TYPED_TEST_P(HelpFolder, EveryPictureAPageNamesIsThere)
{
    const std::filesystem::path folder = this->App().HelpFolder();
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".html" && extension != ".htm")
            continue;
        ++pages;
        const std::string page = plat::ReadRegularFile(entry.path().string(), 1 << 22);
        for (const std::string& picture : helpfolder::PicturesNamed(page))
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / picture)) << entry.path().filename() << ": " << picture;
    }
    EXPECT_GT(pages, 1);
}

// F1 on any tab of a check's sheet and its Help button ask for the sheet's help context: each
// context asked for is a section of the program's help folder, not the page for no help, and it
// has content.
TYPED_TEST_P(HelpFolder, EveryHelpASheetAsksForIsASectionWithContent)
{
    const CCheckTable* table = this->App().Profile().m_pCheckTable;
    ASSERT_NE(table, nullptr);
    std::map<plat::DWORD, std::set<unsigned>> checksAsking;
    for (const CSheetRow& row : table->sheets) {
        CCheckSheet sheet(row, table->scheme, nullptr, false, this->App().PageContext(row.nCheckId));
        this->Answerer().Dialog("CCheckSheet").Call([&](plat::CDialog&) {
            for (int tab = 0; tab < sheet.GetPageCount(); ++tab) {
                ASSERT_TRUE(sheet.SetActivePage(tab)) << row.nCheckId << " tab " << tab;
                checksAsking[sheet.HelpContext()].insert(row.nCheckId);
            }
        }).End(plat::IDCANCEL);
        sheet.DoModal();
    }
    EXPECT_FALSE(checksAsking.empty());
    std::map<std::string, std::string> targetSaying;
    for (const auto& [context, checks] : checksAsking) {
        SCOPED_TRACE("context " + std::to_string(context) + ", asked for by check " +
                     std::to_string(*checks.begin()));
        const std::string target = plat::HelpTarget(context);
        EXPECT_EQ(target.find(this->App().Profile().m_strNoHelpPage), std::string::npos) << target;
        const std::string section = helpsection::Section(target);
        EXPECT_FALSE(section.empty()) << target << " opens no section";
        const std::string text = helpfolder::ReadableText(section);
        EXPECT_GE(QString::fromStdString(text).size(), qsizetype(helpfolder::kLeastReadableText))
            << target << ": " << text;
        EXPECT_EQ(text.find("Описание отсутствует"), std::string::npos) << target;
        const auto [said, first] = targetSaying.try_emplace(helpfolder::WordsOfAnyCheck(text), target);
        EXPECT_TRUE(first || said->second == target) << target << " says what " << said->second << " says: " << text;
    }
}

// F1 on the tab a check's sheet opens on shows the help window at the page of the sheet's
// context.
TYPED_TEST_P(HelpFolder, F1OnASheetOpensTheHelpOfItsContext)
{
    const CCheckTable* table = this->App().Profile().m_pCheckTable;
    ASSERT_NE(table, nullptr);
    for (const CSheetRow& row : table->sheets) {
        SCOPED_TRACE(row.nCheckId);
        CCheckSheet sheet(row, table->scheme, nullptr, false, this->App().PageContext(row.nCheckId));
        this->Answerer().Dialog("CCheckSheet").Call([&](plat::CDialog&) {
            if (plat::HtmlView* help = plat::HelpView())
                help->LoadHtml("<p></p>", "nothing");
            plat::CPropertyPage* page = sheet.GetActivePage();
            ASSERT_NE(page, nullptr);
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(page->focusWidget() ? page->focusWidget() : page, &f1);
            const std::string target = plat::HelpTarget(sheet.HelpContext());
            ASSERT_NE(plat::HelpView(), nullptr);
            EXPECT_TRUE(plat::HelpView()->LocationPath().endsWith(
                QString::fromStdString("/doc/" + target.substr(0, target.find('#')))))
                << plat::HelpView()->LocationPath().toStdString() << " for " << target;
        }).End(plat::IDCANCEL);
        sheet.DoModal();
    }
    plat::WinHelp(0, plat::HELP_QUIT);
}

REGISTER_TYPED_TEST_SUITE_P(HelpFolder, EveryPageTheProgramShowsIsThere, EveryPictureAPageNamesIsThere,
                            EveryHelpASheetAsksForIsASectionWithContent, F1OnASheetOpensTheHelpOfItsContext);
