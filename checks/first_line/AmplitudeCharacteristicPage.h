// The amplitude characteristic of a ПВЗУ panel's receiving path (dialog 218): the input of the
// line filter set to 0.5, 1, 3, 6 and 10 times the receiver's sensitivity setting Uчув in turn,
// and at each of these points two outputs behind it read. For each point the HF generator starts
// 10 % below the target and climbs until the HF multimeter at the filter's input reads it; the
// outputs are then read at the held level (a meter's voltage, drawn against the target, or the
// state of the receiver's comparator D1). The user may be asked to move the multimeter between
// the input and the outputs. A program passes its texts, prompts, outputs and climb as its rule.
#pragma once

#include "Contact.h"
#include "ContactIndicatorRule.h"
#include "FirstLinePage.h"
#include "GraphWnd.h"
#include "RangeByLevel.h"

#include <array>
#include <string>

// One of the two rows read at each point.
struct CAmplitudeOutputRule {
    // The meter read (UM_HFMULT or UM_SELV); 0: the state of D1 instead.
    plat::UINT nMeter = 0;
    // Shown on a tick of its own before the row is read (0: none).
    unsigned nPrompt = 0;
    // The curve of the row's readings.
    plat::COLORREF colour = 0x0000FF;
    // A reading is taken again on the HF multimeter's range for it before it counts.
    bool bRangeByReading = false;
};

struct CAmplitudeCharacteristicRule {
    // The skeleton's timer, busy indicator, instruments and frequency band; the page sets the
    // rest of the skeleton's rule.
    CFirstLinePageRule page;
    int nCells = 17;
    const char* title = "Снятие амплитудной хар-ки тракта приема";
    // The labels of the HF multimeter's reading and of the second output's row.
    const char* inputLabel = "";
    const char* secondRowLabel = "";
    // D1's indicator, read at the start of every tick (no placeholder: the page has none, and
    // its ticks begin with a wait of dTickWait seconds instead).
    CContactIndicatorRule d1;
    double dTickWait = 0.5;
    // The protocol type whose Uч осн the first activation offers as the setting (0: none).
    int nSensitivityType = 0;
    // The HF multimeter's range for a level it is about to read.
    CRangeByLevel hfRanges;
    // The climb: from 0.9·T by T / dStepDivisor (at least dMinStep) until the input reads
    // dReachedShare·T − dReachedMargin; before it, nInputPrompt (0: none).
    double dStepDivisor = 50.0;
    double dMinStep = 0.001;
    double dReachedShare = 0.975;
    double dReachedMargin = 0.0;
    unsigned nInputPrompt = 0;
    // Readings ranged automatically (a change of range ends the tick); a reading waits two
    // measurement times before its request as well as after it.
    bool bAutoRange = true;
    bool bSettleBeforeRead = false;
    // Ten readings of the input without a value let the level climb on (else, as at the
    // outputs, the run stops with the message of the missing readings).
    bool bClimbOnWithoutInput = false;
    std::array<CAmplitudeOutputRule, 2> outputs;
    // The run's record: for each row read, the target and the reading in a pair of cells from
    // this cell on (0: none).
    int nRecordCell = 0;
    // The first activation draws the stored points on the setting's axes (else it shows the
    // empty axes 0 ... 22); how the points are drawn.
    bool bStoredAtFirst = true;
    short nGraphType = 0;
};

class CAmplitudeCharacteristicPage : public CFirstLinePage {
public:
    enum : int {
        IDD = 218,
        IDC_SELV = 122,
        IDC_D1 = 1120,
        IDC_LEVEL = 1183,
        IDC_FREQ_KHZ = 1187,
        IDC_READINGS = 1197,
        IDC_GRAPH = 1213,
        IDC_STEP = 1220,
        IDS_STEP = 1220,  // "Текущий шаг - %s" with 1220 + step
        kPoints = 5,
        kFirstInputCell = 11,
        kSettingCell = 16,
    };

    CAmplitudeCharacteristicPage(CAmplitudeCharacteristicRule rule, CHostConnection* host);

    // Uчув, the number in cell 16 with its commas made points (V).
    double Setting();
    // The target of the point with that index (0 .. 4), V.
    double Target(int index);

    double m_dTarget = 0.0;
    double m_dLevel = 0.0;
    double m_dStep = 0.01;
    // Points done (during a point's outputs, the point's number 1 .. 5).
    int m_nLevelIndex = 0;
    bool m_bAsk = false;
    bool m_bStepping = false;
    int m_nPairIndex = 0;
    std::string m_strLevel;
    std::string m_strFreqKHz;
    std::string m_strSelV;
    uint32_t m_dwInputs = 0;
    contact::CContact m_contactD1;
    graph::CGraphWnd m_graph;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    // "не изм." into cells 1 .. 15.
    void ResetResults() override;
    bool ValidateStart() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;
    void SetCurrentPoint(int point) override;

private:
    enum class Reading { value, endTick, noValue };

    long MeterCode(plat::UINT meter);
    bool UsesSelV() const;
    void OfferSensitivity();
    // No points, the voltage units on both axes, both axes linear.
    void ClearGraph();
    void SetSettingAxes();
    void DrawStoredPoints();
    // D1 read, or the tick's wait; false when a stop came meanwhile.
    bool BeginTick();
    // The message box; false when a stop came while it showed.
    bool Prompt(unsigned text);
    // A reading of the meter: its value, the end of the tick (a stop, a range moved, a missing
    // reading retried), or the tenth missing reading in a row.
    Reading Read(plat::UINT meter, double& volts);
    void Climb();
    void StartPoint();
    void InputReached(double volts);
    void ReadOutput(int row);
    void TakeComparator();
    void StoreOutput(int row, double volts);
    void RecordPair(const std::string& value);
    void NextPoint();
    // The level a step up; above the generator's maximum the run stops.
    void StepLevel();
    void SendGeneratorOutput();
    void ShowLevel();
    void StopWithMessage(const std::string& text);

    const CAmplitudeCharacteristicRule m_am;
    double m_dUpper = 0.0;
};
