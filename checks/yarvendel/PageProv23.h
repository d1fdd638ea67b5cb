// "Лист 3" of the protocol header: the transmitter's carrier, its control signal, the levels and
// times of its signals, the line and the equipment it is paired with (header cells 16-28). The
// carrier is one of the band edges typed on "Лист 2"; the offset's sign, the control signal's
// frequency and the equipment's index follow the carrier and the equipment and are kept with
// the protocol.
#pragma once

#include "ChannelRefresh.h"
#include "TeskComboBox.h"
#include "TypedEntryPage.h"

namespace yarvendel {

class CPageProv23 : public CTypedEntryPage {
public:
    enum : int {
        IDD = 228,
        IDC_CARRIER = 1000,
        IDC_CONTROL = 1001,
        IDC_SIGN = 1002,
        IDC_TELEMECH = 1009,
        IDC_EQUIPMENT = 1010,
    };
    enum : int { kCarrier = 0, kControl = 1, kSign = 2, kTelemech = 9, kEquipment = 10, kControlKhz = 11,
                 kEquipmentIndex = 12 };
    // The header sheet's page list: "Лист 2".
    enum : int { kSheet2 = 1 };

    CPageProv23();

    // Before OK takes the cells back, a channel derived once is derived again from the band as
    // it stands, so that the protocol keeps what the page shows, also for a band typed anew
    // after the page was left or without opening it; one never derived keeps its cells.
    void CellsTakenBack() override;

    // Refreshes the channel from the cells and the band of "Лист 2".
    void UpdateCarrier();

    controls::CTeskComboBox* m_cbCarrier = nullptr;
    controls::CTeskComboBox* m_cbControl = nullptr;
    controls::CTeskComboBox* m_cbTelemech = nullptr;
    controls::CTeskComboBox* m_cbEquipment = nullptr;

protected:
    void BuildTemplate() override;
    void OnActivate() override;

private:
    CChannelRefresh m_channel;
};

}  // namespace yarvendel
