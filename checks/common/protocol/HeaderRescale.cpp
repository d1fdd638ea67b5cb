// Hertz to kilohertz in the protocol header.
#include "HeaderRescale.h"

#include "ProtocolData.h"
#include "platform/locale.h"
#include "platform/text.h"

namespace {

constexpr int kHeaderArray = 0;
constexpr int kHeaderFrequencyCells[] = {9, 8};

}  // namespace

void RescaleHeaderFrequencies(ProtocolData& table, double hFreqMaxHz)
{
    if (table.m_arrays.size() <= kHeaderArray)
        return;
    ProtocolArray& header = table.m_arrays[kHeaderArray];
    for (int cell : kHeaderFrequencyCells) {
        if (cell >= header.nCells)
            continue;
        // The leading number of the text; "T10" reads 0.
        double number = plat::AToF(header.cells[size_t(cell)]);
        if (hFreqMaxHz / 1000.0 < number)
            header.cells[size_t(cell)] = plat::Format("%0.3f", number / 1000.0);
    }
}
