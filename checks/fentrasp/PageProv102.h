// Check 140's page (dialog 175, step 8): for each command the operator ticks, and the control
// frequency, the transmitter's output voltage and frequency on its 600 Ω load. The page prompts
// for the command input, energises it through relay output 0 from the command source, reads the
// LF multimeter (the first frequency reading of a command discarded, negative readings retried,
// a frequency more than 10 Hz off its nominal read again up to ten times) and records; the
// source and the relay are off after every command and at every exit.
#pragma once

#include "CommandSignalPage.h"

namespace fentrasp {

class CPageProv102 : public CCommandSignalPage {
public:
    enum : int { IDD = 175 };
    static constexpr int kCells = 30;

    explicit CPageProv102(CHostConnection* host);

    // The voltage cell (2i + 1) of the first ticked command i at or after the one of `index`;
    // kNone when none is ticked there.
    int NextSelected(int index) const override;

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    bool IsSelected(int index) const override { return IsTicked((index - 1) / 2); }
    int LastIndex() const override { return kCells; }
    void PromptTick() override;
    void MeasureTick() override;
    void ShowStep() override;

private:
    // The voltage taken (true) or the tick ended for another try.
    bool TakeVoltage();
    // The frequency taken (true) or the tick ended for another try.
    bool TakeFrequency(double nominal);
    // The next command after a recorded one, with the source's level stepped on.
    void NextCommand();
    void ShowReading(int id, double value, const char* format, double upper);

    double m_dVoltage = 0.0;
    double m_dFreqReading = 0.0;
    double m_dStep = 0.0;
    double m_dLowLimit = 0.0;
    double m_dHighLimit = 0.0;
    int m_nFreqRetry = 0;
    int m_nReadRetry = 0;
};

}  // namespace fentrasp
