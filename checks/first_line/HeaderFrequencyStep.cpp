// The header's frequency into a receiver check's first cell.
#include "HeaderFrequencyStep.h"

#include "PageProtocolView.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace {

double KHzOf(const CPageProtocolView& protocol, CHeaderField field)
{
    const CHeaderCell* cell = protocol.HeaderMap().Find(field);
    // A field the header map lacks counts as 0, which the first cell then shows as "0.000".
    if (!cell)
        return 0.0;
    std::string text = protocol.Cell(cell->nType, cell->nCell);
    std::replace(text.begin(), text.end(), ',', '.');
    const double value = std::atof(text.c_str());
    // A header cell in hertz holding 156500 gives 156.5; a cell in another unit is taken as
    // kilohertz already.
    return cell->unit == CHeaderCell::Unit::hz ? value / 1000.0 : value;
}

}  // namespace

CDispatchRow::BeforeRun HeaderFrequencyIntoFirstCell(CHeaderField field)
{
    // The field is captured by value, so the step can be kept and run after this function has
    // returned. An absent or empty first list is left as it is.
    return [field](const CPageProtocolView& protocol, std::vector<CCellList>& lists) {
        if (!lists.empty() && !lists[0].empty())
            lists[0][0] = plat::Format("%0.3f", KHzOf(protocol, field));
    };
}
