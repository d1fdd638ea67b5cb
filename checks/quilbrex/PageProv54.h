// The ROR-O receiver's sensitivity by hand (check 159, dialog 238): the HF generator sends the
// control signal (the carrier with the control offset toward the band) into the receiver; the
// user lowers or raises its level with the up-downs or the arrow keys while watching the
// general-alarm contact D2 and the selective voltmeter's live reading, and "Записать" keeps
// the reading in volts and in dBm into 75 Ω. The page never ends a run by itself.
#pragma once

#include "Contact.h"
#include "PageProv.h"
#include "PointColours.h"

#include <array>

namespace quilbrex {

class CPageProv54 : public CPageProv {
public:
    enum : int {
        IDD = 238,
        IDC_SENSITIVITY_DBM = 1000,  // cell 0
        IDC_SENSITIVITY_V = 1001,    // cell 1
        IDC_LEVEL = 1004,
        IDC_STEP = 1005,
        IDC_SELV_V = 1031,
        IDC_SELV_DBM = 1035,
        IDC_CONTACT_D2 = 1132,
        IDC_RECORD = 1178,
        IDC_HIDDEN_START = 1179,
        IDC_RUN = 1181,
        IDC_STEP_SPIN = 1300,
        IDC_LEVEL_SPIN = 1301,
        IDC_PRESS_START = 1302,
    };

    explicit CPageProv54(CHostConnection* host);

    // The level a step d lower (d < 0 raises it), kept within 0.001 V and the generator's
    // maximum, and sent.
    void OnDeltaPosLevel(int d);
    // The step divided by 10^d (d > 0) or multiplied by 10^-d, kept within 0.001 .. 1 V.
    void OnDeltaPosStep(int d);
    // The arrow keys step the level and the step; Enter and Esc in the level's or the step's
    // edit move to the next control. True when the key is consumed.
    bool PreTranslateKey(int key);

    std::array<contact::CContact, 3> m_contact;
    double m_dStep = 0.1;     // V
    double m_dLevel = 0.5;    // V
    double m_dReading = 0.0;  // V, the selective voltmeter's last reading
    int m_nBadTicks = 0;
    int m_nStep = 0;          // 1 while running
    bool m_bAskStart = false;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnDeltaPos(int id, int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    // The reading kept in cells 1 (V) and 0 (dBm), or the failure box without one.
    void Record(int point, double volts) override;

private:
    // The control signal's frequency: the carrier moved by the control offset into the band.
    double ControlFrequency() const;
    void OnKillFocusLevel();
    void OnKillFocusSensitivity();
    void SendLevel();
    // D2 read and shown; false when the run was stopped meanwhile.
    bool ReadAlarmContact(int& d2);
    void ShowReading();
    void MissReading();
    void EnableManual(bool enable);
    void PaintCells();
    void ShowText(int id, const char* format, double value);

    CPointColours m_colours;
};

}  // namespace quilbrex
