// The first step of the measurement wizards (one list, template 1000 or the wizard's own): what
// the run measures with, a pair of instruments or the set's role in a channel. Each wizard gives
// its caption, its label and its lines; each line stands for a value of the settings' pair, and
// a line may be listed only on the newer instrument model (the older one lacks the LF generator
// with the selective voltmeter). A value without a line opens the step on its first line.
#pragma once

#include "StepDialog.h"

#include <vector>

namespace measurement {

struct PairLine {
    const char* text;
    int pair;                     // the value of CMeasureSettings::m_nPair the line stands for
    bool newerModelOnly = false;  // listed only while tagSetup.m_bNewHF25 is set
};

struct PairList {
    const char* caption;
    const char* captionEn;
    const char* label;
    const char* labelEn;
    std::vector<PairLine> lines;

    // The lines the model lists, in order.
    std::vector<PairLine> Listed(bool newerModel) const;
    // The value of a listed line (the first line's for another), and the listed line of a value
    // (0 for a value without one).
    int PairOfLine(int line, bool newerModel) const;
    int LineOfPair(int pair, bool newerModel) const;
};

// The ten instrument pairs of the framework's table, as the R, |Z| and frequency response
// wizards list them.
PairList InstrumentPairList();

class CPairStep : public CStepDialog {
public:
    // `newerModel`: tagSetup.m_bNewHF25 of the instrument, for a list with lines of the newer
    // model only.
    CPairStep(plat::UINT templateId, QWidget* parent, plat::UINT helpContext, PairList list, bool newerModel = true);

    int m_bNewModel;
    int m_nPair = 0;  // the value of the chosen line

    void GiveMembers(const CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(CMeasureSettings& settings, int& mode) const override;

    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;

private:
    const PairList m_list;
};

}  // namespace measurement
