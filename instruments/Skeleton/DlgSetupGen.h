// What the generator set-up dialogs share: the six set-up values they edit; they run modally
// (DoModal), OK closing only once the fields are valid.
#pragma once

#include "DialogM.h"
#include "tagGEN_SETUP.h"

class QVBoxLayout;

namespace instr {

class CDlgSetupGen : public halvorsk::CDialogM {
public:
    using halvorsk::CDialogM::CDialogM;

    // The six values from and into a generator's set-up record.
    void SetFrom(const halvorsk::tagGEN_SETUP& setup);
    void PutInto(halvorsk::tagGEN_SETUP& setup) const;

    int m_nLoadSel = 0;       // load choice
    double m_dLoadUser = 0;   // user load, Ω
    int m_nRIntSel = 0;       // internal-resistance choice
    double m_dRIntUser = 0;   // user internal resistance, Ω
    int m_nRefPoint = 0;      // 0 the EMF, 1 on the load
    int m_nUnits = 0;         // 0 volts, 1 dBn, 2 dBm

protected:
    // The OK and Cancel buttons at the right of the dialog's last row.
    void AddOkCancel(QVBoxLayout* top);
};

}  // namespace instr
