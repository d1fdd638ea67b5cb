// The base of the working band pages (checks 138 and 154): the HF generator at 20 V swept across
// the header's transmitter band widened by 20 kHz on each side, the selective voltmeter tuned
// along, the attenuation of the receiver's linear part plotted in dB. It keeps the band, the
// live fields, the graph, the sweep's steps and its end, and the unevenness around the centre;
// the pages add how a point is measured and what the stop derives from the curve.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"
#include "platform/dialogtemplate.h"

#include <vector>

class CWorkingBandPage : public CPageProv {
public:
    enum Meter : int { kHfMult = 2, kSelV = 3 };  // elements of the measurement-time list
    enum : int {
        IDC_FREQ_LOW = 1008, IDC_FREQ_HIGH = 1009,
        IDC_LEVEL = 1193, IDC_SELV = 1195, IDC_HFMULT = 1196, IDC_FREQUENCY = 1197, IDC_ATTENUATION = 1205,
        IDC_GRAPH = 1223
    };
    static constexpr double kLevel = 20.0;  // V at the generator while running
    static constexpr double kStep = 1000.0;  // Hz
    static constexpr int kFirstAttCell = 7;

    CWorkingBandPage(plat::UINT templateId, int nCells, std::vector<plat::UINT> instruments, int capacity,
                     CHostConnection* host);

    // The centre of the swept band, Hz.
    double Centre() const { return (m_dF1 + (m_dF2 - m_dF1) / 2.0) * 1000.0; }

    graph::CGraphWnd m_graph;
    double m_dF1 = 0.0, m_dF2 = 0.0;  // kHz
    double m_dFreq = 0.0;             // Hz
    double m_dLevel = 0.0;
    double m_dSelV = 0.0;
    double m_dAtt = 0.0;
    double m_dFirstAtt = -9999.0;
    bool m_bSweep = false;

protected:
    // The controls both dialogs have: results, band, live fields, graph and Start; the page's
    // texts of the unevenness and detuning rows.
    struct CResultLabels {
        const char* unevenness;
        const char* detuning;
        const char* below;  // beside cell 5
        const char* above;  // beside cell 6
    };
    static plat::DialogTemplate WorkingBandTemplate(const CResultLabels& labels);

    // The band from the header's cells 10 and 11, widened; the sweep starts at its lower edge.
    void TakeBand();
    void ShowBand();
    // Cells 1 to 7 "не изм.".
    void ClearResults();
    // The graph over its placeholder; its values are attenuations in dB.
    void PlaceGraph();
    // The graph emptied for a run across the band.
    void ClearGraph();
    // The y range 3 dB beyond the curve's lowest and highest values.
    void FitGraphToCurve();

    // Only cells 0 to 7 have edits; 1008 and 1009 show the band.
    void DoDataExchange(plat::CDataExchange* pDX) override;
    // Refused, after message 32862, while the header's band was never filled in.
    bool ValidateStart() override;
    void OnStopRun() override;

    // The generator switched on at m_dFreq and m_dLevel; the selective voltmeter switched on
    // tuned to it at the range.
    void SwitchOnGenerator();
    void SwitchOnSelectiveVoltmeter(int range);
    // The live fields shown and, after the generator's settling wait, the sweep let go.
    void StartSweep();
    // A tick's first wait; false when the run was stopped meanwhile.
    bool TickWait();
    // After a point, on to the next frequency by `step` while sweeping; the tick ends.
    void NextPoint(double step);
    void SetStepFrequency();
    void ShowGenerator();
    // The measured point shown and plotted; the sweep's first one kept in cell 7.
    void ShowPoint();
    // The next frequency by `step`; false when the sweep has passed the band's upper edge or left
    // the instrument's HF range: the run is then stopped.
    bool AdvanceSweep(double step);
    // Cell 3: the largest less the smallest attenuation within 2 kHz of the centre; 9999
    // without a point there.
    void WriteUnevenness();
    // The metering time (ms) of the meter at that element of the set-up's list over `divisor`,
    // as seconds: the page's settling waits.
    double MeteringWait(int meter, double divisor) { return MeterTimeMs(meter) / divisor; }

    double m_dHFreqMin, m_dHFreqMax;
};
