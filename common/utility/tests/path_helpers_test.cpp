// Path splitting in both forms (Windows paths the system keeps, Linux paths of the program),
// the program's folder, and the display form of a long path.
#include "PathHelpers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <utility>

namespace {

using namespace tessaprim;

TEST(PathHelpers, SplitWindowsAndLinuxForms)
{
    struct Case { const char* path, *folder, *name, *nameNoExt, *ext; };
    // Folder and name are cut at the last separator of either kind, but the extension starts after
    // the last dot of the whole path. "dir.v2\\readme" therefore has the extension "v2\\readme",
    // while its name without extension is still "readme". A path with no separator is returned
    // whole as its own folder, and a bare drive gains a backslash.
    const Case cases[] = {
        {"C:\\auto_cfg\\BAK_CFG\\a.cfg", "C:\\auto_cfg\\BAK_CFG", "a.cfg", "a", "cfg"},
        {"C:\\file.txt", "C:\\", "file.txt", "file", "txt"},
        {"C:", "C:\\", "C:", "C:", ""},
        {"file.tar.gz", "file.tar.gz", "file.tar.gz", "file.tar", "gz"},
        {"\\file", "", "file", "file", ""},
        {"dir.v2\\readme", "dir.v2", "readme", "readme", "v2\\readme"},
        {"C:\\dir\\", "C:\\dir", "", "", ""},
        {"/home/user/zemil/a.cfg", "/home/user/zemil", "a.cfg", "a", "cfg"},
        {"/file.txt", "/", "file.txt", "file", "txt"},
        {"zemil/doc/haupt.htm", "zemil/doc", "haupt.htm", "haupt", "htm"},
        {"C:/auto_cfg/a.cfg", "C:/auto_cfg", "a.cfg", "a", "cfg"},
        {"C:/a.cfg", "C:/", "a.cfg", "a", "cfg"},
        {"dir.v2/readme", "dir.v2", "readme", "readme", "v2/readme"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StPath(c.path), c.folder) << c.path;
        EXPECT_EQ(StFileName(c.path), c.name) << c.path;
        EXPECT_EQ(StFileNameNoExt(c.path), c.nameNoExt) << c.path;
        EXPECT_EQ(StExt(c.path), c.ext) << c.path;
    }
}

TEST(PathHelpers, ProgramFolderEndsWithItsSeparator)
{
    std::string folder = GetExePathName();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // The file name is appended without adding a separator, which works only because the folder
    // ends with one. The check also ties this test to an executable called tessaprim_tests in that
    // folder.
    EXPECT_EQ(access((folder + "tessaprim_tests").c_str(), X_OK), 0);
}

TEST(PathHelpers, NamesThatStayInsideTheirFolder)
{
    // Two dots are refused only as a complete component between separators, so "a..b/c" passes and
    // "a/.." does not. The backslash counts as a separator here too, otherwise "a\\..\\p" would
    // look like one harmless name.
    const std::pair<const char*, bool> cases[] = {
        {"morvane", true},          {"checks/morvane", true},   {"checks\\morvane", true},
        {"..morvane", true},        {"a..b/c", true},           {"", false},
        {"/usr/bin/xterm", false},  {"\\server\\p", false},   {"C:\\p.exe", false},
        {"..", false},              {"../bin/p", false},        {"a/../../p", false},
        {"a\\..\\p", false},       {"a/..", false},
    };
    for (auto [name, inside] : cases)
        EXPECT_EQ(IsNameInsideFolder(name), inside) << name;
}

TEST(PathHelpers, FormPathDropsLeadingFoldersUntilItFits)
{
    // One unit per byte stands in for a font's text width, so the limits below can be checked by
    // counting characters.
    auto chars = [](const std::string& text) { return static_cast<int>(text.size()); };
    struct Case { const char* path; int maxWidth; const char* expected; };
    // A text fits only when it is narrower than the limit. The first path has 28 characters: it
    // stays whole at 29 but is shortened at 28, where the form with beta and gamma takes 26. At 26
    // that form no longer fits either, so beta goes as well and 21 remain. The folder next to the
    // file name is kept even when the result exceeds the limit, as with 5.
    const Case cases[] = {
        {"C:\\alpha\\beta\\gamma\\file.txt", 29, "C:\\alpha\\beta\\gamma\\file.txt"},
        {"C:\\alpha\\beta\\gamma\\file.txt", 28, "C:\\...\\beta\\gamma\\file.txt"},
        {"C:\\alpha\\beta\\gamma\\file.txt", 26, "C:\\...\\gamma\\file.txt"},
        {"C:\\alpha\\beta\\gamma\\file.txt", 5, "C:\\...\\gamma\\file.txt"},
        {"C:\\file.txt", 3, "C:\\...\\\\file.txt"},        // the root keeps both backslashes
        {"dir\\file.txt", 3, "dir\\file.txt"},              // no backslash in the folder
        {"C:\\a\\bb\\ccc\\file.txt", 20, "C:\\...\\ccc\\file.txt"},
        {"/home/user/zemil/doc/haupt.htm", 25, "/.../zemil/doc/haupt.htm"},
        {"/home/user/haupt.htm", 5, "/.../user/haupt.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormPath(chars, c.path, c.maxWidth), c.expected) << c.path << " " << c.maxWidth;
}

}  // namespace
