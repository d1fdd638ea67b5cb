// The .ampl settings block: the shared order with the amplitude dialog's members in it.
#include "AmplitudeSettingsBlock.h"

namespace lumbrecht {

namespace {

// Lays the amplitude dialog's members over a shared settings block. The function takes the block
// by value, points chosen slots at the members and returns the changed copy, while slots it does
// not name keep the target they came with. The slots hold addresses, so the settings, graph type
// and spares must outlive the returned block.
constexpr int kPairsOfFiles = 8;

// The shared block's slots that this dialog's members take.
enum SlotIndex : size_t {
    // These are positions in the shared block; a changed number would tie a member to another
    // field of the file.
    slotPair = 0,
    slotMode = 4,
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
    slotSpareOne = 26,
    slotSpareMinusOne = 31,
    slotProgressStep = 45,
    slotSpareLast = 47,
};

}  // namespace

measurement::SettingSlots AmplitudeSettingsSlots(measurement::SettingSlots block, measurement::CMeasureSettings& s,
                                                 int& graphType, AmplitudeSpares& spares)
{
    int (&spareInts)[7] = spares.ints;
    double (&spareDoubles)[3] = spares.doubles;
    // Only the table size changes here: the slot keeps its target, and codes 0 to 7 fit.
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
    block[slotGraphType] = {&graphType};
    // Spare indices do not follow slot order: slot 4 takes ints[3], slot 8 takes ints[0].
    block[slotMode] = {&spareInts[3]};
    block[slotSpareOne] = {&spareInts[4]};
    block[slotSpareMinusOne] = {&spareDoubles[2]};
    block[slotProgressStep] = {&spareInts[5]};
    block[slotSpareLast] = {&spareInts[6]};
    return block;
}

}  // namespace lumbrecht
