// Instrument data from the data folder.
#include "InstrumentData.h"

#include "PathHelpers.h"
#include "platform/archive.h"
#include "platform/files.h"

#include <charconv>
#include <cmath>
#include <sstream>

std::string CInstrumentData::DataFolder()
{
    return tessaprim::GetExePathName() + "data/";
}

bool CInstrumentData::Load(const std::string& path)
{
    m_sections.clear();
    try {
        return Parse(plat::ReadRegularFile(path, kMaxFileSize));
    } catch (const plat::FileError&) {
        return false;
    }
}

bool CInstrumentData::Parse(const std::string& text)
{
    m_sections.clear();
    std::istringstream in(text);
    std::vector<double>* current = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const size_t open = line.find('[');
        if (open != std::string::npos) {
            const size_t close = line.find(']', open);
            current = &m_sections[line.substr(open + 1, close - open - 1)];
            continue;
        }
        if (!ReadNumbers(line, current)) {
            m_sections.clear();  // a damaged file gives no data rather than part of it
            return false;
        }
    }
    return true;
}

// The numbers of one line into the current section; false for a word that is no number or
// one beyond the range of a double.
bool CInstrumentData::ReadNumbers(const std::string& line, std::vector<double>* current)
{
    std::istringstream numbers(line);
    std::string word;
    while (numbers >> word) {
        double v = 0.0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(v) || !current)
            return false;
        current->push_back(v);
    }
    return true;
}

const std::vector<double>& CInstrumentData::Values(const std::string& section) const
{
    static const std::vector<double> none;
    const auto it = m_sections.find(section);
    return it == m_sections.end() ? none : it->second;
}
