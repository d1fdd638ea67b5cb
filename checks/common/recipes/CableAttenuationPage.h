// The HF cable and coupling filter attenuation: the transceiver's own transmitter sends, the HF
// multimeter reads its output current and voltage, and the user types the voltage Uн measured
// across the load Rн at the far end; the transmitter's power, the load's power and the
// attenuation are worked out first for the cable without the coupling filter, then, after the
// user has rebuilt the circuit, with it.
#pragma once

#include "HfChannelPage.h"

struct CCableAttenuationRule {
    CCheckPageIds ids;
    unsigned nWithoutFilterPrompt = 0;
    unsigned nWithFilterPrompt = 0;
    int nStartRangeU = 4;
};

class CCableAttenuationPage : public CHfChannelPage {
public:
    enum : int {
        kGroupCells = 7,  // Iпрд, Uпрд, Pвых.прд, Pн, Ак, Uн, Rн, without the filter, then with it
    };

    CCableAttenuationPage(plat::UINT templateId, const CCableAttenuationRule& rule, CHostConnection* host);

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    bool RunStage(int stage) override;

private:
    static void AddGroup(std::vector<plat::DialogItem>& items, int x, const char* title, int firstId);
    // The cells of the group from the readings and the typed Uн and Rн; the next stage follows.
    void WriteGroup(int group);

    CCableAttenuationRule m_cable;
};
