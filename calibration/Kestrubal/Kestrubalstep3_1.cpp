// The calibrator set for a cell and its confirmation, the cells it cannot give, and its reset.
#include "Kestrubalstep3_1.h"

#include "platform/files.h"
#include "platform/text.h"

namespace kestrubal {

namespace {

// Runs a calibration without an operator: the options built here go to the base run dialog, which
// asks for each cell's signal and for whether the calibrator can give it. Both answers form the
// same two commands from the cell, in thousandths of the level's unit and in kHz. The log is held
// by reference and must outlive the dialog.
calibframe::SelVRunOptions AutomaticRun(int device)
{
    calibframe::SelVRunOptions options;
    options.save.datedName = [device] {
        plat::CreateFolders(CCalibrationLog::Folder(device));
        return CCalibrationLog::CoefficientFileName(device);
    };
    options.engine.timeout = calibframe::CSelVBandEngine::Timeout::renewSilently;
    options.engine.measuresOverload = [](int mode) { return mode == 1; };
    return options;
}

}  // namespace

CKestrubalstep3_1::CKestrubalstep3_1(const CPluginHost& host, const CCalibrationLog& log, QWidget* parent)
    : CSelVCalibrationRun(host, AutomaticRun(host.App().m_pVirtualPribor->m_nDeviceNumber), parent),
      m_calibrator(host), m_log(log)
{
}

// A cell whose commands miss its level or frequency would store readings of another signal.
bool CKestrubalstep3_1::CellReachable(const calibframe::SelVCell& cell)
{
    // The check reads back the numbers the formatted commands really carry, so rounding in the
    // text counts. A cell of level 0.0015 and 300000 Hz is compared as 1.5 and 300.
    const double u = cell.level * 1000.0, f = cell.frequency / 1000.0;
    const std::string voltage = CCalibratorProtocol::VoltageCommand(u);
    const std::string frequency = CCalibratorProtocol::FrequencyCommand(f);
    if (CCalibratorProtocol::VoltageWithin(CCalibratorProtocol::CommandValue(voltage), u)
        && CCalibratorProtocol::FrequencyWithin(CCalibratorProtocol::CommandValue(frequency), f))
        return true;
    m_log.Append(plat::Format("не калибруется %s, %.0f Гц: калибратор не задаёт этот сигнал (%s%s) \n",
                              calibframe::SelVLevelText(cell.level).c_str(), cell.frequency, voltage.c_str(),
                              frequency.c_str()));
    return false;
}

calibframe::CSelVCalibrationRun::Signal CKestrubalstep3_1::SetUpSignal(const calibframe::SelVCell& cell)
{
    // Tuning comes first and may end with the run stopped, hence the check before any command is
    // formed.
    TuneToCell(cell);
    if (!Running())  // a stopped run has reset the calibrator: nothing more is sent
        return Signal::stopped;
    const double u = cell.level * 1000.0, f = cell.frequency / 1000.0;
    const std::string voltage = CCalibratorProtocol::VoltageCommand(u);
    const std::string frequency = CCalibratorProtocol::FrequencyCommand(f);
    // The predicate lets a stop break off the wait for the reply. Any result of Set other than
    // stopped leads to a measurement.
    const CCalibratorProtocol::Confirmation how{0.1, true, [this] { return !Running(); }};
    return m_calibrator.Set(voltage, frequency, u, f, how) == CCalibratorProtocol::Setting::stopped ? Signal::stopped
                                                                                                    : Signal::measure;
}

void CKestrubalstep3_1::OnRunStopped()
{
    m_calibrator.Write("R");
}

}  // namespace kestrubal
