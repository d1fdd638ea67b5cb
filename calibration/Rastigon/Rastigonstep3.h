// Step 3, the run: the ranges of the chosen meter, "Старт"/"Стоп", and per tick one point: the
// meter is set to the row's range, the reading dialog asks the operator for the signal, and
// "Готово" stores the meter's raw reading, taken half a second later, as the point of the
// range's element of the host's HF multimeter record.
#pragma once

#include "CalibrationRunStep.h"
#include "PluginHost.h"
#include "RunKit.h"

namespace rastigon {

class CRastigonstep3 : public calibframe::CCalibrationRunStep {
public:
    CRastigonstep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                   QWidget* parent = nullptr);

    int m_nInstrument;
    int m_bRangeU[5] = {0, 1, 1, 1, 1};
    int m_bRangeI[2] = {1, 1};
    int m_nRow = 0;
    int m_nPoint = 0;
    double m_dNominal[5][5] = {};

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
    int Rows() const { return Ammeter() ? 2 : 5; }
    double FullScale(int row) const;
    void ArrangeForMeter();
    void SendStartCommands();
    void SendToMeter(int code, int value) const;
    void SendRange() const;
    // The reading dialog of the point; false when the operator ended the run.
    bool AskPoint();
    double TakeReading();
    // After the point: the next one (its range sent again), the next row or the end of the run.
    void Advance(bool rowFinished);
    void UpdateStartButton(int clickedId);

    const CPluginHost& m_host;
    calibframe::CRunKit m_kit;
};

}  // namespace rastigon
