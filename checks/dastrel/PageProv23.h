// The entry page of the header's third sheet: the nominal DC supply, the panel, the shared use of
// the channel, the serial number and year, the number at the automatic check, and whether the
// output КОМП is there (a choice of two, its cell "1" or "0") (dialog 165).
#pragma once

#include "EntryDialogs.h"

namespace dastrel {

class CPageProv23 : public CTypedEntryPage {
public:
    enum : int { IDD = 165 };

    // Cell 7, the output КОМП, is the radio pair from 123 on: "отсутствуют" while the cell reads "1".
    CPageProv23()
        : CTypedEntryPage(IDD, "Лист 3", 8,
                          {CCheckPageIds::Dastrel(), EntryDialog23(), {{7, 123, CChoiceCell::Shown::radioPair}}})
    {
    }
};

}  // namespace dastrel
