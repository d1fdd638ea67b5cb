// The table procedure's frequency list.
#include "FrequencyList.h"

#include "FrequencyTableFile.h"
#include "platform/text.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace measurement {

// Keeps a sorted list of frequencies inside a band, each with the text it is shown by. Typed
// values, values in hertz and values merged from a file pass through the same checks in Add, which
// refuses duplicates by text, stores a whole number and sorts. Until SetBounds is called both
// bounds are 0, so nothing can be added. New bounds do not drop items already listed.
void CFrequencyList::SetBounds(double minHz, double maxHz)
{
    m_dMin = minHz;
    m_dMax = maxHz;
}

std::string CFrequencyList::DisplayText(double hz)
{
    // The unit is chosen before rounding: 2500 gives "  2.500 кГц", while 999.9996 stays in this
    // branch and reads "1000.000 Гц".
    if (hz < 1000.0)
        return plat::Format("%7.3f %s", hz, "Гц");
    if (hz < 1000000.0)
        return plat::Format("%7.3f %s", hz / 1000.0, "кГц");
    return plat::Format("%7.3f %s", hz / 1000000.0, "МГц");
}

double CFrequencyList::EntryHz(double value, int unit)
{
    static const double kFactor[3] = {1.0, 1000.0, 1000000.0};
    return unit >= 0 && unit < 3 ? value * kFactor[unit] : value;
}

std::string CFrequencyList::EditText(const Item& item) const
{
    return plat::Format("%8.3f", Hz(item));
}

std::string CFrequencyList::MergeFile(const std::string& path, const std::string& key)
{
    const FrequencyTableRead read = LoadFrequencyTable(path, key);
    if (read.status == FrequencyTableRead::notTable)
        return "Это файл (" + path + ") не с табличными данными";
    // An unreadable file leaves values empty, so it adds nothing and ends with the empty message.
    for (double hz : read.values)
        Add(hz);
    return {};
}

bool CFrequencyList::Listed(const std::string& text) const
{
    const QString wanted = QString::fromStdString(text);
    return std::any_of(m_items.begin(), m_items.end(), [&](const Item& item) {
        return QString::fromStdString(item.text).compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

bool CFrequencyList::Add(double hz)
{
    return Add(hz, DisplayText(hz));
}

bool CFrequencyList::Add(double hz, const std::string& text)
{
    if (!std::isfinite(hz))
        return false;
    // No band reaches down to 0 Hz: a frequency there is below every one.
    if (hz <= 0.0 || hz < m_dMin || hz > m_dMax) {
        if (m_options.outOfBand)
            m_options.outOfBand(hz, hz <= 0.0 || hz < m_dMin);
        return false;
    }
    // 1500.2 and 1500.4 both read "  1.500 кГц", so with Add(hz) the second is refused.
    if (Listed(text))
        return false;
    const double scaled = m_options.thousandths ? hz * 1000.0 : hz;
    // Truncated, not rounded: 1500.5 is kept as 1500, or as 1500500 in thousandths.
    m_items.push_back({text, int64_t(std::trunc(scaled))});
    Sort();
    return true;
}

void CFrequencyList::Remove(size_t index)
{
    if (index < m_items.size())
        m_items.erase(m_items.begin() + std::ptrdiff_t(index));
}

double CFrequencyList::Hz(const Item& item) const
{
    return m_options.thousandths ? double(item.data) / 1000.0 : double(item.data);
}

std::vector<double> CFrequencyList::Frequencies() const
{
    std::vector<double> hz;
    for (const Item& item : m_items)
        hz.push_back(Hz(item));
    return hz;
}

void CFrequencyList::Sort()
{
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return a.data < b.data; });
}

}  // namespace measurement
