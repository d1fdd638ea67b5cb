// Check 133's page of the ROR-O programs: what the engineer finds at the outer and the inner
// inspection, typed as text.
#pragma once

#include "TypedEntryPage.h"

class CPageProv31 : public CTypedEntryPage {
public:
    enum : int { IDD = 166 };

    CPageProv31() : CTypedEntryPage(IDD, "Осмотр", 4, {CCheckPageIds::SecondLine()}) {}

protected:
    void BuildTemplate() override;
};
