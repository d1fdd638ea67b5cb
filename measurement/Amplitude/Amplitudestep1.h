// The instrument-pair step (template 1000): four lines, each a pair of the framework's table.
// A pair without a line (one a loaded file brought) opens the step on line 0.
#pragma once

#include "StepDialog.h"

namespace lumbrecht {

// The pair of a line of the list, and the line of a pair (0 for a pair without one).
int PairOfLine(int line);
int LineOfPair(int pair);

class CAmplitudestep1 : public measurement::CStepDialog {
public:
    explicit CAmplitudestep1(QWidget* parent);

    int m_nLine = 0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
};

}  // namespace lumbrecht
