// The HF cable input impedance: the user starts the transceiver's transmitter into the HF
// cable; the HF multimeter reads its output current and voltage, and one result gives the
// output power in watts and dBm and the cable's input impedance Zк, each judged against its
// norm. The page then stops by itself.
#pragma once

#include "HfChannelPage.h"

#include <string>

struct CCableImpedanceRule {
    CCheckPageIds ids;
    unsigned nStartPrompt = 0;
    int nStartRangeU = 4;
    // The power at least dHighBandPower above dLowBandTop Hz, else dLowBandPower (W).
    double dLowBandTop = 0.0;
    double dHighBandPower = 0.0;
    double dLowBandPower = 0.0;
    // Zк within these (Ω), both ends in tolerance.
    double dLowestImpedance = 0.0;
    double dHighestImpedance = 0.0;

    std::string PowerVerdict(double watts, double hertz) const;
    std::string ImpedanceVerdict(double ohms) const;
};

class CCableImpedancePage : public CHfChannelPage {
public:
    CCableImpedancePage(plat::UINT templateId, const CCableImpedanceRule& rule, CHostConnection* host);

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

    CCableImpedanceRule m_cable;
    int m_bUseReading = 0;  // the next tick only lets the meter settle
};
