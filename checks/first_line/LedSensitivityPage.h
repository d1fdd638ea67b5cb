// A receiver's basic and coarse sensitivity: the HF generator feeds the receiver at its
// receiving frequency with a rising level; the basic sensitivity is the HF multimeter's reading
// once D1 has tripped and held (the trip search), the coarse one the reading at which the user
// answers that the panel's LED lit, the level rising a decibel a tick until then. The results
// are the two voltages, their ratio and its decibels. The user's setting of the receiver's
// sensitivity chooses the multimeter's range. A program passes its ids, dialog and texts as its
// rule.
#pragma once

#include "Contact.h"
#include "ContactIndicatorRule.h"
#include "FirstLinePage.h"
#include "PointColours.h"
#include "RangeByLevel.h"
#include "TripSearch.h"

#include <string>
#include <vector>

struct CLedSensitivityRule {
    CFirstLinePageRule page;
    plat::UINT nDialog = 0;
    plat::DialogTemplate dialog;
    const char* title = "";
    // The cell the user types the sensitivity setting into (V), and the multimeter's range by
    // it (the last bound: above the one before).
    int nSettingCell = 5;
    CRangeByLevel settingRanges{{0.2, 2.0, 20.0, 1e300}, {3, 4, 5}, 2};
    // The range the coarse search reads on.
    int nCoarseRange = 3;
    CContactIndicatorRule d1;
    // The generator's level shown, and the hidden group of the LED's question hidden at a stop.
    int nLevel = 0;
    std::vector<int> hiddenAtStop;
    // The hint with the string nHint + point for its "%s".
    unsigned nHint = 0;
    CTripSearchRule search;
    double dStartStep = 0.02;  // V
    double dCoarseFactor = 1.1220184543019633;  // a decibel a tick
    int nMissesAtCoarse = 5;  // readings without a value in a row before the level goes on
    // The HF multimeter's reading waits this share of a measurement time's milliseconds (s);
    // the basic sensitivity is read on a fitted range or on the range as it is; after a range
    // change the meter settles for that many measurement times (0: 2 s), at most that many
    // changes per reading (0: no limit), and the coarse search asks nothing on the next tick.
    double dReadWaitDivisor = 150.0;
    bool bFitRangeAtBasic = true;
    double dRangeSettleTimes = 0.0;
    int nRangeChangesPerReading = 0;
    bool bAskAfterRangeChange = true;
    // The range is fitted by the setting's table (a reading the meter's range does not hold
    // moves to the table's range for it) rather than by the meter's own auto-range steps.
    bool bFitBySettingRanges = false;
    // The level rises a decibel in the tick that took the basic sensitivity.
    bool bCoarseStepAtBasic = false;
    // The element of the set-up's measurement times the HF instruments work with.
    int nMeasureTime = 2;
    // D1 closed at the first tick (empty: the page stops without a word), the LED's question, the level out of its bounds (a format of
    // the two bounds, V).
    const char* closedAtStart = "";
    const char* ledQuestion = "";
    const char* outOfRange = "";
};

class CLedSensitivityPage : public CFirstLinePage {
public:
    CLedSensitivityPage(CLedSensitivityRule rule, CHostConnection* host);

    // The multimeter's range for a setting (V).
    int RangeOfSetting(double volts) const;

    double m_dLevel = 0.0;
    std::string m_strLevel;
    double m_dU1 = 0.0;
    uint32_t m_dwInputs = 0;
    contact::CContact m_contactD1;
    CTripSearch m_search;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    bool ValidateStart() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    void OnBackReset() override;
    void SetCurrentPoint(int point) override;

private:
    long Tizm();
    // The HF multimeter's reading, auto-ranged when `fitRange`; false when the tick ends here.
    bool Read(double& volts, bool fitRange = true);
    // One step of the range for the reading; true when the range moved (the tick ends).
    bool FitRange(double volts);
    // The table's range for a reading the meter's range does not hold; true when it moved.
    bool FitRangeBySetting(double volts, double settleSeconds);
    void SearchBasic(bool tripped);
    void SearchCoarse();
    void StoreCoarse(double volts);
    // The level a decibel up.
    void StepCoarse();
    // The level moved by the search: out of its bounds the run stops.
    void OutputLevel(bool outOfRange);
    void SendGeneratorOutput();

    const CLedSensitivityRule m_led;
    CPointColours m_colours;
    int m_nMisses = 0;
    int m_nRangeChanges = 0;
    bool m_bRangeChanged = false;
    bool m_bMeasureAgain = false;
};
