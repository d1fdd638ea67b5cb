// The refine dialog of the panorama (template 1109): new start, stop and step in kHz for a
// refinement run; "Ok" follows the span check whenever a field is left, and wants a step above 0.
#pragma once

#include "DialogM.h"

namespace zintobar {

class CPanorama_SelVSpecification : public halvorsk::CDialogM {
public:
    explicit CPanorama_SelVSpecification(QWidget* parent);

    double m_dFreqStart = 0.0;
    double m_dFreqStop = 0.0;
    double m_dFreqStep = 0.0;

    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;

private:
    void OnSpanCheck();
};

}  // namespace zintobar
