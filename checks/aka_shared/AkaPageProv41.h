// Check 134's page of the АКА programs: the insulation resistances of four groups of circuits,
// measured with a 1000 V megohmmeter and typed in MΩ; a judged field below 20 MΩ shows red at
// every keystroke. A program passes its dialog and the fields it judges.
#pragma once

#include "InsulationMarks.h"
#include "TypedEntryPage.h"

#include <vector>

namespace aka {

struct CAkaInsulationRule {
    plat::DialogTemplate dialog;
    std::vector<int> judgedCells;
};

// One row of the table: the group of circuits and its terminals.
struct CInsulationPlace {
    const char* place;
    const char* terminals;
};
// The table of four places, every row with the same three jumpers.
CAkaInsulationRule InsulationOfPlaces(const std::vector<CInsulationPlace>& places, std::vector<int> judgedCells);

// The receivers' circuits with the fields judged (by default the first three, the signalling
// field not).
CAkaInsulationRule ReceiverInsulation(std::vector<int> judgedCells = {0, 1, 2});

class CPageProv41 : public CTypedEntryPage {
public:
    enum : int { IDD = 168 };
    enum : int { kCells = 4 };

    explicit CPageProv41(CAkaInsulationRule rule = ReceiverInsulation());

protected:
    void OnActivate() override;

private:
    std::vector<int> m_judgedCells;
    CInsulationMarks m_marks;
    bool m_bWatched = false;
};

}  // namespace aka
