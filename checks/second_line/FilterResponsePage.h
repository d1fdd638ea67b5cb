// A filter's attenuation at fixed frequencies: the LF generator feeds the filter at a fixed
// level, the LF multimeter reads its output at each frequency in turn, one point a tick, and
// the attenuation 20·lg(level / (2·reading)), limited to 0–100 dB, is plotted, stored and
// judged against the point's norm. A page passes its level, frequencies, norms and the
// graph's frequency range.
#pragma once

#include "GraphWnd.h"
#include "LfGeneratorPage.h"

#include <vector>

struct CAttenuationNorm {
    enum Kind { above, atLeast, atMost } kind;
    double bound;  // dB

    bool Passes(double attenuation) const
    {
        return kind == above ? attenuation > bound : kind == atLeast ? attenuation >= bound : attenuation <= bound;
    }
};

struct CFilterResponseRule {
    double dLevel = 2.0;  // V
    std::vector<double> frequencies;  // Hz, one per cell
    std::vector<CAttenuationNorm> norms;  // one per cell
    double dMinX = 0, dMaxX = 0;  // the graph's frequency range, Hz
};

class CFilterResponsePage : public CLfGeneratorPage {
public:
    enum : int { IDC_GRAPH = 1223 };

    CFilterResponsePage(plat::UINT templateId, CFilterResponseRule rule, CHostConnection* host);

    // The attenuation of a reading at the level, dB; a reading of 0 or below counts as 0.00001 V.
    static double Attenuation(double level, double reading);
    // The flag of cell point + offset from its norm; a cell the page lacks changes nothing.
    void CheckNorm(int point, int offset, double attenuation);

    graph::CGraphWnd m_graph;

protected:
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;

private:
    void SetUpGraph();
    void ResetCharacteristic();
    void StorePoint(double attenuation);

    CFilterResponseRule m_response;
};
