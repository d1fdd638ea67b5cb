// Step 3, the run: the ranges of the chosen meter and the signal kind, "Старт"/"Стоп", and per
// tick one point: the reading dialog asks the operator for the signal, and "Готово" stores the
// meter's raw reading as the point of the range's record element.
#pragma once

#include "CalibrationRunStep.h"
#include "PluginHost.h"
#include "RunKit.h"

namespace plinmore {

class CPlinmorestep3 : public calibframe::CCalibrationRunStep {
public:
    CPlinmorestep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                   QWidget* parent = nullptr);

    int m_nInstrument;
    int m_bRangeU[4] = {1, 1, 1, 1};
    int m_bRangeI[2] = {1, 1};
    int m_nSignalMode = 0;  // 0 "~", 1 "+", 2 "-"
    int m_nRow = 0;
    int m_nPoint = 0;
    int m_bPolarity = 0;
    double m_dNominal[4][5] = {};

    void OnStartStop();
    // One point of the run (the tick's work).
    void RunPoint();
    void OnTimer(plat::UINT_PTR id) override;
    const calibframe::CRunKit& Kit() const { return m_kit; }

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    bool Ammeter() const { return m_nInstrument == 1; }
    int Rows() const { return Ammeter() ? 2 : 4; }
    double FullScale(int row) const;
    void ArrangeForMeter();
    void ComputeNominals();
    void SendStartCommands();
    void SendToMeter(int code, int value) const;
    // The dialog's result for the point; stores the reading on "Готово". False: ask again.
    enum class PointResult { stored, again, skipped, cancelled };
    PointResult AskPoint();
    bool TakeReading(double& value);
    halvorsk::tagCALIBR& Element();
    // After the point: the next one, the next row (its range sent) or the end of the run.
    void Advance(bool rowFinished);
    void UpdateStartButton(int clickedId);

    const CPluginHost& m_host;
    calibframe::CRunKit m_kit;
};

}  // namespace plinmore
