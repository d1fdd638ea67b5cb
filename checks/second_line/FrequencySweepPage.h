// A second-line curve page whose HF generator sweeps a span of frequencies round the
// transceiver's frequency f0 of the protocol header while the HF multimeter reads a filter's
// output: the span's start and end and the generator's level in edits the user may not change
// while the page runs, the live frequency and reading, the curve in volts against hertz, and no
// start without f0; a tick every half measurement time of the HF multimeter, both instruments
// off at the stop. A page passes its cells and curve and fills in its sweep.
#pragma once

#include "CurvePage.h"
#include "platform/dialogtemplate.h"

#include <optional>
#include <vector>

class CFrequencySweepPage : public CCurvePage {
public:
    enum : int { IDC_LEVEL = 1050, IDC_START = 1051, IDC_END = 1052, IDC_FREQUENCY = 1061, IDC_READING = 1062 };

    // The first `nShownCells` cells are shown in edits.
    CFrequencySweepPage(plat::UINT templateId, int nCells, int nShownCells, CStoredCurveRule curve,
                        CHostConnection* host);

    double m_dFreqStart = 80000.0;
    double m_dFreqEnd = 100000.0;
    double m_dGenLevel = 1.0;

protected:
    // The groups "Параметры проверки" (the start's and end's labels as given) and "Измерено"
    // stacked from (x, y) in dialog units, each 112 wide.
    static std::vector<plat::DialogItem> SweepItems(int x, int y, const char* startLabel, const char* endLabel);

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool ValidateStart() override;
    // f0 from the header and the graph made with its axes in hertz and volts up to `yMax`.
    void PrepareSweep(double yMax);
    // The HF generator to that frequency (after the level, when one is given), shown.
    void TuneGenerator(double hertz, std::optional<double> level = std::nullopt);
    // The set-up locked while running, free again and the live edits emptied at the stop.
    void LockSetup(bool running);

    double m_dFreq0 = 0.0;
};
