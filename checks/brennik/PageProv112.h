// The receiver's selectivity (dialog 181): the HF generator feeds the receiver at the typed level
// at the working frequency, then 3 kHz above and 3 kHz below it; the LF multimeter reads the
// receiver's output at each; the three voltages and the two attenuations against the working
// frequency's output go into the cells. The page steps by itself and stops after the last point;
// a point without a reading for more than ten ticks is skipped. The generator's setting, kept in
// its bounds, is sent again on every tick.
#pragma once

#include "CheckPage.h"

#include <string>

namespace brennik {

class CPageProv112 : public CCheckPage {
public:
    enum : int { IDD = 181, IDC_LEVEL = 1183, IDC_FREQ = 1185 };

    explicit CPageProv112(CHostConnection* host);

    // The generator's level (V) and the output voltages at the working frequency, +3 kHz and
    // -3 kHz (V).
    double m_dLevel = 0.0;
    double m_dUWork = 0.0;
    double m_dUPlus = 0.0;
    double m_dUMinus = 0.0;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void ResetResults() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;
    void SetCurrentPoint(int point) override;
    // "%0.3f" of the value into the cell of the point.
    void Record(int point, double value) override;

private:
    long Code() const;
    void ClampGeneratorSetting();
    void ShowGeneratorSetting();
    // The setting sent and five LF measuring times waited; false when a stop came meanwhile.
    bool SendGeneratorSetting();
    // A reading above 0 at the current point: what the point records, and the next point.
    void TakeReading(double volts);
    // The attenuation of `volts` against the working frequency's output (not measured without it).
    void RecordAttenuation(int point, double volts);

    int m_nFailures = 0;
    bool m_bSendGenerator = true;
    std::string m_strLevel;
    std::string m_strFreq;
};

}  // namespace brennik
