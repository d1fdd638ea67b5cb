// Check 134's page: the insulation resistances of three schemes, measured with a 1000 V
// megohmmeter and typed in MΩ; one below 20 MΩ shows white on red.
#pragma once

#include "InsulationMarks.h"
#include "TypedEntryPage.h"

namespace wistrop {

class CPageProv41 : public CTypedEntryPage {
public:
    enum : int { IDD = 168 };
    CPageProv41();

    const CInsulationMarks& Marks() const { return m_marks; }

protected:
    void OnFirstActivation() override;

private:
    CInsulationMarks m_marks;
};

}  // namespace wistrop
