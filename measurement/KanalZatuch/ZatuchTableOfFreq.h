// The frequency table the plug-in offers beside its wizard (template 1001), for a caller that
// builds it with the plug-in's main object as its parent: the wizard itself has no table state
// and the host builds none. It is the framework's table step in thousandths of a hertz, its
// bounds the band the HF generator and the selective voltmeter share, and its parameter block
// holds one set's values for the dialog alone: the level as a set keeps it (dBn with the host's
// output-information option, else volts) with its own check, the times raised to the pass
// band's, the full scale, the measuring time, R1 and R2. OK hands the list alone to the parent,
// through its table command.
#pragma once

#include "TableOfFreq.h"

class CPluginHost;

namespace ferrostek {

class CKanalZatuch;

class CTableOfFreq : public measurement::CTableOfFreq {
public:
    CTableOfFreq(CKanalZatuch* parent, const CPluginHost& host);

    int m_nRole;  // the parent's

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void ClampLevelToBounds() override;

private:
    // A negative level in volts becomes 0; a level above the HF generator's highest, that one.
    void CheckLevel();
    // Each time raised to the pass band's least (roles 0 and 1).
    void AdjustTimes();

    const bool m_bOutInfo;
};

}  // namespace ferrostek
