// The HF generator's set-up dialog: the generator's internal resistance and the unit in which
// the window shows the level.
#pragma once

#include "DlgSetupGen.h"

namespace embrathil {

class CDlgSetupHGen : public instr::CDlgSetupGen {
public:
    explicit CDlgSetupHGen(QWidget* parent) : instr::CDlgSetupGen(131, parent) {}

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
};

}  // namespace embrathil
