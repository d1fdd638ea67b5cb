// The .ampl settings block: the shared order with the amplitude dialog's members in it.
#include "AmplitudeSettingsBlock.h"

namespace lumbrecht {

namespace {

constexpr int kPairsOfFiles = 8;

// The shared block's slots that this dialog's members take.
enum SlotIndex : size_t {
    slotPair = 0,
    slotLevelStart = 5,
    slotLevelStop = 6,
    slotLevelStep = 7,
    slotSpare1 = 8,
    slotSpare2 = 9,
    slotFreq = 10,
    slotSpareDouble1 = 11,
    slotSpareDouble2 = 12,
    slotSpare3 = 14,
    slotGraphType = 15,
};

}  // namespace

measurement::SettingSlots AmplitudeSettingsSlots(measurement::SettingSlots block, measurement::CMeasureSettings& s,
                                                 int& graphType, int (&spareInts)[3], double (&spareDoubles)[2])
{
    block[slotPair].tableSize = kPairsOfFiles;
    block[slotLevelStart] = {&s.m_dLevelStart};
    block[slotLevelStop] = {&s.m_dLevelStop};
    block[slotLevelStep] = {&s.m_dLevelStep};
    block[slotSpare1] = {&spareInts[0]};
    block[slotSpare2] = {&spareInts[1]};
    block[slotFreq] = {&s.m_dFreq};
    block[slotSpareDouble1] = {&spareDoubles[0]};
    block[slotSpareDouble2] = {&spareDoubles[1]};
    block[slotSpare3] = {&spareInts[2]};
    block[slotGraphType] = {&graphType, kAmplitudeGraphTypes};
    return block;
}

}  // namespace lumbrecht
