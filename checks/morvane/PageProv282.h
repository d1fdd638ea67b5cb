// The HF cable input impedance check (check 162, dialog 287): the user starts the transceiver's
// transmitter into the HF cable; the HF multimeter reads its output current and voltage, and
// one result gives the output power in watts and dBm and the cable's input impedance Zк, each
// judged against its norm. The page then stops by itself.
#pragma once

#include "ChannelPowerPage.h"

namespace morvane {

class CPageProv282 : public CChannelPowerPage {
public:
    enum : int {
        IDD = 287,
        IDS_START_TRANSMITTER = 32881,
    };

    explicit CPageProv282(CHostConnection* host);

    // The norms: at least 20 W above 400 kHz, else 30 W; Zк 50 to 100 Ω.
    static std::string PowerVerdict(double watts, double hertz);
    static std::string ImpedanceVerdict(double ohms);

protected:
    void BuildTemplate() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnTick() override;

private:
    // The current, then the voltage, each with its range step; false when they ended the tick.
    bool TakeRangedReadings();
    void WriteResult();

    int m_bUseReading = 0;  // the next tick only lets the meter settle
};

}  // namespace morvane
