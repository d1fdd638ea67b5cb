// The HF cable and coupling filter attenuation check (check 161, dialog 182): the transceiver's
// own transmitter sends, the HF multimeter reads its output current and voltage, and the user
// types the voltage Uн measured across the load Rн at the far end; the transmitter's power, the
// load's power and the attenuation are worked out first for the cable without the coupling
// filter, then, after the user has rebuilt the circuit, with it.
#pragma once

#include "ChannelPowerPage.h"

namespace morvane {

class CPageProv272 : public CChannelPowerPage {
public:
    enum : int {
        IDD = 182,
        IDS_WITHOUT_FILTER = 32877,
        IDS_WITH_FILTER = 32878,
        kGroupCells = 7,  // Iпрд, Uпрд, Pвых.прд, Pн, Ак, Uн, Rн, without the filter, then with it
    };

    explicit CPageProv272(CHostConnection* host);

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    bool RunStage(int stage) override;

private:
    static void AddGroup(std::vector<plat::DialogItem>& items, int x, const char* title, int firstId);
    // The cells of the group from the readings and the typed Uн and Rн; the next stage follows.
    void WriteGroup(int group);
};

}  // namespace morvane
