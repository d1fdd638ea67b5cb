// The sensitivity and warning voltages check of a second-line receiver: the HF generator feeds
// the receiver at the channel's test frequency F0 + 3060 Hz. The user raises the level by hand
// until the receiver responds, and "Дальше" keeps the HF multimeter's reading as the
// sensitivity; then the page sets 0.5 V, has the user press "Пуск" and lowers the level in
// 10 mV steps until the warning contact on the chosen binary input opens: the reading of that
// tick is the warning voltage. Both are stored in millivolts. A program passes the header field
// its band edge is in, its title and its dialog.
#pragma once

#include "Contact.h"
#include "PageProv.h"
#include "PointColours.h"
#include "platform/dialogtemplate.h"

#include <optional>

struct CSensitivityWarningRule {
    const char* title = "";
    // Dialog 179 with the page's controls.
    plat::DialogTemplate dialog;
    // The header field F0 is taken from.
    CHeaderField bandEdge = CHeaderField::bandLower;
    // With the contact open at 0.5 V: raise the level in 0.25 V steps, each watched for half a
    // second, until it closes or the generator's maximum is passed (a wrong connection then);
    // without, the open contact is a wrong connection at once.
    bool bSearchUp = false;
};

class CSensitivityWarningPage : public CPageProv {
public:
    enum : int {
        IDD = 179,
        IDC_SENSITIVITY = 1000,  // cell 0
        IDC_WARNING = 1001,      // cell 1
        IDC_READING = 1014,
        IDC_LEVEL = 1015,
        IDC_FREQUENCY = 1016,
        IDC_CONTACT = 1130,
        IDC_NEXT = 1176,
        IDC_MEASURE_SENSITIVITY = 1254,
        IDC_MEASURE_WARNING = 1255,
        IDC_INPUT = 1277,
        IDC_LEVEL_SPIN = 1390,
    };
    enum Mode : int { sensitivity = 0, warning = 1 };

    explicit CSensitivityWarningPage(CSensitivityWarningRule rule, CHostConnection* host);

    // "Дальше": the sensitivity kept, the warning search prepared (or the run ended).
    void OnNext();
    // The level typed into edit 1015 is taken; it reaches the generator with the next up-down
    // step or with Enter in the edit.
    void OnChangeLevel();

    contact::CContact m_contact;
    double m_dLevel = 0.0;    // V, the HF generator's level
    double m_dFreq = 0.0;     // Hz, the test frequency
    double m_dReading = 0.0;  // V, the HF multimeter's last reading
    double m_dStep = 0.01;    // V, the warning search's step down
    int m_nInput = 0;         // the watched binary input: 0 D1, 1 D2
    int m_nMode = sensitivity;

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnDeltaPos(int id, int delta) override;
    void OnEnterWhileRunning(int editId) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

    CSensitivityWarningRule m_warningRule;

private:
    // The level sent to the HF generator and shown in millivolts.
    void SendLevel();
    void ShowLevel();
    // 0.5 V, "Нажмите "Пуск"", and the contact closed; false when the run was stopped.
    bool PrepareWarning();
    // Up from 0.5 V until the contact closes; false when the run was stopped.
    bool SearchUp();
    // The input polled up to ten times after a step up: whether it closed meanwhile, or
    // nothing when the run was stopped.
    std::optional<bool> PollAfterStepUp();
    // The watched input read into the indicator: whether it is closed.
    bool ContactClosed();
    // The input of the last read shown: whether it is closed.
    bool ShowContact();
    void StepDown();
    void PaintCells();
    void SetLevelEditable(bool editable);

    CPointColours m_colours;
};
