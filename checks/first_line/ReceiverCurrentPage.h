// A receiver's current while the user adjusts it: the LF multimeter's ammeter is read on every
// tick and shown in milliamperes once it reads more than a trace; "Записать" stores the last
// such reading into the page's one cell, which Start writes "не изм.". The norm is text on the page,
// never compared.
#pragma once

#include "FirstLinePage.h"
#include "platform/dialogtemplate.h"

struct CReceiverCurrentRule {
    plat::UINT nDialog = 0;
    const char* title = "";
    plat::DialogTemplate dialog;
    // The skeleton's part: ids, timer, the start's wait, the meter switched off.
    CFirstLinePageRule page;
    // The LF multimeter's measurement time (the set-up's element) and its current range.
    int nMeter = 1;
    int nRangeI = 1;
    // A reading at or below this (A) is no current.
    double dLeastCurrent = 1e-8;
};

class CReceiverCurrentPage : public CFirstLinePage {
public:
    CReceiverCurrentPage(CReceiverCurrentRule rule, CHostConnection* host);

    double m_dCurrent = 0.0;  // A

protected:
    void BuildTemplate() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    void Record(int point, double value) override;

private:
    long MeterCode();

    const CReceiverCurrentRule m_current;
};
