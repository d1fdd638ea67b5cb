// The insulation check's page of the ROR-O programs: the insulation resistances of the groups of
// circuits a program names, measured with a megohmmeter outside the test set and typed in MΩ;
// one below 10 MΩ shows red. The conditions and the norm below the table are the same for all.
#pragma once

#include "InsulationEntryPage.h"

#include <vector>

// A group of circuits and the jumpers that join its contacts (a long list on two lines).
struct CInsulationRow {
    const char* group;
    const char* jumpers;
    const char* jumpers2 = nullptr;
};

class CInsulationPage : public CInsulationEntryPage {
public:
    enum : int { IDD = 168 };

    explicit CInsulationPage(std::vector<CInsulationRow> rows)
        : CInsulationEntryPage(IDD, "Проверка изоляции", int(rows.size()), {CCheckPageIds::SecondLine()}, {10.0, "T"}),
          m_rows(std::move(rows))
    {
    }

protected:
    void BuildTemplate() override;

private:
    const std::vector<CInsulationRow> m_rows;
};
