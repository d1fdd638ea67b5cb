// The refine dialog of the amplitude measurement (template 1009, "Данные для уточнения
// характеристики"): a new start, stop and step of the level for a refinement run, in volts
// or, when the instrument shows output information, in dBn.
#pragma once

#include "DialogM.h"

namespace lumbrecht {

class CAmplitudeSpecification : public halvorsk::CDialogM {
public:
    CAmplitudeSpecification(QWidget* parent, bool inDBn);

    double m_dStart = 0.0;
    double m_dStop = 0.0;
    double m_dStep = 0.0;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;

private:
    void EnableOkForTheFields();

    const bool m_bInDBn;
};

}  // namespace lumbrecht
