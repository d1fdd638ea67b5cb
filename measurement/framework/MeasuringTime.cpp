// The "Tв" choices and the slot override.
#include "MeasuringTime.h"

#include "InstrumentPairs.h"
#include "MeasurementHelpers.h"
#include "tagSetup.h"

namespace measurement {

const std::array<const char*, kTimeChoiceCount>& TimeChoiceTexts()
{
    // The first five carry a Latin "c", the last a Cyrillic "с", as the instrument's lists do.
    static const std::array<const char*, kTimeChoiceCount> texts = {
        "0.3 c", "0.6 c", "1 c", "2 c", "0.13 c (точность ±12%)", "0.18 с (точность ±6%)"};
    return texts;
}

int TimeCodeOfIndex(int index)
{
    return index > 3 ? index + 1 : index;
}

int TimeIndexOfCode(int code)
{
    return code > 3 ? code - 1 : code;
}

CTizmSlotOverride::CTizmSlotOverride(halvorsk::tagSetup& setup, int pair, int timeCode)
    : CTizmSlotOverride(setup, TizmSlot{Pair(pair) ? Pair(pair)->tizmSlot : -1}, timeCode)
{
}

CTizmSlotOverride::CTizmSlotOverride(halvorsk::tagSetup& setup, TizmSlot slot, int timeCode)
    : m_setup(setup), m_nSlot(slot.index)
{
    if (m_nSlot < 0)
        return;
    m_nSaved = m_setup.m_nTizm[m_nSlot];
    m_setup.m_nTizm[m_nSlot] = int(halvorsk::GetkoefMetrLimit(timeCode));
}

CTizmSlotOverride::~CTizmSlotOverride()
{
    if (m_nSlot >= 0)
        m_setup.m_nTizm[m_nSlot] = m_nSaved;
}

}  // namespace measurement
