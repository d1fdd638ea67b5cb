// "Лист 2" of the ROR-O programs' protocol header: the cabinet, the device, the transmitter's
// band and the voltages (header cells 7-15). Leaving a band edge stores it at once, so "Лист 3"
// offers the new edges. A program names its device and its phase field, and the values that
// replace a fresh protocol's placeholders at every activation.
#pragma once

#include "EntryEdits.h"
#include "TypedEntryPage.h"

#include <vector>

struct CBandSheetRule {
    // A cell still holding its placeholder and the value it then takes.
    struct UsualValue {
        int nCell;
        const char* placeholder;
        const char* value;
    };

    const char* cabinet;  // the cabinet's number
    const char* device;   // the device's number
    const char* phase;    // the phase the device works on
    bool bPhaseDigitsOnly;
    std::vector<UsualValue> usualValues;
    CEntryEdits edits = CEntryEdits::MovingOn();
};

class CBandSheetPage : public CTypedEntryPage {
public:
    enum : int { IDD = 164, IDC_LOWER_EDGE = 1003, IDC_UPPER_EDGE = 1004 };
    explicit CBandSheetPage(CBandSheetRule rule);

protected:
    void BuildTemplate() override;
    void OnActivate() override;

private:
    const CBandSheetRule m_rule;
};
