// A second-line page that gives one result per start: the start waits two measurement times of
// the HF multimeter, and every tick waits 0.5 s first; the first tick after the start is idle
// and from then on every second tick measures. The page stops by itself after a result, or
// after ten measurements in a row without a valid reading. A page fills in its measurement.
#pragma once

#include "PageProv.h"

class COneShotPage : public CPageProv {
public:
    // What a measuring tick came to.
    enum class Outcome {
        stopped,  // the run was stopped during a wait: nothing more is touched
        invalid,  // the meter had no valid reading
        retry,    // a later measuring tick reads again (a range was changed)
        result,   // the page has its result
    };
    static constexpr int kInvalidLimit = 10;
    static constexpr double kTickWait = 0.5;  // s

    COneShotPage(plat::UINT templateId, int nCells, const CPageProvRule& rule, int capacity, CHostConnection* host);

protected:
    // The measurement of a measuring tick (m_bBusy is set).
    virtual Outcome MeasureTick() = 0;

    void OnTick() final;
    void AfterStartWait() override;
    void OnStopRun() override;
    void PrepareRun() override;

private:
    void EndOfTick(Outcome outcome);

    bool m_bSkip = false;
    int m_nInvalid = 0;
};
