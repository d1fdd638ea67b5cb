// Check 140's page (dialog 175, step 8): for each command the operator ticks, and the control
// frequency, the transmitter's output voltage and frequency on its 600 Ω load. The page prompts
// for the command input, energises it through relay output 0 from the command source, reads the
// LF multimeter (the first frequency reading of a command discarded, negative readings retried,
// a frequency more than 10 Hz off its nominal read again up to ten times) and records; the
// source and the relay are off after every command and at every exit.
#pragma once

#include "CheckPage.h"
#include "CommandSource.h"
#include "Contact.h"
#include "ResultPainter.h"

namespace fentrasp {

class CPageProv102 : public CCheckPage {
public:
    enum : int { IDD = 175 };
    static constexpr int kCells = 30;
    static constexpr int kIdle = 0;
    static constexpr int kNone = 99;  // no further ticked command

    explicit CPageProv102(CHostConnection* host);

    // The voltage cell (2i + 1) of the first ticked command i at or after the one of `index`;
    // kNone when none is ticked there.
    int NextSelected(int index) const;
    int Index() const { return m_nIndex; }
    const CCommandSource& Source() const { return m_source; }

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void OnCommandsChanged();
    bool IsSelected(int index) const;
    void PromptTick();
    void MeasureTick();
    // The voltage taken (true) or the tick ended for another try.
    bool TakeVoltage();
    // The frequency taken (true) or the tick ended for another try.
    bool TakeFrequency(double nominal);
    // The next command after a recorded one, with the source's level stepped on.
    void NextCommand();
    void Apply() { m_source.Apply(*this, *this, m_dOutLevel, m_dGenFreq); }
    void ShowStep();
    void EnableBoxes(bool enable);
    void ShowReading(int id, double value, const char* format, double upper);
    void StopPage() { OnStartStop(); }
    double MeterMs() { return MeterTimeMs(1); }

    CCommandSource m_source;
    contact::CContact m_contact;
    CResultPainter m_painter;
    int m_nIndex = kIdle;
    bool m_bPrompt = false;
    double m_dVoltage = 0.0;
    double m_dFreqReading = 0.0;
    double m_dOutLevel = 0.0;
    double m_dGenFreq = 50.0;
    double m_dStep = 0.0;
    double m_dLowLimit = 0.0;
    double m_dHighLimit = 0.0;
    int m_nFreqRetry = 0;
    int m_nReadRetry = 0;
};

}  // namespace fentrasp
