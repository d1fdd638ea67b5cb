// Step 2: the connection scheme of the chosen meter for the instrument's model.
#pragma once

#include "CalibrationStep.h"
#include "PluginHost.h"

namespace plinmore {

class CPlinmorestep2 : public calibframe::CCalibrationStep {
public:
    CPlinmorestep2(const CPluginHost& host, int instrument, QWidget* parent = nullptr);

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;

private:
    const CPluginHost& m_host;
    int m_nInstrument;
};

}  // namespace plinmore
