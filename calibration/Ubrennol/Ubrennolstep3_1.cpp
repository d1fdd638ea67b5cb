// The options of Ubrennol's run, the grid by the mode and the generator's reach, the HF
// generator on and off with the run, and each cell's signal from the generator or the operator.
#include "Ubrennolstep3_1.h"

#include "ConvertedLabel.h"
#include "DlgOutputForCalibration.h"
#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

namespace ubrennol {

namespace {

// Adapts the shared run dialog to Ubrennol's modes through its hooks. ReduceCells cuts the grid to
// what the mode and limit allow, and the start, stop and end hooks switch the HF generator in
// own-generator mode only. For a cell, SetUpSignal either sets the generator or asks the operator
// in a modal dialog, and its answer says whether to measure, skip the cell or end the run.
constexpr int kOwnGenerator = 0, kWideBand = 2, kZero = 3;
constexpr int kLimit100V = 4;
constexpr double kNoValue = -9999.0;

// Builds the options before the base class is constructed, so it can use only the host and the
// saver, not the step's members. The saver is kept by address and must outlive the run.
calibframe::SelVRunOptions OperatorRun(const CPluginHost& host, calibframe::CCoefficientSaver& saver)
{
    calibframe::SelVRunOptions options;
    options.autoStart = false;
    options.autoSave = false;
    options.stopAll = false;
    options.elapsedTime = false;
    options.periodMs = plat::UINT(halvorsk::GetTime(host.App().m_pSetup->m_nTizm[3]));
    options.reduceByLimit = false;
    options.saver = &saver;
    options.layout = {326, 94, 82, 270, 269};
    options.engine.timeout = calibframe::CSelVBandEngine::Timeout::ask;
    // The wide-band voltmeter mode is the one mode without an overload measurement.
    options.engine.measuresOverload = [](int mode) { return mode != kWideBand; };
    return options;
}

}  // namespace

CUbrennolstep3_1::CUbrennolstep3_1(const CPluginHost& host, calibframe::CCoefficientSaver& saver, QWidget* parent)
    : CSelVCalibrationRun(host, OperatorRun(host, saver), parent)
{
    // A starting value only: the wizard assigns limit, band and mode after construction, so
    // nothing here may depend on them.
    m_nMode = kOwnGenerator;
}

// The wizard's saver has no dated name of its own: the user picks the file.
void CUbrennolstep3_1::OnSaveCoefficients()
{
    SaveCoefficientsAuto();
}

plat::BOOL CUbrennolstep3_1::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == calibframe::IDC_RUN_SAVE) {
        OnSaveCoefficients();
        return plat::TRUE;
    }
    return CSelVCalibrationRun::OnCommand(wParam, lParam);
}

// OK closes the dialog only when m_bBack is set; otherwise it is swallowed, so a default OK does
// not end the run step.
void CUbrennolstep3_1::OnOK()
{
    if (m_bBack)
        CSelVCalibrationRun::OnOK();
}

// The own generator gives no more than its maximum at 100 В; the zero calibration only level 0.
void CUbrennolstep3_1::ReduceCells()
{
    if (m_nMode == kOwnGenerator && m_nLimit == kLimit100V) {
        // A maximum of 10 leaves columns 0 and 1; from 15 upwards column 2 stays as well.
        const int firstHidden = Host().App().m_pSetup->m_dHGenUMax < 15.0 ? 2 : 3;
        for (int r = 0; r < 5; ++r)
            for (int c = firstHidden; c < 5; ++c)
                HideCell(r, c);
    }
    if (m_nMode == kZero) {
        for (int c = 1; c < 5; ++c)
            ShowDlgItem(calibframe::IDC_RUN_LEVEL + c, false);
        for (int r = 0; r < 5; ++r)
            for (int c = 1; c < 5; ++c)
                HideCell(r, c);
    }
}

void CUbrennolstep3_1::OnRunStarted()
{
    if (m_nMode == kOwnGenerator)
        Host().ToFrame().HfGen(CMD_ON, CMD_ON);
}

