// The receiver's selectivity (dialog 183): the user tunes the HF generator by hand, from the
// band frequency F0 upwards and from a frequency above F0 downwards, until the receiver's
// limiting sets in; the two frequencies are the results (absolute Hz), judged by how far they
// lie from F0. The timer only keeps the generator on the frequency tuned. A program passes its
// title, dialog, band field, norms and the record button's texts.
#pragma once

#include "PageProv.h"
#include "PointColours.h"
#include "platform/dialogtemplate.h"

#include <array>

struct CSelectivityRule {
    const char* title = "";
    // Dialog 183 with the page's controls.
    plat::DialogTemplate dialog;
    // The header field F0 is taken from.
    CHeaderField bandEdge = CHeaderField::bandLower;
    // Hz above F0: where the upper frequency is sought from, the most the lower frequency may
    // lie above F0 and the least the upper one may (both ends in norm).
    double dUpperStart = 0.0;
    double dLowerLimit = 0.0;
    double dUpperLimit = 0.0;
    // The generator's level (V) the level edit shows at the first activation.
    const char* level = "";
    // The record button's text while the lower and while the upper frequency is tuned.
    const char* recordLower = "";
    const char* recordUpper = "";
};

class CSelectivityPage : public CPageProv {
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

    CSelectivityPage(CSelectivityRule rule, CHostConnection* host);

    // Cell 0 passes within the lower limit above F0, cell 1 from the upper limit above it.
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

    CSelectivityRule m_rule;
    CPointColours m_colours;
};
