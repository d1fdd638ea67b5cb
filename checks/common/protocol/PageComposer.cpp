// A check's page from its template and the protocol table.
#include "PageComposer.h"

#include "HiddenElements.h"
#include "ProtocolData.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace {

// Fills a template's placeholders with protocol cells and writes the page. A caller takes lists
// from EmptyLists, fills them with LoadLists and passes them to Compose, which reads the template,
// cuts it at the end mark and sends it through ComposeLine, whole or line by line. Numbered
// placeholders are served from those lists through the ranges, step placeholders straight from the
// table. The composer owns neither profile nor table, so both must outlive it.
constexpr size_t kMaxTemplate = 4u << 20;

// The number of "<%n%>" at `at`, or -1 when none stands there (digits without a leading zero).
int PlaceholderAt(const std::string& line, size_t at, size_t& end)
{
    if (line.compare(at, 2, "<%") != 0)
        return -1;
    size_t i = at + 2;
    const size_t first = i;
    // Six digits at most keep stoi in range; a seventh stands where "%>" is expected and fails the
    // test below.
    while (i < line.size() && i - first < 6 && line[i] >= '0' && line[i] <= '9')
        ++i;
    // "<%0%>" is a placeholder, "<%07%>" is not.
    if (i == first || (line[first] == '0' && i - first > 1) || line.compare(i, 2, "%>") != 0)
        return -1;
    end = i + 2;
    return std::stoi(line.substr(first, i - first));
}

// Decimal digits from `at` up to `end`, none for 0.
size_t ReadNumber(const std::string& line, size_t at, size_t end, long long& number)
{
    // Without a digit the number is 0 and the position unchanged, so "<%-3%>" names step 0, cell
    // 3. The caller's limit on length keeps the sum from overflowing.
    number = 0;
    for (; at < end && line[at] >= '0' && line[at] <= '9'; ++at)
        number = number * 10 + (line[at] - '0');
    return at;
}

// The text as a file read in text mode gives it: each CR LF a LF.
std::string WithLineFeeds(const std::string& text)
{
    std::string read;
    read.reserve(text.size());
    // Only a CR directly before a LF is dropped; a lone one stays.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            read += text[i];
    return read;
}

}  // namespace

unsigned CPageComposer::ShownCheck(unsigned checkId) const
{
    // The first matching pair decides, and its target is not looked up again.
    for (const auto& [check, shown] : m_profile.m_sharedPages)
        if (check == checkId)
            return shown;
    return checkId;
}

bool CPageComposer::StepPlaceholderAt(const std::string& line, size_t at, size_t& end, const std::string*& cell) const
{
    constexpr size_t kMaxInside = 10;
    const size_t first = at + 2;
    if (line.compare(at, 2, "<%") != 0)
        return false;
    // Looked for no further than a placeholder may reach: a page is composed as one text.
    const size_t inside = std::string_view(line).substr(first, kMaxInside + 2).find("%>");
    if (inside == std::string_view::npos)
        return false;
    const size_t close = first + inside;
    long long step = 0;
    long long index = 0;
    size_t i = ReadNumber(line, first, close, step);
    // The second number must end exactly at "%>": "<%3-7%>" passes, "<%3-7x%>" does not.
    if (i >= close || line[i] != '-' || ReadNumber(line, i + 1, close, index) != close)
        return false;
    end = close + 2;
    // From here the placeholder is well formed, so the answer is true even if no table, step or
    // cell is found.
    cell = nullptr;
    if (m_pTable && size_t(step) < m_pTable->m_arrays.size()) {
        const ProtocolArray& array = m_pTable->m_arrays[size_t(step)];
        if (index < array.nCells)
            cell = &array.cells[size_t(index)];
    }
    return true;
}

std::string CPageComposer::TemplateName(unsigned checkId) const
{
    checkId = ShownCheck(checkId);
    if (checkId < m_profile.m_nFirstTemplate || checkId > m_profile.m_nLastTemplate)
        return m_profile.m_strRootPage + ".html";
    return std::to_string(TypeOf(checkId)) + ".html";
}

std::vector<std::string> CPageComposer::PictureNames(unsigned checkId) const
{
    checkId = ShownCheck(checkId);
    const bool root = checkId < m_profile.m_nFirstTemplate || checkId > m_profile.m_nLastTemplate;
    const std::string stem = root ? m_profile.m_strRootPage : std::to_string(TypeOf(checkId));
    std::vector<std::string> names;
    for (const std::string& kind : m_profile.m_pictureKinds)
        names.push_back(stem + "." + kind);
    return names;
}

std::vector<CCellList> CPageComposer::EmptyLists() const
{
    return std::vector<CCellList>(size_t(m_profile.m_nCellLists), CCellList(size_t(m_profile.m_nListSize)));
}

