// The pages that drive the transmitter through its command inputs, one ticked command at a
// time: the command boxes (which enable "Старт"), the erase box, the command source with its
// words, the warning of the voltage on the inputs shown while running, relay output 0's
// indicator, and the stop that switches the source and the relay off. A page gives its command
// count, its source wording and its own prompt and measuring ticks.
#pragma once

#include "CheckPage.h"
#include "CommandSource.h"
#include "Contact.h"
#include "ResultPainter.h"

namespace fentrasp {

struct CCommandPageRule {
    int nCommands = 15;  // boxes from kFirstCommandBox
    CCommandSource::Wording wording;
};

class CCommandSignalPage : public CCheckPage {
public:
    static constexpr int kIdle = 0;
    static constexpr int kNone = 99;  // no further ticked command

    CCommandSignalPage(plat::UINT templateId, int nCells, CCommandPageRule command, CCheckPageRule page,
                       CHostConnection* host);

    int Index() const { return m_nIndex; }
    const CCommandSource& Source() const { return m_source; }

protected:
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void AfterStartWait() override { m_bPrompt = true; }
    void OnStopRun() override;
    void OnTick() override;

    // The first ticked index at or after `index` (the page's own numbering), kNone for none.
    virtual int NextSelected(int index) const = 0;
    virtual bool IsSelected(int index) const = 0;
    virtual int LastIndex() const = 0;
    virtual void PromptTick() = 0;
    virtual void MeasureTick() = 0;
    // The caption and the cells' colours of the current command.
    virtual void ShowStep() = 0;
    // Whether command `command` (from 0) is ticked.
    bool IsTicked(int command) const;
    void Apply() { m_source.Apply(*this, *this, m_dOutLevel, m_dGenFreq); }
    // The source on at 0 V, the warning shown, the boxes disabled.
    void SwitchOnSource(int measureTimeCode);
    void StopPage() { OnStartStop(); }
    // The wait of the command source's settling: the generator's `generatorTimes` measurement
    // times of the LF multimeter, or the DC source's 11.25 s.
    double SettleSeconds(double generatorTimes);
    double MeterMs() { return MeterTimeMs(1); }

    CCommandSource m_source;
    contact::CContact m_contact;
    CResultPainter m_painter;
    int m_nIndex = kIdle;
    bool m_bPrompt = false;
    double m_dOutLevel = 0.0;
    double m_dGenFreq = 50.0;

private:
    void OnCommandsChanged();
    void EnableBoxes(bool enable);

    CCommandPageRule m_command;
};

}  // namespace fentrasp
