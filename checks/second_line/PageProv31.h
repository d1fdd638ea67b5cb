// Check 133's page of the ROR-O programs: what the engineer finds at the outer and the inner
// inspection, typed as text.
#pragma once

#include "EntryEdits.h"
#include "TypedEntryPage.h"

namespace second_line {

class CPageProv31 : public CTypedEntryPage {
public:
    enum : int { IDD = 166 };

    explicit CPageProv31(CEntryEdits edits = CEntryEdits::MovingOn())
        : CTypedEntryPage(IDD, "Осмотр", 4, {CCheckPageIds::SecondLine()}), m_edits(edits)
    {
    }

protected:
    void BuildTemplate() override;

private:
    const CEntryEdits m_edits;
};

}  // namespace second_line
