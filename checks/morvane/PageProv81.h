// The transmitter residual voltage check (check 138, dialog 173): relay K1 stops the
// transmitter; the selective voltmeter, tuned to the transmitting frequency, is read on every
// tick, and the user records the level in millivolts while K1 holds the transmitter stopped.
// The K1 indicator both shows and switches the relay.
#pragma once

#include "Contact.h"
#include "FirstLinePage.h"

namespace morvane {

class CPageProv81 : public CFirstLinePage {
public:
    enum : int {
        IDD = 173,
        IDC_K1 = 1034,
        IDC_FREQUENCY = 1069,
        IDC_POINT_BOX = 1064,
        kK1Number = 17,  // the indicator's number; relay K1 is relay 0
    };

    explicit CPageProv81(CHostConnection* host);

    void OnSetFocusFrequency();
    void OnKillFocusFrequency();
    // UM_CONTACT_ONOFF from the K1 indicator: code CMD_OUTPUT_ON or CMD_OUTPUT_OFF.
    void OnContactSwitched(plat::WPARAM code, plat::LPARAM number);

    int m_bEditing = 0;
    contact::CContact m_contactK1;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    void Record(int point, double volts) override;
    void SetCurrentPoint(int point) override;
    void OnDestroy() override;

private:
    void SwitchOffInstruments();
};

}  // namespace morvane
