// The refine dialog of the measurement (template 1009, "Данные для уточнения характеристики"):
// a new start, stop and step in Hz and the meter's full scale for a refinement run.
#pragma once

#include "DialogM.h"

namespace olvendra {

class CRZFiSpecification : public halvorsk::CDialogM {
public:
    explicit CRZFiSpecification(QWidget* parent);

    double m_dFreqStart = 24.0;  // Hz
    double m_dFreqStop = 630000.0;
    double m_dFreqStep = 6300.0;
    int m_nRange = 0;
    int m_nPair = 0;
    int m_nUnit = 0;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;

private:
    void EnableOkForTheStep();
};

}  // namespace olvendra
