// The АПК delay check (check 139, dialog 174): the stop-watch starts when D1 changes and stops
// when D2 changes; the delay is stored in milliseconds. The indicators set the conditions of
// the start and stop inputs the stop-watch waits for.
#pragma once

#include "Contact.h"
#include "FirstLinePage.h"
#include "StopwatchArming.h"

namespace morvane {

class CPageProv91 : public CFirstLinePage {
public:
    enum : int {
        IDD = 174,
        IDC_D1 = 1034,
        IDC_D2 = 1035,
        IDC_ACTION_TIME = 1074,
        IDC_PICTURE = 1135,
        IDB_CIRCUIT = 269,  // + tagSetup.m_bNewHF25
        IDS_NO_START = 1036,  // "Стартовый" контакт D%d ...
        IDS_NO_STOP = 1037,
        kD1Number = 17,
        kD2Number = 18,
    };

    explicit CPageProv91(CHostConnection* host);

    double m_dActionTime = 60.0;  // s
    contact::CContact m_contactD1;
    contact::CContact m_contactD2;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    void SetCurrentPoint(int point) override;

private:
    CStopwatchArming m_arming;
};

}  // namespace morvane
