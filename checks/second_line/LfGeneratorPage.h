// A second-line page that feeds the device from the LF generator and reads it with the LF
// multimeter, one point a tick: both switched on and set in their order, the live edits of the
// generator's level and frequency and of the reading, the generator retuned point by point, and
// the colours of the point measured and of failed results. A page passes its cells and fills
// in its points.
#pragma once

#include "PageProv.h"
#include "ResultPainter.h"

#include <QString>

#include <vector>

class CLfGeneratorPage : public CPageProv {
public:
    enum : int { IDC_LEVEL = 1014, IDC_FREQUENCY = 1015, IDC_READING = 1016 };

    double Frequency() const { return m_dFreq; }
    const std::vector<int>& Norms() const { return m_bNorm; }

protected:
    static constexpr int kMeterTime = 1;  // the LF multimeter's element of the measurement times

    CLfGeneratorPage(plat::UINT templateId, int nCells, bool bNorms, CHostConnection* host);

    // The LF multimeter on its range, on AC (kind 0) or DC (1), then the LF generator at
    // m_dLevel and m_dFreq; both shown.
    void SwitchOnLf(int range, int kind);
    // The generator at the frequency, shown.
    void Retune(double hertz);
    void OnStopRun() override;
    void Repaint();
    static QString Formatted(const char* format, double value);

    std::vector<int> m_bNorm;  // one per cell, or none for a page without norms
    double m_dLevel = 0.0;
    double m_dFreq = 0.0;
    double m_dReading = 0.0;

private:
    CResultPainter m_painter;
};
