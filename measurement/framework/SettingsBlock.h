// The settings block of the characteristic files of the R, |Z|, frequency response,
// attenuation and amplitude measurements: 268 bytes of the dialog's settings and of members
// it keeps only for the file, in one order. Each dialog's members are bound as slots.
#pragma once

#include "CharacteristicFile.h"
#include "MeasureSettings.h"

namespace measurement {

// The dialog's members of the block beside the settings record, with their values after
// construction; the spare ones only pass through the file.
struct CSettingsBlockMembers {
    int m_nStep = 0;
    int m_nMode = 0;
    int m_bAttenuation = 0;
    int m_bOverlay = 0;
    int m_bScan = 0;
    double m_dTZero = 0.0;
    double m_dThreshold = 0.0;
    int m_bRefineKept = 0;  // the refinement flag as the file carries it
    int m_nSavedMassFreq = 3;
    int m_nLeftCount = 0;
    int m_nProgressStep = 1;
    struct Spares {
        int afterStep = 0;
        int afterTZero = 0;
        double doubles4[4] = {};
        int one = 1;
        int zero = 0;
        double doubles3[3] = {};
        double minusOne = -1.0;
        int beforeThreshold = 0;
        int ints5[5] = {};
        double afterInts = 0.0;
        int beforeLeftCount = 0;
        int afterLeftCount = 0;
        int afterProgressStep = 0;
        int last = 1;
    } m_spare;
};

// The 268-byte block in file order; the pair, the procedure, the filter type and the band are
// indexes into their tables.
SettingSlots SharedSettingsSlots(CMeasureSettings& settings, CSettingsBlockMembers& members);

}  // namespace measurement
