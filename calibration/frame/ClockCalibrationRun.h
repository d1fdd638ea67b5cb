// The master-oscillator calibrations: the connection scheme, then the run dialog (1202), whose
// "Старт" starts the generator and whose one point opens the coefficient adjustment (1203) on
// the nominal frequency; "Готово" stores the coefficient into the host's tagZGEN. The three
// plug-ins of the family differ only in data: captions, picture, nominal frequency and its
// format, the commands of the start, the point and the stop, the tick, the coefficients read
// and written, and the adjustment (its clamp, what it sends or the reading it shows).
#pragma once

#include "CalibrationRunStep.h"
#include "DlgOutputAdjustment.h"
#include "PluginHost.h"
#include "RunKit.h"

#include <QImage>

#include <string>
#include <vector>

namespace calibframe {

// One instrument message with its value as the instrument messages carry it.
struct FrameCommand {
    plat::UINT message;
    int code;
    int value;
};

struct ClockCalibrationForm {
    std::string schemeCaption;       // with "%d" for the step
    std::string runCaption;
    QImage scheme;
    double nominalFreq;              // Hz
    const char* frequencyFormat;     // of the nominal frequency's text
    std::vector<FrameCommand> start, point, stop;
    plat::UINT tickMs;
    int readIndex;                   // element of tagZGEN.m_dKoef shown and adjusted
    std::vector<int> writeIndices;   // elements "Готово" stores into
    plat::UINT generator;            // the message the adjustment's command goes with
    AdjustmentVariant adjustment;
};

// Element n of the coefficient record's m_dKoef: m_dValue and then m_dCoef[0..6].
double& ClockCoefficient(halvorsk::tagZGEN& record, int n);

// The frequency text of the adjustment: "500.0 кГц±0.0001%".
std::string NominalFrequencyText(double hertz, const char* format);

// The wizard of the family: the scheme with the step number, then the run; "Назад" of the run
// goes back to the scheme. The question about coefficients not saved comes once as it ends.
void RunClockCalibration(const CPluginHost& host, const ClockCalibrationForm& form);

class CClockCalibrationRun : public CCalibrationRunStep {
public:
    enum : int { IDC_BACK = 1101, IDC_START = 1102, IDC_SAVE = 1117 };

    CClockCalibrationRun(const CPluginHost& host, CCoefficientSaver& saver, const ClockCalibrationForm& form,
                         QWidget* parent = nullptr);

    double m_dNominalFreq;

    void OnStartStop();
    // The run's one point (the tick's work).
    void RunPoint();
    void OnTimer(plat::UINT_PTR id) override;
    const CRunKit& Kit() const { return m_kit; }

protected:
    void BuildTemplate() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    void Send(const std::vector<FrameCommand>& commands) const;

    const CPluginHost& m_host;
    const ClockCalibrationForm& m_form;
    CRunKit m_kit;
};

}  // namespace calibframe
