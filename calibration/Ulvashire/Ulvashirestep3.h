// Step 3, the run: the source's one range, "Старт"/"Стоп", and per tick one of the five points:
// the adjustment dialog sets the source to the point's voltage times the coefficient until the
// reference voltmeter shows the voltage, and "Готово" stores the coefficient as the point of
// the host's operating-current record.
#pragma once

#include "CalibrationRunStep.h"
#include "DlgOutputAdjustment.h"
#include "PluginHost.h"
#include "RunKit.h"

namespace ulvashire {

class CUlvashirestep3 : public calibframe::CCalibrationRunStep {
public:
    CUlvashirestep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                    QWidget* parent = nullptr);

    int m_nInstrument;
    int m_bRangeU = 1;
    int m_nPoint = 0;
    double m_dFullScale = 0.0;
    double m_dNominal[5] = {};

    void OnStartStop();
    // One point of the run (the tick's work).
    void RunPoint();
    void OnTimer(plat::UINT_PTR id) override;
    const calibframe::CRunKit& Kit() const { return m_kit; }
    // Sends to the host frame as the DC source's message; nothing without a frame.
    void SendMessageToFrame(plat::WPARAM wParam, plat::LPARAM lParam) const;

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    void SetUpVoltmeter();
    // The adjustment of the current point; false when the operator ended the run.
    bool AdjustPoint();
    void EndRun();

    const CPluginHost& m_host;
    calibframe::CRunKit m_kit;
};

// The adjustment dialog 1203 of the source: microvolts through CMD_SET_LEVEL_CALIBR.
calibframe::AdjustmentVariant SourceAdjustment();

}  // namespace ulvashire
