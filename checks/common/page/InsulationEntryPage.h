// An entry page of insulation resistances measured with an outside megohmmeter: its cells typed
// in MΩ, each shown white on red while below the program's least resistance (InsulationMarks.h),
// repainted at every keystroke from the first activation on.
#pragma once

#include "InsulationMarks.h"
#include "TypedEntryPage.h"

class CInsulationEntryPage : public CTypedEntryPage {
public:
    CInsulationEntryPage(plat::UINT templateId, const char* title, int nCells, CTypedEntryRule rule,
                         CInsulationRule insulation)
        : CTypedEntryPage(templateId, title, nCells, std::move(rule)), m_marks(std::move(insulation))
    {
    }

    const CInsulationMarks& Marks() const { return m_marks; }

protected:
    void OnActivate() override;

private:
    CInsulationMarks m_marks;
    bool m_bWatched = false;
};
