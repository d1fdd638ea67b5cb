// Check 134's page: the insulation resistances of five groups of circuits, measured with a
// megohmmeter outside the test set and typed in MΩ; one below 10 MΩ shows red.
#pragma once

#include "TypedEntryPage.h"
#include "InsulationMarks.h"

class CPageProv41 : public CTypedEntryPage {
public:
    enum : int { IDD = 168 };

    CPageProv41() : CTypedEntryPage(IDD, "Проверка изоляции", 5, {CCheckPageIds::SecondLine()}), m_marks({10.0, "T"}) {}

    const CInsulationMarks& Marks() const { return m_marks; }

protected:
    void BuildTemplate() override;
    void OnActivate() override;

private:
    CInsulationMarks m_marks;
    bool m_bWatched = false;
};
