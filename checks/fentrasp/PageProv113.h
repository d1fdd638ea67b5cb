// Check 141's page (dialog 216, step 10): for each command the operator ticks, how long the
// transmitter sends it. The page prompts for the command's УПР relay, arms the stop-watch (its
// start when the relay's contact closes, its stop when it opens again) and energises the command
// input through relay output 0; a command whose result does not come within 5 s reads "----".
#pragma once

#include "CommandSignalPage.h"
#include "StopwatchArming.h"

namespace fentrasp {

class CPageProv113 : public CCommandSignalPage {
public:
    enum : int { IDD = 216 };
    static constexpr int kCells = 15;
    static constexpr int kCommands = 14;

    explicit CPageProv113(CHostConnection* host);

    // The first ticked command k (from 1) at or after `index`; kNone when none.
    int NextSelected(int index) const override;

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    bool IsSelected(int index) const override { return IsTicked(index - 1); }
    int LastIndex() const override { return kCommands; }
    void PromptTick() override;
    void MeasureTick() override;
    void ShowStep() override;

private:
    // The stop-watch's result of the current command, or "----"; then the next command.
    void RecordDuration(const std::string& text);

    CStopwatchArming m_arming;
};

}  // namespace fentrasp
