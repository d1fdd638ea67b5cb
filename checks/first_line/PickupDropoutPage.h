// A block's pickup and drop-out voltages: the DC source's level rises until D1 changes (pass
// 1), then falls from a multiple of that level until D1 changes back (pass 2), at once or after
// the source rested at 0 V; the LF multimeter's reading at each confirmed change is the pass's
// result, in cells 0 and 1. The program's rule gives the dialog, its ids, the ramp's steps, the
// waits and the looks.
#pragma once

#include "ContactIndicatorRule.h"
#include "FirstLinePage.h"
#include "LevelRamp.h"
#include "PointColours.h"
#include "platform/dialogtemplate.h"

#include <cstdint>
#include <optional>
#include <string>

struct CPickupDropoutRule {
    plat::UINT nDialog = 0;
    const char* title = "";
    plat::DialogTemplate dialog;
    // The skeleton's part: ids, timer, instruments.
    CFirstLinePageRule page;
    CLevelRamp::Steps ramp{1.0, 0.1, 4};
    // Pass 2 starts from this times the pickup level, on its own steps (none: pass 1's).
    double dReturnStart = 1.5;
    // The pickup level is sent once more, with a step's wait, before pass 2 starts.
    bool bResendPickupLevel = false;
    std::optional<CLevelRamp::Steps> returnRamp;
    // The LF multimeter's measurement time (the set-up's index) and its voltage range.
    int nMeter = 1;
    int nRange = 3;
    double dStepWait = 0.5;    // s after a level step
    double dStepWaitTimes = 0.0;  // and this many measurement times of the waits' meter
    // The meter whose measurement time the waits count in (-1: the LF multimeter's, nMeter).
    int nWaitMeter = -1;
    // Pass 2 starts once the source has rested at 0 V this many of those measurement times
    // (none: right after pass 1).
    std::optional<double> returnRestTimes;
    double dReadWaitTimes = 5.0;  // the measurement times for the voltage's reading
    double dInputsWait = 0.5;  // s for the inputs' reading
    // The label of the source's level.
    int nLevel = 0;
    // The picture static and its first bitmap (+ the instrument's model), or the newer
    // model's own bitmap when not 0.
    int nPicture = 0;
    unsigned nFirstBitmap = 0;
    unsigned nNewerBitmap = 0;
    CContactIndicatorRule d1;
    // The hint's string, "%s" replaced by string nHintText + pass.
    unsigned nHintText = 0;
};

class CPickupDropoutPage : public CFirstLinePage {
public:
    CPickupDropoutPage(CPickupDropoutRule rule, CHostConnection* host);

    std::string m_strLevel;
    uint32_t m_dwInputs = 0;
    contact::CContact m_contactD1;
    CLevelRamp m_ramp;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    // The pass's voltage into its cell; the next pass becomes the current point.
    void Record(int point, double volts) override;
    void SetCurrentPoint(int point) override;

private:
    long LfCode() const;
    // The waits' measurement time, s.
    double WaitMeterSeconds() const;
    // From pass 1's level to pass 2's start; false when a stop came meanwhile.
    bool StartReturnPass();
    // The LF multimeter's reading and the inputs; false when a stop came meanwhile.
    bool Read();
    void StepLevel();
    // The level the ramp holds output, with its wait; false when a stop came meanwhile.
    bool OutputLevel();

    const CPickupDropoutRule m_pickup;
    CPointColours m_colours;
};
