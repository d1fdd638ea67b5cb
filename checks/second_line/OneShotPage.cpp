// COneShotPage: the idle and measuring ticks and the run's end.
#include "OneShotPage.h"

namespace {

// The HF multimeter's measurement time in the set-up's list.
constexpr double kStartWaitTimes = 2.0;

}  // namespace

COneShotPage::COneShotPage(plat::UINT templateId, int nCells, const CPageProvRule& rule, int capacity,
                           CHostConnection* host)
    : CPageProv(templateId, nCells, rule, capacity, host)
{
    // SecondLinePageRule leaves dStartWaitTimes at 0, so the wait is set here, after the base has
    // been given its rule.
    m_rule.dStartWaitTimes = kStartWaitTimes;
    m_rule.nStartWaitMeter = kHfMeter;
}

void COneShotPage::PrepareRun() { m_nInvalid = 0; }

void COneShotPage::AfterStartWait() { m_bSkip = true; }

void COneShotPage::OnStopRun() { m_bSkip = false; }

void COneShotPage::OnTick()
{
    if (!WaitStillBusy(kTickWait))
        return;
    UpdateDataGuarded(plat::FALSE);
    if (m_bSkip) {
        m_bSkip = false;
        m_bBusy = 0;
        return;
    }
    // Set before measuring: a stop during MeasureTick can then clear the flag through OnStopRun
    // without it being set again afterwards.
    m_bSkip = true;
    EndOfTick(MeasureTick());
}

void COneShotPage::EndOfTick(Outcome outcome)
{
    switch (outcome) {
    case Outcome::stopped:
        return;
    case Outcome::invalid:
        m_bBusy = 0;
        // Only an unbroken series counts. A retry sets the count back to 0, so nine invalid
        // readings, a retry and nine more keep the run going, while the tenth in a row ends it.
        if (++m_nInvalid >= kInvalidLimit) {
            m_nInvalid = 0;
            OnStartStop();
        }
        return;
    case Outcome::retry:
        m_nInvalid = 0;
        m_bBusy = 0;
        return;
    case Outcome::result:
        m_bBusy = 0;
        OnStartStop();
        UpdateDataGuarded(plat::FALSE);
        return;
    }
}