size_t CPageComposer::LoadList(const ProtocolData& table, int type, CCellList& list)
{
    std::string text;
    size_t i = 0;
    // Loading stops at the first cell the table does not give or when the list is full; entries
    // from there on are untouched.
    for (; i < list.size() && GetProtocolValue(table, type, int(i), text); ++i)
        list[i] = text;
    return i;
}

void CPageComposer::LoadLists(const ProtocolData& table, int type, std::vector<CCellList>& lists) const
{
    for (size_t k = 0; k < lists.size(); ++k) {
        CCellList& list = lists[k];
        const size_t loaded = LoadList(table, type + int(k), list);
        // A type that gave no cells leaves its list as it was, even where the profile clears.
        if (m_profile.m_bClearCellsPastType && loaded > 0)
            std::fill(list.begin() + std::ptrdiff_t(loaded), list.end(), std::string());
    }
}

const std::string* CPageComposer::Cell(int n, const std::vector<CCellList>& lists) const
{
    for (const CCheckProfile::PlaceholderRange& range : m_ranges) {
        // A range whose list was not passed in is skipped. Otherwise the first range holding n
        // decides: an index past its list gives null without trying later ranges.
        if (n < range.nFirst || n > range.nLast || range.nList >= int(lists.size()))
            continue;
        const CCellList& list = lists[size_t(range.nList)];
        const size_t index = size_t(n - range.nFirst);
        return index < list.size() ? &list[index] : nullptr;
    }
    return nullptr;
}

bool CPageComposer::IsRaw(const std::string& cell) const
{
    // A fragment must equal the whole cell to go in unescaped; containing one is not enough.
    return m_profile.m_bRawCells ||
           std::find(m_profile.m_rawFragments.begin(), m_profile.m_rawFragments.end(), cell) != m_profile.m_rawFragments.end();
}

std::string CPageComposer::ComposeLine(const std::string& line, const std::vector<CCellList>& lists) const
{
    std::string page;
    page.reserve(line.size());
    size_t copied = 0;
    for (size_t at = line.find("<%"); at != std::string::npos; at = line.find("<%", at + 1)) {
        size_t end = 0;
        const std::string* cell = nullptr;
        const bool step = m_profile.m_bStepPlaceholders && StepPlaceholderAt(line, at, end, cell);
        // PlaceholderAt gives -1 for anything else and then leaves end unset, which is why end is
        // used only once a placeholder is accepted.
        if (!step)
            cell = Cell(PlaceholderAt(line, at, end), lists);
        // A numbered placeholder without a cell stays in the page as it was written, while a step
        // placeholder without one is cut out.
        if (!cell && !step)
            continue;
        page.append(line, copied, at - copied);
        if (cell)
            page += IsRaw(*cell) ? *cell : plat::HtmlEscape(*cell);
        copied = end;
        // The loop adds 1, so the search resumes right at end and finds an adjoining placeholder.
        at = end - 1;
    }
    page.append(line, copied, std::string::npos);
    return page;
}

std::string CPageComposer::ComposeLines(const std::string& text, const std::vector<CCellList>& lists) const
{
    std::string composed;
    composed.reserve(text.size());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a LF is composed too and gains one.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        composed += ComposeLine(line, lists);
        composed += '\n';
        start = end + 1;
    }
    return composed;
}

bool CPageComposer::Compose(const std::string& templatePath, const std::string& pagePath,
                            const std::vector<CCellList>& lists) const
{
    std::string text;
    try {
        text = plat::ReadRegularFile(templatePath, kMaxTemplate);
    } catch (const plat::FileError&) {
        return false;
    }
    // Tested before the cut below, so a template that merely begins with the end mark still gives
    // a page, an empty one.
    if (text.empty() && m_profile.m_bWholeTemplateText)
        return false;
    // Without the mark find gives npos, and min then keeps the whole text. An empty mark would be
    // found at 0 and cut everything, hence the test.
    if (!m_profile.m_strTemplateEnd.empty())
        text.resize(std::min(text.size(), text.find(m_profile.m_strTemplateEnd)));
    std::string composed =
        m_profile.m_bWholeTemplateText ? ComposeLine(WithLineFeeds(text), lists) : ComposeLines(text, lists);
    if (m_profile.m_bDropHiddenElements)
        composed = DropHiddenElements(composed);
    // Opened only after the template was read, so a failure up to here leaves an existing page as
    // it was.
    std::ofstream page(pagePath, std::ios::binary | std::ios::trunc);
    page << composed;
    // Closing flushes the buffer, so a write that fails only then still turns the result false.
    page.close();
    return bool(page);
}
