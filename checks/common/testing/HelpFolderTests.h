// The help folder beside a check program, as each program's own test program checks it over its
// own profile: the start page and the page of a check without a template are there, every item of
// the check tree and every page of the report finds its template, and every picture a page of the
// folder names is there. A program's test adds
//     INSTANTIATE_TYPED_TEST_SUITE_P(<Program>, HelpFolder, <its application class>);
#pragma once

#include "CheckViewTestKit.h"

#include "PageComposer.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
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

REGISTER_TYPED_TEST_SUITE_P(HelpFolder, EveryPageTheProgramShowsIsThere, EveryPictureAPageNamesIsThere);
