// "Лист 1" of the ROR-O programs' protocol header: the enterprise, object, connection, protocol file, date,
// protocol number and kind of maintenance (header cells 0-6).
#pragma once

#include "EntryEdits.h"
#include "TypedEntryPage.h"

namespace second_line {

class CPageProv21 : public CTypedEntryPage {
public:
    enum : int { IDD = 163 };
    explicit CPageProv21(CEntryEdits edits = CEntryEdits::MovingOn());

protected:
    void BuildTemplate() override;

private:
    const CEntryEdits m_edits;
};

}  // namespace second_line
