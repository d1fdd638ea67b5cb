// Fuzz target of the page composer with each program's own options: Fentrasp's "¶" template end,
// raw cells and step placeholders, Gorlimb's raw cells, the second line's cells emptied past a
// type and hidden elements dropped, the AKA programs' raw fragments, Dastrel's report
// placeholders. Any bytes as the template, and their lines (the fragments among them) as the
// cells of every type, composed for the HTML pane and for the report from the types around the
// first byte. Inputs are cut to the size of real templates and cells.
#include "CaldrovinProfile.h"
#include "DastrelProfile.h"
#include "FentraspProfile.h"
#include "GorlimbProfile.h"
#include "PageComposer.h"
#include "ProtocolData.h"
#include "QuilbrexProfile.h"
#include "TornwiskeProfile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr size_t kMaxTemplate = 16u << 10;
constexpr size_t kMaxCell = 256;

// A folder of the process for the template, removed at its end. Its name is never destroyed:
// the removal at exit runs after the destructors of statics made before it was registered.
const std::string& Folder()
{
    static const std::string& folder = *[] {
        auto* path = new std::string((std::filesystem::temp_directory_path() / "zemil-page-fuzz-XXXXXX").string());
        if (!mkdtemp(path->data()))
            std::abort();
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return path;
    }();
    return folder;
}

// The table of the profile with the lines of the input, then its raw fragments, in every cell.
ProtocolData TableOf(const CCheckProfile& profile, const std::vector<std::string>& lines)
{
    ProtocolData table(profile);
    std::vector<std::string> texts = lines;
    texts.insert(texts.end(), profile.m_rawFragments.begin(), profile.m_rawFragments.end());
    size_t next = 0;
    for (ProtocolArray& array : table.m_arrays)
        for (std::string& cell : array.cells)
            if (!texts.empty())
                cell = texts[next++ % texts.size()];
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<const CCheckProfile*> profiles = {
        &fentrasp::FentraspProfile(), &gorlimb::GorlimbProfile(),   &quilbrex::QuilbrexProfile(),
        &caldrovin::CaldrovinProfile(), &tornwiske::TornwiskeProfile(), &dastrel::DastrelProfile()};
    // Templates and cells of a real program's size: a long line in every cell of a long page
    // only makes the page long.
    const std::string text(reinterpret_cast<const char*>(data), std::min(size, kMaxTemplate));
    // The page goes nowhere: what is composed is not looked at, only that composing it holds.
    const std::string templatePath = Folder() + "/template.html", pagePath = "/dev/null";
    std::ofstream(templatePath, std::ios::binary | std::ios::trunc) << text;
    std::vector<std::string> lines;
    for (size_t at = 0; at <= text.size() && lines.size() < 64;) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, std::min(end - at, kMaxCell)));
        at = end + 1;
    }
    const int type = size > 0 ? data[0] % 40 : 0;
    for (const CCheckProfile* profile : profiles) {
        const ProtocolData table = TableOf(*profile, lines);
        for (CPageComposer::Use use : {CPageComposer::Use::view, CPageComposer::Use::report}) {
            const CPageComposer composer(*profile, use, &table);
            std::vector<CCellList> lists = composer.EmptyLists();
            composer.LoadLists(table, type, lists);
            composer.LoadLists(table, type + 1, lists);
            composer.Compose(templatePath, pagePath, lists);
        }
    }
    return 0;
}
