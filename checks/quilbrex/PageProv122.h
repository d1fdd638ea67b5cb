// The receiver's selectivity (check 142, dialog 183): the user tunes the HF generator by hand,
// from the band frequency F0 upwards and from F0 + 4000 Hz downwards, until the receiver's
// limiting sets in; the two frequencies are the results, judged by how far they lie from F0.
// The timer only keeps the generator on the frequency tuned.
#pragma once

#include "PageProv.h"
#include "PointColours.h"

#include <array>

namespace quilbrex {

class CPageProv122 : public CPageProv {
public:
    enum : int {
        IDD = 183,
        IDC_NEXT = 1176,
        IDC_LEVEL = 1069,
        IDC_FREQ = 1070,
        IDC_LOWER = 1254,
        IDC_UPPER = 1255,
        IDC_UPDOWN = 1390,
    };

    explicit CPageProv122(CHostConnection* host);

    // Cell 0 passes at most 600 Hz above F0, cell 1 at least 3400 Hz above it.
    void CheckNorm(int index, double offset);

    void OnNext();
    void OnDeltaPos(int id, int delta) override;

    std::array<int, 2> m_bNorm = {1, 1};
    int m_bShowCurrent = 0;
    double m_dLevel = 0.0;
    double m_dFreq = 0.0;
    double m_dBandFreq = 0.0;
    int m_nMode = 0;  // 0 the lower frequency, 1 the upper

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void ShowLevel();
    void SendFrequency();
    void ShowFrequency();
    void AskTuning();
    // The current cell white on blue while it is tuned, the cells outside their norm white
    // on red.
    void PaintCells() const;

    CPointColours m_colours;
};

}  // namespace quilbrex
