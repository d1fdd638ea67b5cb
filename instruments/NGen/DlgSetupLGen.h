// The LF generator's set-up dialog: internal resistance, load, and whether the level is shown
// as the EMF or on the load, in volts, dBn or dBm.
#pragma once

#include "DlgSetupGen.h"

namespace ostravane {

class CDlgSetupLGen : public instr::CDlgSetupGen {
public:
    explicit CDlgSetupLGen(QWidget* parent) : instr::CDlgSetupGen(130, parent) {}

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
};

}  // namespace ostravane
