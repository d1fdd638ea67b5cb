// "Лист 3" of the protocol header: the channel's set-up (header cells 16-30). The carrier is
// one of the band edges typed on "Лист 2"; the control signal's offset, its sign and the
// frequencies derived from them follow the carrier and the counterpart, and are kept in the
// hidden cells 11-14 with the protocol.
#pragma once

#include "ChannelRefresh.h"
#include "TypedEntryPage.h"
#include "TeskComboBox.h"

namespace quilbrex {

class CPageProv23 : public CTypedEntryPage {
public:
    enum : int {
        IDD = 228,
        IDC_CARRIER = 1000,
        IDC_CONTROL = 1001,
        IDC_COMMAND_COUNT = 1002,
        IDC_TELEMECH = 1009,
        IDC_COUNTERPART = 1010,
        IDC_SIGN = 1013,
    };
    enum : int { kCarrier = 0, kControl = 1, kCommandCount = 2, kTelemech = 9, kCounterpart = 10,
                 kControlKhz = 11, kCarrierKhz = 12, kSign = 13, kCounterpartIndex = 14 };
    // The header sheet's page list: "Лист 2" and "Лист 3".
    enum : int { kSheet2 = 1, kSheet3 = 2 };

    CPageProv23();

    // Before OK takes the cells back, a channel derived once is derived again from the band as
    // it stands, so that the protocol keeps what the page shows, also for a band typed anew
    // after the page was left or without opening it; one never derived keeps its cells.
    void CellsTakenBack() override;

    controls::CTeskComboBox* m_cbCarrier = nullptr;
    controls::CTeskComboBox* m_cbControl = nullptr;
    controls::CTeskComboBox* m_cbTelemech = nullptr;
    controls::CTeskComboBox* m_cbCounterpart = nullptr;

protected:
    void BuildTemplate() override;
    void OnActivate() override;

private:
    CChannelRefresh m_channel;
};

}  // namespace quilbrex
