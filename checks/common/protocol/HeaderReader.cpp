// CHeaderReader: a page's header values through its program's map.
#include "HeaderReader.h"

#include "PageProtocolView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Turns header cells into numbers for the pages. Text finds a field's cell through the map and
// fetches it from the view; Hz, KHz and Whole parse that text and scale it by the cell's unit, and
// the channel and side methods build on them. The reader keeps references, so the view and its map
// must outlive it.
constexpr double kHzPerKHz = 1000.0;

}  // namespace

CHeaderReader::CHeaderReader(const CPageProtocolView& view) : m_view(view), m_map(view.HeaderMap()) {}

std::string CHeaderReader::Text(CHeaderField field, int command, int part) const
{
    const CHeaderCell* cell = m_map.Find(field);
    // With stride 3, command 2 and part 1 read the cell 7 past the first.
    return cell ? m_view.Cell(cell->nType, cell->nCell + command * cell->nStride + part) : std::string();
}

double CHeaderReader::Hz(CHeaderField field) const
{
    const double value = std::atof(Text(field).c_str());
    const CHeaderCell* cell = m_map.Find(field);
    return cell && cell->unit == CHeaderCell::Unit::khz ? value * kHzPerKHz : value;
}

double CHeaderReader::KHz(CHeaderField field) const
{
    const double value = std::atof(Text(field).c_str());
    const CHeaderCell* cell = m_map.Find(field);
    return cell && cell->unit == CHeaderCell::Unit::hz ? value / kHzPerKHz : value;
}

int CHeaderReader::Whole(CHeaderField field) const
{
    const CHeaderCell* cell = m_map.Find(field);
    if (!cell)
        return 0;
    // Wide enough that no cell's digits overflow before the range keeps them.
    long long value = std::atoll(Text(field).c_str());
    // Clamping first keeps the multiplication from overflowing. The fraction is already gone:
    // "24.5" kHz gives 24000 here, but 24500 from Hz.
    if (cell->unit == CHeaderCell::Unit::khz)
        value = std::clamp(value, -LLONG_MAX / 1000, LLONG_MAX / 1000) * 1000;
    return int(std::clamp(value, (long long)cell->nMin, (long long)cell->nMax));
}

bool CHeaderReader::IsChannel(double hz) const { return hz >= m_map.dLowestChannelHz; }

double CHeaderReader::ChannelOrUnfilled(double hz) const { return IsChannel(hz) ? hz : m_map.dUnfilledChannelHz; }

CHeaderRefusal CHeaderReader::Channel(CHeaderField field, double& hz, double offsetHz) const
{
    // The sum is stored even when it is refused.
    hz = Hz(field) + offsetHz;
    return IsChannel(hz) ? CHeaderRefusal::none : CHeaderRefusal::bandNotFilled;
}

int CHeaderReader::CarrierSide(int carrierHz) const
{
    // The lower edge is tried first, so it wins when both edges are equal.
    if (Whole(CHeaderField::bandLower) == carrierHz)
        return 1;
    return Whole(CHeaderField::bandUpper) == carrierHz ? -1 : 0;
}

int CHeaderReader::ControlSide(double carrierKHz) const
{
    // With the edge at 100 kHz, 100.5 gives 1 and 101 gives -1.
    return std::fabs(KHz(CHeaderField::bandLower) - carrierKHz) < 1.0 ? 1 : -1;
}

double CHeaderReader::ControlFrequency() const
{
    const double carrier = KHz(CHeaderField::carrier);
    return carrier * kHzPerKHz + ControlSide(carrier) * Hz(CHeaderField::controlOffset);
}

double CHeaderReader::CommandTone(int command, int tone) const
{
    return std::atof(Text(CHeaderField::commandTones, command, tone).c_str());
}
