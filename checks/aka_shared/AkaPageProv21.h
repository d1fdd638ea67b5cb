// "Лист 1" of the АКА protocol header: the equipment version (the number of commands) chosen in
// a list the user cannot change, the band's edges and the customer, line and substation. A fresh
// cell's placeholder shows the full version; any other text selects the first item it begins.
#pragma once

#include "TypedEntryPage.h"

#include <string>
#include <vector>

namespace aka {

struct CVersionSheetRule {
    plat::DialogTemplate dialog;
    int nCells = 11;
    int nVersionList = 1000;
    // The band's edges take so many characters typed; a longer stored value is still shown.
    std::vector<int> bandEdits = {1001, 1002};
    int nBandChars = 4;
    std::string placeholder = "T1";
    std::string placeholderItem = "32";
};

// The receivers' "Лист 1".
CVersionSheetRule ReceiverVersionSheet();

class CPageProv21 : public CTypedEntryPage {
public:
    enum : int { IDD = 163 };

    explicit CPageProv21(CVersionSheetRule rule = ReceiverVersionSheet());

protected:
    void OnFirstActivation() override;

private:
    void SelectVersion();

    CVersionSheetRule m_rule;
};

}  // namespace aka
