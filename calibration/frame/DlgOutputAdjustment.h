// The adjustment dialog of the calibrations whose reference the operator reads: the calibration
// sets its output to the point's nominal value times a coefficient, and the operator turns the
// coefficient (edit and spin) until the reference instrument shows the nominal value. "Готово"
// (IDOK) accepts it, "Пропустить" (1114) skips the point, "Отмена" (IDCANCEL) stops the run.
// The value is applied on opening, on every spin step and whenever the edit loses the focus;
// Enter in the edit only moves the focus on, so that the typed value is applied first.
// What differs between the calibrations is data: the template and its ids, the step per click,
// the valid range, the command sent through the run dialog, what a text that is not a number
// does, the tool tip of the coefficient's edit, and a live reading the dialog may show (asked
// for on a timer, its answer possibly sent back to the dialog's window).
#pragma once

#include "DialogM.h"
#include "platform/dialogtemplate.h"

#include <functional>
#include <string>
#include <vector>

namespace calibframe {

class CDlgOutputAdjustment;

struct AdjustmentVariant {
    plat::UINT templateId;
    const char* caption;            // with %s for the range
    const plat::DialogTemplate* layout;
    int coefId;                     // the coefficient's edit
    int spinId;                     // its up-down control
    int voltageId = 0;              // static of the value the reference must show; 0: none
    int frequencyId = 0;            // static of the frequency; 0: none
    std::vector<int> redIds;        // statics with red text
    double step = 0.00025;          // coefficient change per spin click
    double minimum = 0.00025;       // valid range, both bounds included
    double maximum = 5.0;
    double reset = 0.3;             // what a value outside the range becomes
    // The command that sets the output, 0 for none, and the factors that turn nominal ×
    // coefficient into its lParam, applied in their order and truncated toward zero.
    int command = 0;
    std::vector<double> scales;
    bool restoreBadText = false;    // a text that is not a number gives the last value back
    // A live reading: called every readingMs while the dialog is open; 0: no reading.
    plat::UINT readingMs = 0;
    std::function<void(CDlgOutputAdjustment&)> reading;
    // The string resource of the coefficient edit's tool tip; 0: none.
    unsigned tooltipId = 0;
    // A message sent to the dialog's window (a meter's answer to the reading); true: handled.
    std::function<bool(CDlgOutputAdjustment&, plat::UINT, plat::WPARAM, plat::LPARAM)> message;
};

// The rows of a 320 dialog units wide adjustment template from the coefficient's group down:
// the group with the edit coefId and the spin spinId, "ВНИМАНИЕ!" (1113) with the reference
// instrument's class line, the warnings, and "Пропустить" (1114), "Отмена", "Готово", "Помощь".
std::vector<plat::DialogItem> AdjustmentLowerRows(int coefId, int spinId, const char* classLine);

// The level adjustment of the HF (hf true) or the LF generator calibration, dialog 1206: the
// valid range up to 999999999 or 5.0, CMD_SET_LEVEL_CALIBR in microvolts; the HF form gives a
// text that is not a number its last value back.
AdjustmentVariant GeneratorLevelAdjustment(bool hf);

class CDlgOutputAdjustment : public halvorsk::CDialogM {
public:
    // send: the run dialog's SendMessageToFrame (wParam, lParam).
    CDlgOutputAdjustment(AdjustmentVariant variant, std::function<void(plat::WPARAM, plat::LPARAM)> send,
                         QWidget* parent = nullptr);

    double m_dPointLevel = 0.0;     // the nominal value the coefficient multiplies
    std::string m_strRange;         // the caption's argument
    std::string m_strVoltage;
    std::string m_strFrequency;
    double m_dCoef = 0.0;

    // The lParam of the command for the value nominal × coefficient.
    intptr_t CommandParam(double coefficient) const;
    const AdjustmentVariant& Variant() const { return m_variant; }

    void OnDeltaPos(int id, int delta) override;
    void OnTimer(plat::UINT_PTR id) override;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnOK() override;
    void OnDestroy() override;

private:
    // Reads the edit, keeps the value in its range, sends it.
    void ApplyCoefficient();
    // Out of range becomes the reset value (and is shown); true when it was replaced.
    bool KeepInRange();
    void SendLevel();
    void ColourStatics();
    void AddToolTip();

    AdjustmentVariant m_variant;
    std::function<void(plat::WPARAM, plat::LPARAM)> m_send;
    plat::UINT_PTR m_nReadingTimer = 0;
    int m_bReadingBusy = 0;
};

}  // namespace calibframe
