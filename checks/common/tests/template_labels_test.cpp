// The check programs' page templates, each as its program installs it: no cell under a stand-in
// label "Поле N", and every cell placeholder in a row that names what it holds, by a label of
// its own or under the headings of its table, or in a line with a label; no grid headed by bare
// numbers without the quantity they count.
#include "platform/files.h"
#include "platform/plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace template_labels_test {

namespace fs = std::filesystem;

// The numbered templates of every program's page folder.
std::vector<fs::path> Templates()
{
    std::vector<fs::path> templates;
    for (const fs::directory_entry& folder : fs::directory_iterator(plat::ProgramFolder() + "doc/zidu"))
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
            const std::string name = file.path().filename().string();
            if (file.path().extension() == ".html" && !name.empty() && name[0] >= '0' && name[0] <= '9')
                templates.push_back(file.path());
        }
    return templates;
}

// The template's text before its end mark.
std::string TemplateText(const fs::path& path)
{
    const std::string text = plat::ReadRegularFile(path.string(), 1 << 22);
    return text.substr(0, text.find("¶"));
}

const std::regex kPlaceholder(R"(<%[0-9-]*%>)");

// Whether a piece of markup names something: letters outside its tags and placeholders.
bool HasLabel(const std::string& markup)
{
    static const std::regex tag("<[^>]*>");
    const std::string text = std::regex_replace(std::regex_replace(markup, kPlaceholder, ""), tag, "");
    static const std::regex letter("[A-Za-z]|\xD0[\x80-\xBF]|\xD1[\x80-\x8F]");
    return std::regex_search(text, letter);
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back(it->str(1));
    return found;
}

TEST(TemplateLabels, NoCellStandsUnderAStandInLabel)
{
    const std::regex standIn("(Поле [0-9]+)");
    std::vector<fs::path> templates = Templates();
    ASSERT_GE(templates.size(), 100u);
    for (const fs::path& path : templates)
        EXPECT_EQ(Matches(TemplateText(path), standIn), std::vector<std::string>{}) << path;
}

TEST(TemplateLabels, EveryPlaceholderStandsInALabelledRowOrLine)
{
    const std::regex table(R"((<table[\s\S]*?</table>))");
    const std::regex row(R"((<tr[\s\S]*?</tr>))");
    const std::regex cell(R"((<t[dh][^>]*>[\s\S]*?</t[dh]>))");
    for (const fs::path& path : Templates()) {
        SCOPED_TRACE(path.string());
        const std::string text = TemplateText(path);
        for (const std::string& grid : Matches(text, table)) {
            const bool headed = grid.find("<th") != std::string::npos;
            for (const std::string& line : Matches(grid, row)) {
                if (!std::regex_search(line, kPlaceholder) || headed)
                    continue;
                bool labelled = false;
                for (const std::string& item : Matches(line, cell))
                    labelled = labelled || HasLabel(item);
                EXPECT_TRUE(labelled) << line;
            }
        }
        std::string outside = std::regex_replace(text, table, "");
        size_t start = 0;
        while (start < outside.size()) {
            const size_t end = std::min(outside.find('\n', start), outside.size());
            const std::string line = outside.substr(start, end - start);
            if (std::regex_search(line, kPlaceholder))
                EXPECT_TRUE(HasLabel(line)) << line;
            start = end + 1;
        }
    }
}

TEST(TemplateLabels, EveryGridHeaderNamesItsQuantity)
{
    const std::regex table(R"((<table[\s\S]*?</table>))");
    const std::regex headerRow(R"((<tr>\s*<th[\s\S]*?</tr>))");
    for (const fs::path& path : Templates())
        for (const std::string& grid : Matches(TemplateText(path), table))
            for (const std::string& header : Matches(grid, headerRow))
                EXPECT_TRUE(HasLabel(header)) << path << ": " << header;
}

}  // namespace template_labels_test
