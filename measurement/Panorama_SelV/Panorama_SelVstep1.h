// The instrument-pair step (template 1100): which pair of instruments the panorama uses; the
// line of the list is the pair on both models.
#pragma once

#include "PanoramaStep.h"

namespace zintobar {

class CPanorama_SelVstep1 : public CPanoramaStep {
public:
    explicit CPanorama_SelVstep1(QWidget* parent);

    int m_nPair = 0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
};

}  // namespace zintobar
