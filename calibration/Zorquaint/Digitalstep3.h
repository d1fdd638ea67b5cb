// The run step (dialog 1302): per row one combination of the two relays, the inputs polled
// through the host after a second, the relays' and the inputs' states on contact indicators
// and "Ok" where the inputs follow. The host answers a poll at once with UM_DIGIO_UPDATE to
// the window the poll names, but only with its link open and outside remote mode.
#pragma once

#include "CalibrationStep.h"
#include "Contact.h"
#include "PluginHost.h"
#include "RunKit.h"

namespace zorquaint {

enum ContactState { contactNone, contactPolled, contactClosed, contactOpen };

class CDigitalstep3 : public calibframe::CCalibrationStep {
public:
    explicit CDigitalstep3(const CPluginHost& host, QWidget* parent = nullptr);

    plat::DWORD m_dwInputs = 0;  // bit 1 = D1, bit 2 = D2, as GetBit counts them
    int m_nRow = 0;
    // Per row: [0] asked of K1, [1] found on D1, [2] asked of K2, [3] found on D2.
    int m_nCellState[4][4] = {};
    int m_bReply = 0;
    contact::CContact m_contactIn[8];
    contact::CContact m_contactOut[8];

    void OnStartStop();
    void OnTimer(plat::UINT_PTR id) override;
    // Waits on the system clock, dispatching messages; with stopOnReply TRUE as soon as the
    // host's reply came, else FALSE when the time is up.
    plat::BOOL WaitForReply(double seconds, plat::BOOL stopOnReply);
    const calibframe::CRunKit& Kit() const { return m_kit; }

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    plat::LRESULT OnInputs(plat::WPARAM wParam, plat::LPARAM lParam);
    void CheckRow();
    void SendMessageToFrame(plat::WPARAM wParam, plat::LPARAM lParam) const;

    const CPluginHost& m_host;
    calibframe::CRunKit m_kit;
};

}  // namespace zorquaint
