// The receiver sensitivity check: the HF generator feeds the receiver at its receiving frequency
// with a rising level; when D1, then D2, leaves its initial state and stays so, the HF
// multimeter reads the voltage at the receiver input. The results are the two trip voltages,
// their ratio and the ratio in decibels. The user picks the receiver's sensitivity jumper (the
// search's bounds and the multimeter's range) and the transceiver's variant (the expected
// initial states of D1 and D2). A program passes its ids, dialog, levels and texts as its rule.
#pragma once

#include "Contact.h"
#include "FirstLinePage.h"
#include "PointColours.h"
#include "TripSearch.h"

#include <array>
#include <string>
#include <vector>

// The receiver's sensitivity setting of a jumper: the lower and upper level, V, and the HF
// multimeter's voltage range the run starts on.
struct CJumperLevels {
    double dLower;
    double dUpper;
    int nRange;
};

struct CReceiverSensitivityRule {
    CFirstLinePageRule page;
    plat::UINT nDialog = 0;
    plat::DialogTemplate dialog;
    const char* title = "";
    int nCells = 5;
    // The jumpers' radio buttons from nJumper on, one a jumper.
    int nJumper = 0;
    std::vector<CJumperLevels> jumpers;
    // The variants' radio buttons from nVariant on, with the expected states of D1 and D2.
    int nVariant = 0;
    std::vector<std::array<int, 2>> variantStates;
    // The indicators of D1 and D2 and the generator's level shown.
    int nD1 = 0;
    int nD2 = 0;
    int nLevel = 0;
    // The hint with the string nHint + point for its "%s".
    unsigned nHint = 0;
    CTripSearchRule search;
    // The search from the jumper's lower level times dStartFactor, by a coarse step of the lower
    // level over dStepDivisor, up to the upper level times dUpperFactor.
    double dStartFactor = 0.8;
    double dStepDivisor = 10.0;
    double dUpperFactor = 15.0;
    // The element of the set-up's measurement times the HF instruments work with.
    int nMeasureTime = 2;
    const char* resultFormat = "%0.3f";
    // The inputs not in their variant's states at the first tick.
    const char* wrongInitialState = "";
    // The level left the search's bounds: a format of the two bounds, V.
    const char* outOfRange = "";
};

class CReceiverSensitivityPage : public CFirstLinePage {
public:
    // The records of `host` (never null).
    CReceiverSensitivityPage(CReceiverSensitivityRule rule, CHostConnection* host);

    void OnInitialStateChanged();

    int m_nJumper = 0;
    int m_nVariant = 0;
    int m_nInitD1 = 0;
    int m_nInitD2 = 0;
    double m_dLevel = 0.0;
    std::string m_strLevel;
    double m_dU1 = 0.0;
    double m_dU2 = 0.0;
    uint32_t m_dwInputs = 0;
    contact::CContact m_contactD1;
    contact::CContact m_contactD2;
    CTripSearch m_search;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    // Cell `point`: U1, U2, their ratio and its level in dB (points 1..4).
    void Record(int point, double value) override;
    void OnBackReset() override;
    void SetCurrentPoint(int point) override;

private:
    long Tizm() const;
    const CJumperLevels& Jumper() const;
    void SendGeneratorOutput();
    void ShowLevel();
    // The trip of the current point measured; false when the tick ends here.
    bool MeasureTrip();
    void StoreResult();
    void StepLevel(CTripSearch::Action action);

    CReceiverSensitivityRule m_sensitivity;
    CPointColours m_colours;
    QWidget* m_pCellWnd[2] = {nullptr, nullptr};
};
