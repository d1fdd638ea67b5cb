// The reading output dialog of the calibrations with an external reference: it tells the user
// the signal to apply, turns a spinner and shows the meter's uncorrected reading twice a second,
// and ends with "Готово" (IDOK), the plug-in's skip button or "Отмена". What differs between the
// plug-ins is data: the template, the skip button, the meter read, the statics drawn red and the
// polarity warning of the direct-signal calibrations.
#pragma once

#include "DialogM.h"
#include "PluginHost.h"
#include "platform/dialogtemplate.h"

#include <string>
#include <vector>

namespace calibframe {

struct OutputDialogVariant {
    plat::UINT templateId;
    const char* caption;           // with %s for the limit
    const plat::DialogTemplate* layout;
    int skipId;                    // "Пропустить"
    plat::UINT meter;              // UM_SELV, UM_LFMULT or UM_HFMULT
    int voltageId;                 // static of the value to apply
    int frequencyId;               // static of the frequency to apply
    int spinnerId = 1127;
    int readingId = 1132;
    std::vector<int> redIds;       // statics with red text
    int polarityWarningId = 0;     // shown while a "+" reading comes negative; 0: no such warning
    int quantityId = 0;            // static of the quantity label ("напряжение:", "ток:"); 0: none
    std::vector<int> frequencyIds; // hidden for direct signals (the frequency's label and text)
};

// The selective voltmeter's form (dialog 1205).
const OutputDialogVariant& SelectiveVoltmeterOutput();

class CDlgOutputForCalibration : public halvorsk::CDialogM {
public:
    explicit CDlgOutputForCalibration(const OutputDialogVariant& variant, QWidget* parent = nullptr);

    // The caption's argument, the texts of the signal to apply.
    std::string m_strLimit;
    std::string m_strVoltage;
    std::string m_strFrequency;
    std::string m_strQuantity;
    // The read sent on each tick (CMD_READ_U, CMD_READ_I, CMD_POLL) with READ_RAW.
    int m_nReadCode = 0;
    // 0 alternating, 1 "+", 2 "-"; with the polarity warning a "+" reading below -5000 is none.
    int m_nSignalMode = 0;
    int m_bPolarity = 0;
    // The host whose frame is read; none: no request, the reading keeps its text.
    const CPluginHost* m_pHost = nullptr;

    plat::UINT_PTR m_nTimerId = 0;
    int m_nSpin = 0;

    // One tick: the spinner turns, the reading is asked for and shown.
    void OutputDialogTick();
    void OnTimer(plat::UINT_PTR id) override;

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnDestroy() override;

private:
    // The reading of this tick; -9999.0 while the polarity is wrong.
    double TakeReading();
    void ColourStatics();

    const OutputDialogVariant& m_variant;
};

}  // namespace calibframe
