// Instrument data from the data folder.
#include "InstrumentData.h"

#include "PathHelpers.h"

#include <fstream>
#include <sstream>

// Reads a sectioned text file of numbers into a map. Load replaces the earlier contents and files
// each number under the section opened last; Values looks a section up without creating it.
std::string CInstrumentData::DataFolder()
{
    return tessaprim::GetExePathName() + "data/";
}

bool CInstrumentData::Load(const std::string& path)
{
    m_sections.clear();
    std::ifstream in(path);
    if (!in)
        return false;
    std::vector<double>* current = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const size_t open = line.find('[');
        if (open != std::string::npos) {
            const size_t close = line.find(']', open);
            // A section name that comes again continues its existing vector. Map elements do not
            // move, so the pointer stays good while later sections are added.
            current = &m_sections[line.substr(open + 1, close - open - 1)];
            continue;
        }
        std::istringstream numbers(line);
        double v = 0.0;
        // Numbers ahead of the first section are skipped, and a token that is not a number ends
        // the line.
        while (current && numbers >> v)
            current->push_back(v);
    }
    return true;
}

const std::vector<double>& CInstrumentData::Values(const std::string& section) const
{
    // Static, so the reference returned for an unknown section outlives the call.
    static const std::vector<double> none;
    const auto it = m_sections.find(section);
    return it == m_sections.end() ? none : it->second;
}
