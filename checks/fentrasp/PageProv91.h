// Check 139's page (dialog 224, step 7): for each command the operator ticks, the voltage at
// which the command's output relay picks up and the one at which it drops out again. The
// command source's level ramps up from its start until D1 follows the relay, then down from 1.2
// times that level until D1 returns; the LF multimeter's voltage at each confirmed change is the
// search's result. A level past the source's bounds asks whether to abort, retry or pass the
// search over.
#pragma once

#include "CommandSignalPage.h"
#include "LevelRamp.h"

namespace fentrasp {

class CPageProv91 : public CCommandSignalPage {
public:
    enum : int { IDD = 224 };
    static constexpr int kCells = 30;
    static constexpr int kPositions = 28;  // odd: a pick-up, even: a drop-out

    explicit CPageProv91(CHostConnection* host);

    // The pick-up position (2i + 1) of the first ticked command i at or after the one of
    // `position`; kNone when none.
    int NextSelected(int position) const override;
    double Level() const { return m_ramp.Level(); }

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    bool IsSelected(int position) const override { return IsTicked((position - 1) / 2); }
    int LastIndex() const override { return kPositions; }
    void PromptTick() override;
    void MeasureTick() override;
    void ShowStep() override;

private:
    bool IsPickup() const { return m_nIndex % 2 == 1; }
    // The ramp's start of the current search: pick-up from 1 V (50 V), drop-out from `from`.
    void StartSearch(double from);
    // The level sent and the source settled after a change of `change` volts.
    bool ApplySettled(double change);
    // The voltage at the change: false when the tick ends for another reading.
    bool TakeVoltage(double& volts);
    void Found();
    // Out of range: the level to 0 and the operator's choice.
    void OutOfRange();

    CLevelRamp m_ramp;
    double m_dStep = 0.0;
    int m_nNegative = 0;
    // D1's change confirmed, its voltage not yet read.
    bool m_bChangeFound = false;
};

}  // namespace fentrasp
