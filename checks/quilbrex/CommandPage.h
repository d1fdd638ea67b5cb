// The page of commands 8p + 1 to 8p + 8. Its rows follow "Лист 3": a command beyond the
// counterpart's number is blanked and disabled, and so is the second frequency of a
// single-frequency counterpart; the defaults depend on the counterpart.
#pragma once

#include "CommandRowsPage.h"

namespace quilbrex {

class CCommandPage : public CCommandRowsPage {
public:
    CCommandPage(plat::UINT templateId, const char* caption, int group);

    void OnDefaults() override;
    // Before OK takes the cells back, the rows follow "Лист 3" as it stands, once its channel
    // was derived: a counterpart changed there after this page was shown, or without showing
    // it, leaves no command the page would blank at its next showing.
    void CellsTakenBack() override;

protected:
    void OnActivate() override;

private:
    // The counterpart's index of "Лист 3".
    int Counterpart() const;
    void BlankAll();

    int m_nGroup;
};

}  // namespace quilbrex
