// An entry page of insulation resistances measured with an outside megohmmeter: its cells typed
// in MΩ, each shown white on red while below the program's least resistance (InsulationMarks.h),
// repainted at every keystroke from the first activation on; a warning of the dialog may be
// shown in red text.
#pragma once

#include "InsulationMarks.h"
#include "TypedEntryPage.h"

class CInsulationEntryPage : public CTypedEntryPage {
public:
    CInsulationEntryPage(plat::UINT templateId, const char* title, int nCells, CTypedEntryRule rule,
                         CInsulationRule insulation, int redWarning = 0)
        : CTypedEntryPage(templateId, title, nCells, std::move(rule)), m_marks(std::move(insulation)),
          m_nRedWarning(redWarning)
    {
    }

protected:
    void OnFirstActivation() override;

private:
    CInsulationMarks m_marks;
    int m_nRedWarning;  // the warning's static (0: none)
};