void CUbrennolstep3_1::OnRunStopped()
{
    if (m_nMode == kOwnGenerator)
        Host().ToFrame().HfGen(CMD_OFF, CMD_OFF);
}

void CUbrennolstep3_1::OnRunEnded()
{
    // At the 100 В limit the generator is left on when the run ends; OnRunStopped switches it off
    // at any limit.
    if (m_nMode == kOwnGenerator && m_nLimit != kLimit100V)
        Host().ToFrame().HfGen(CMD_OFF, CMD_OFF);
}

calibframe::CSelVCalibrationRun::Signal CUbrennolstep3_1::SetUpSignal(const calibframe::SelVCell& cell)
{
    const Signal signal = m_nMode == kOwnGenerator ? FromOwnGenerator(cell) : FromOperator(cell);
    // Overwrites the reading left from before this signal, so that it is not mistaken for the new
    // cell's value.
    if (signal == Signal::measure)
        Host().Frame().m_dSelVPoll = kNoValue;
    return signal;
}

// Five measurement times for the generator to settle.
calibframe::CSelVCalibrationRun::Signal CUbrennolstep3_1::FromOwnGenerator(const calibframe::SelVCell& cell)
{
    const CInstrumentChannel frame = Host().ToFrame();
    frame.HfGen(CMD_SET_FREQ_HF, Hertz{cell.frequency});
    frame.HfGen(CMD_SET_LEVEL_HF, Volts{cell.level});
    // The time is in milliseconds and Wait takes seconds, so dividing by 200 gives five periods:
    // 33 ms becomes 0.165 s.
    halvorsk::Wait(halvorsk::GetTime(Host().App().m_pSetup->m_nTizm[3]) / 200.0);
    // The run can be stopped during the wait, so its state is checked again before a measurement
    // is allowed.
    return Running() ? Signal::measure : Signal::stopped;
}

calibframe::CSelVCalibrationRun::Signal CUbrennolstep3_1::FromOperator(const calibframe::SelVCell& cell)
{
    TuneToCell(cell);
    calibframe::CDlgOutputForCalibration output(calibframe::SelectiveVoltmeterOutput(), this);
    output.m_pHost = &Host();
    output.m_nReadCode = cell.mode == kWideBand ? CMD_POLL : CMD_READ_U;
    output.m_strLimit = LimitText(cell);
    output.m_strVoltage = calibframe::SelVLevelText(cell.level);
    output.m_strFrequency = FrequencyText(cell.frequency);
    const plat::INT_PTR result = output.DoModal();
    // Checked before the dialog's result: a run stopped while the dialog was open counts as
    // stopped even if the operator pressed OK.
    if (!Running())
        return Signal::stopped;
    if (result == plat::IDOK)
        return Signal::measure;
    // Cancel ends the whole run, while any other result passes over this cell alone.
    return result == plat::IDCANCEL ? Signal::endRun : Signal::skip;
}

std::string CUbrennolstep3_1::LimitText(const calibframe::SelVCell& cell)
{
    const bool single = cell.singleFrequency;
    // For a single-frequency cell with a limit above 4 the label shows ten times the nominal, the
    // full range: a nominal of 1 is shown as 10, and limits 5 to 8 then get the "< 10%" mark.
    const double fullScale = calibframe::SelVLimitOf(cell.limit).nominal * (single && cell.limit > 4 ? 10.0 : 1.0);
    std::string text = calibframe::ConvertedLabel(fullScale, "%10.0f", "В");
    if (single && calibframe::IsPrefilterLimit(cell.limit))
        text = " префильтр " + text;
    if (single && cell.limit >= 5 && cell.limit <= 8)
        text += " < 10%";
    return text;
}

std::string CUbrennolstep3_1::FrequencyText(double frequency)
{
    return calibframe::ConvertedLabel(frequency, "%10.2f", "Гц±5Гц");
}

}  // namespace ubrennol
