// The point page that reads the frequency (and, unseen, the voltage) at each socket of a
// generator: the HF multimeter reads a socket without waiting, the LF multimeter reads the LF
// socket with the code of its count of samples and waits after the voltage and after the
// frequency request. Both meters are switched on at Start. The label before the reading names
// the meter of the current point; "Записать" stores the point's voltage and its frequency in
// the point's format, in the two rows of the grid.
#pragma once

#include "PointPage.h"

#include <string>
#include <vector>

struct CFrequencyPointRule {
    plat::UINT nDialog = 0;
    // The family's ids with the page's hint box and voltage label.
    CCheckPageIds ids;
    // One point a socket; the grid's first row the voltages, its second the frequencies.
    CPointPageRule points;
    // The LF multimeter is switched on and read with its nOnCode (message 0: none).
    CMeterSetup lf;
    CMeterSetup hf;
    // The point read by the LF multimeter.
    int nLfSocket = 0;
    // The frequency's format at point n, at n - 1.
    std::vector<const char*> formatOfPoint;
    // The grid holds the frequencies only, recorded in this format (nullptr: the voltages and
    // the frequencies, each frequency in its point's format).
    const char* frequencyOnlyFormat = nullptr;
    // The frequency's label, and the meter's label with its format ("%s": "НЧ" or "ВЧ").
    int nFrequency = 0;
    int nMeterLabel = 0;
    unsigned nMeterString = 0;
};

class CFrequencyPointPage : public CPointPage {
public:
    CFrequencyPointPage(CFrequencyPointRule rule, CHostConnection* host);

    // "Записать" records the point's voltage and frequency from the last reading; the value
    // handed over is not used.
    void Record(int point, double value) override;

    double m_dVoltage = 0.0;
    double m_dMeasFreq = 0.0;
    std::string m_strFrequency;

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnRead() override;
    void SetCurrentPoint(int point) override;

private:
    // The meters the page switches off.
    static std::vector<plat::UINT> Meters(const CFrequencyPointRule& rule);
    // The LF multimeter's reading at the LF socket; false when a stop came meanwhile.
    bool ReadLfSocket();
    const char* FrequencyFormat() const;

    const CFrequencyPointRule m_socketRule;
};
