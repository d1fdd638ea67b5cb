// The order of the shared settings block.
#include "SettingsBlock.h"

#include "InstrumentPairs.h"

namespace measurement {

namespace {

// Ties each value of the settings block to the variable that holds it, so that one list gives the
// layout of the file. The slots hold the addresses of the caller's two records, which must
// therefore outlive them and stay in place. The constants here are the table sizes of the index
// slots.
constexpr int kProcedures = 4;
constexpr int kFilterTypes = 2;
constexpr int kBands = 4;

}  // namespace

// The order is the file format: moving, adding or dropping a slot shifts all that follows. The 29
// ints (116 bytes) and 19 doubles (152 bytes) make up the 268 bytes.
SettingSlots SharedSettingsSlots(CMeasureSettings& s, CSettingsBlockMembers& m)
{
    CSettingsBlockMembers::Spares& x = m.m_spare;
    return {
        {&s.m_nPair, kPairCount}, {&s.m_nProcedure, kProcedures}, {&m.m_nStep}, {&x.afterStep}, {&m.m_nMode},
        {&s.m_dFreqStart}, {&s.m_dFreqStop}, {&s.m_dFreqStep}, {&s.m_nCoarseSteps}, {&s.m_nFilterType, kFilterTypes},
        {&s.m_dLevel}, {&s.m_dPause}, {&s.m_dWait}, {&s.m_nBand, kBands}, {&s.m_nRange}, {&m.m_bAttenuation},
        {&s.m_dR1}, {&s.m_dR2}, {&m.m_bOverlay}, {&m.m_bScan}, {&m.m_dTZero}, {&x.afterTZero},
        {&x.doubles4[0]}, {&x.doubles4[1]}, {&x.doubles4[2]}, {&x.doubles4[3]}, {&x.one}, {&x.zero},
        {&x.doubles3[0]}, {&x.doubles3[1]}, {&x.doubles3[2]}, {&x.minusOne}, {&x.beforeThreshold},
        {&m.m_dThreshold}, {&m.m_bRefineKept}, {&m.m_nSavedMassFreq},
        {&x.ints5[0]}, {&x.ints5[1]}, {&x.ints5[2]}, {&x.ints5[3]}, {&x.ints5[4]}, {&x.afterInts},
        {&x.beforeLeftCount}, {&m.m_nLeftCount}, {&x.afterLeftCount}, {&m.m_nProgressStep},
        {&x.afterProgressStep}, {&x.last},
    };
}

}  // namespace measurement
