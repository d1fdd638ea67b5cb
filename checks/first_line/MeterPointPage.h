// The point page that reads one multimeter's voltage at each point and records it: the user
// moves the probe from socket to socket (or changes the supply) and presses "Записать". The
// meter is switched on at Start and keeps its voltage range, unless the rule gives a range for
// each point, sent whenever "Назад" or "Дальше" lands on it. A reading is shown in the rule's
// unit (millivolts: scaled by 1000, a negative one as it came); a reading below the rule's
// warning level leaves the shown value and raises the warning labels, white on red. The rule
// may add a remarks edit typed only while no point is current, edits for an outside
// instrument's reading of each point, writable at their point, with the instrument's name
// typed only while the page is stopped, and the cells written "не изм." at every Start.
#pragma once

#include "PointPage.h"

#include <limits>
#include <vector>

struct CMeterPointRule {
    plat::UINT nDialog = 0;
    int nCells = 1;
    // The family's ids with the page's hint box and reading label.
    CCheckPageIds ids;
    CPointPageRule points;
    CMeterSetup meter;
    // The voltage range of point n at n - 1 (none: the range of the meter's set-up throughout).
    std::vector<int> pointRanges;
    // The shown and recorded value per volt read.
    double dScale = 1.0;
    // The labels shown while the reading is below dWarningBelow (the meter's inputs reversed).
    std::vector<int> warnings;
    double dWarningBelow = -std::numeric_limits<double>::infinity();
    // The remarks edit (0: none).
    int nRemarks = 0;
    // The outside instrument's edit of point n at n - 1, and its name's edit (0: none).
    std::vector<int> outsideEdits;
    int nInstrumentName = 0;
    // Cells 0 .. nNotMeasuredAtStart - 1 read "не изм." after Start.
    int nNotMeasuredAtStart = 0;
};

class CMeterPointPage : public CPointPage {
public:
    CMeterPointPage(CMeterPointRule rule, CHostConnection* host);

protected:
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnRead() override;
    void OnPointChanged() override;
    void SetCurrentPoint(int point) override;

private:
    const CMeterPointRule m_meterRule;
};
