// What the line filter pages share: the generator's level and the sweep's frequency shown while
// it runs, the filter's readings U1 and U2 and their attenuation with its value at F, a bad
// reading retried up to the tenth in a row, and the swept curve on its graph. How the filter is
// fed and read, and in which order the sweep goes, are each page's own.
#pragma once

#include "BandEdgeSearch.h"
#include "FirstLinePage.h"
#include "GraphWnd.h"
#include "SweptCharacteristic.h"

#include <string>
#include <vector>

// A filter variant: the frequencies it serves, its band's norm and its source resistance R1.
struct CLineFilterVariant {
    CBandRange range;
    double dR1 = 75.0;
};

// The variant serving F (Hz): the first whose band's top is not below it (null: F lies above them
// all).
const CLineFilterVariant* VariantServing(const std::vector<CLineFilterVariant>& variants, double hertz);

class CLineFilterPage : public CFirstLinePage {
public:
    CLineFilterPage(plat::UINT templateId, int nCells, CFirstLinePageRule rule, CSweptCurveRule curve,
                    CHostConnection* host);

    double m_dLevel = 0.0;
    double m_dR2 = 75.0;
    double m_dU1 = 0.0, m_dU2 = 0.0;
    double m_dAtten = 0.0;
    double m_dAtten0 = 0.0;
    int m_nBadCount = 0;
    std::string m_strR1, m_strU2, m_strAtten, m_strLevel, m_strFreqKHz;
    graph::CGraphWnd m_graph;

protected:
    // The generator's level and the sweep's frequency, kHz, shown.
    void ShowGeneratorTexts();
    // Whether the reading is taken: a bad one (a meter without a value, an attenuation below 0
    // or none) is retried, the tenth bad one in a row taken as it came.
    bool Accepted();
    // The attenuation, U1 and U2 of the reading shown.
    void ShowReading();
    // The generator's and the reading's texts cleared at the stop.
    void ClearRunTexts();

    CSweptCharacteristic m_sweep;
};
