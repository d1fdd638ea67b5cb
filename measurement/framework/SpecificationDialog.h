// The refine dialog of the measurement dialogs (template 1009, "Данные для уточнения
// характеристики"): a new start, stop and step and the meter's full scale for a refinement
// run. Each plug-in gives its template id, help context and the frequencies' unit label.
#pragma once

#include "DialogM.h"

namespace measurement {

class CSpecificationDialog : public halvorsk::CDialogM {
public:
    CSpecificationDialog(plat::UINT templateId, QWidget* parent, plat::UINT helpContext, const char* unit);

    double m_dFreqStart = 24.0;  // in the dialog's unit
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

    const char* m_unit;
};

}  // namespace measurement
