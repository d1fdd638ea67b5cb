// The automatic calibration's run dialog: the frame's selective-voltmeter run dialog that starts
// by itself, saves to the day's automatic coefficient file and closes when the run stops, with
// "Стоп всех калибровок"; each cell's signal comes from the external calibrator, set and
// confirmed by its reply, and the calibrator is reset when the run stops.
#pragma once

#include "CalibrationLog.h"
#include "CalibratorProtocol.h"
#include "SelVCalibrationRun.h"

namespace kestrubal {

class CKestrubalstep3_1 : public calibframe::CSelVCalibrationRun {
public:
    CKestrubalstep3_1(const CPluginHost& host, const CCalibrationLog& log, QWidget* parent = nullptr);

    static constexpr int kConfirmationPasses = CCalibratorProtocol::kConfirmationPasses;

protected:
    Signal SetUpSignal(const calibframe::SelVCell& cell) override;
    bool CellReachable(const calibframe::SelVCell& cell) override;
    void OnRunStopped() override;

private:
    bool Running() const { return Kit().m_bRunning != 0; }

    CCalibratorProtocol m_calibrator;
    const CCalibrationLog& m_log;
};

}  // namespace kestrubal
