// Check 137's page of the АКА programs (dialog 221): the line filter's input resistance at the
// rows of a typed frequency and generator level, R = U / I of the HF multimeter's voltmeter and
// ammeter, one row a tick on the code 11719. The transmitters' table has ten rows and passes over
// a row it cannot drive; the receivers' has eleven, checks every row at Start, fills the level
// column from its first row and prints the norm.
#pragma once

#include "ImpedanceRowsPage.h"

namespace aka {

class CPageProv72 : public CImpedanceRowsPage {
public:
    enum : int {
        IDD = 221,
        IDC_FILL_OUTPUT = 1133,
        IDC_CURRENT = 1184,
        IDC_VOLTAGE = 1186,
        IDC_LEVEL = 1193,
        IDC_FREQ_KHZ = 1197,
    };
    static constexpr CCheckPageIds kIds = {991, 1000, 1179, 1177, 1176, 1178, 1180, IDC_VOLTAGE, 0};

    CPageProv72(CImpedanceRowsRule rule, CHostConnection* host) : CImpedanceRowsPage(std::move(rule), host) {}
};

// The transmitters' ten rows (cells 0-9 the frequencies, 10-19 the resistances, 20-29 the
// levels); a row outside the HF band or the generator's levels is passed over at "не изм.".
CImpedanceRowsRule TransmitterInputResistanceRows();
// The receivers' eleven (0-10, 11-21, 22-32), every row held to the band and the levels at Start.
CImpedanceRowsRule ReceiverInputResistanceRows();

}  // namespace aka
