// The receiver sensitivity check (check 140, dialog 179): the HF generator feeds the receiver
// at its receiving frequency with a rising level; when D1, then D2, leaves its initial state
// and stays so, the HF multimeter reads the voltage at the receiver input. The results are
// Uч осн, Uч груб, their ratio and the ratio in decibels.
#pragma once

#include "Contact.h"
#include "FirstLinePage.h"
#include "PointColours.h"
#include "TripSearch.h"

namespace morvane {

class CPageProv102 : public CFirstLinePage {
public:
    enum : int {
        IDD = 179,
        IDC_D1 = 1034,
        IDC_D2 = 1035,
        IDC_LEVEL = 1070,
        IDC_JUMPER = 1077,   // 1077..1081
        IDC_VARIANT = 1082,  // 1082..1084
        IDS_HINT = 1065,     // "Ищем напряжение %s, В" with 1065 + point
    };

    explicit CPageProv102(CHostConnection* host);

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
    void SendGeneratorOutput();
    void ShowLevel();
    // The trip of the current point measured; false when the tick ends here.
    bool MeasureTrip();
    void StoreResult();
    void StepLevel(CTripSearch::Action action);

    CPointColours m_colours;
    QWidget* m_pCellWnd[2] = {nullptr, nullptr};
};

}  // namespace morvane
