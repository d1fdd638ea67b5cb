// The frequency grid generator check, its first page (dialog 171 "Проверка ГСЧ"): the
// frequency, and unseen the voltage, at three sockets of the generator; the first two read by
// the HF multimeter, the 1 kHz output by the LF multimeter.
#pragma once

#include "PointPage.h"

namespace morvane {

class CPageProv61 : public CPointPage {
public:
    enum : int {
        IDD = 171,
        IDC_SOCKET = 1040,  // 1040..1042
        IDC_HINT = 1063,
        IDC_FREQUENCY = 1111,
        IDC_MEASURED = 1112,
        IDC_METER = 1113,
        IDS_METER = 1113,  // "Измерено %s Мультиметром"
    };
    static constexpr int kLfSocket = 3;  // the 1 kHz output

    explicit CPageProv61(CHostConnection* host);

    // "Записать" records the point's voltage and frequency from the last reading; the value
    // handed over is not used.
    void Record(int point, double value) override;

    double m_dVoltage = 0.0;
    double m_dMeasFreq = 0.0;
    std::string m_strFrequency;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnRead() override;
    void SetCurrentPoint(int point) override;
    std::vector<int> CaptionLabels(int point) const override;

private:
    // The LF multimeter's reading at the 1 kHz socket; false when a stop came meanwhile.
    bool ReadLfSocket();
    const char* FrequencyFormat() const;
};

}  // namespace morvane
