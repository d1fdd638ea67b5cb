// The auto procedure's step of the panorama (template 1108): start, stop and step in kHz, the
// pass band, pause and waiting time as the neighbourhood step has them, the number of coarse
// points and the filter type. Nothing is range-checked.
#pragma once

#include "Panorama_SelVstepNEIGHBOURHOOD.h"

namespace zintobar {

class CPanorama_SelVParamAuto : public CPanorama_SelVstepNEIGHBOURHOOD {
public:
    explicit CPanorama_SelVParamAuto(QWidget* parent);

    int m_nCoarseSteps = 0;
    int m_nFilterType = 0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
    bool SpanChecked() const override { return false; }
};

}  // namespace zintobar
