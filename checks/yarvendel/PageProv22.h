// "Лист 2" of the protocol header: the cabinet, the transmitter, its band and the voltages
// (header cells 7-15). The phase and the two voltages get their usual values while they still
// hold their placeholders; leaving the automation voltage's list takes its text at once.
#pragma once

#include "TypedEntryPage.h"

namespace yarvendel {

class CPageProv22 : public CTypedEntryPage {
public:
    enum : int { IDD = 164, IDC_LOWER_EDGE = 1003, IDC_UPPER_EDGE = 1004, IDC_AUTOMATION_VOLTAGE = 1008 };
    CPageProv22();

protected:
    void BuildTemplate() override;
    void OnActivate() override;
};

}  // namespace yarvendel
