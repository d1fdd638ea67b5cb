// Check 139's page: each ticked command's time. The HF generator rests at F0 + 3060 Hz; the
// user starts the receiver, the page checks that the command's output on its input stands
// open, arms the stop-watch on that input (started at once, stopped when the output closes)
// and switches the generator to the command's frequency; the count is the command's time in
// ms, shown live meanwhile. Each row watches its own input D1 .. D16, chosen from a list under
// its cell; the rows come from the header's command count.
#pragma once

#include "CommandEdgesPage.h"
#include "PageProv.h"
#include "StopwatchArming.h"

#include <array>

class CCommandList;
class QListWidget;

namespace aka {

class CPageProv91 : public CPageProv {
public:
    enum : int {
        IDD = 224,
        IDC_LEVEL = 1069,
        IDC_FREQ = 1070,
        IDC_BAND = 1071,
        IDC_CONTACT = 1130,
        IDC_INPUT_SHOWN = 1136,
        IDC_GENERATOR = 1139,
        IDC_LIST = 1293,
        IDC_INVERT = 1300,
    };
    static constexpr int kCells = 96;
    static constexpr int kMaxRows = 32;
    static constexpr int kInputs = 16;
    static constexpr int kInputColumn = 2;
    static constexpr double kRestOffset = 3060.0;  // Hz above F0
    static constexpr double kTimeOut = 2.0;        // s
    static constexpr unsigned kPressStart = 32848;
    static constexpr unsigned kWrongConnection = 32795;
    static constexpr unsigned kNoStart = 1132;
    static constexpr unsigned kNoStop = 1133;

    // F0 above `highestBand` (Hz) starts nothing.
    CPageProv91(double highestBand, CHostConnection* host);
    explicit CPageProv91(CHostConnection* host) : CPageProv91(2500000.0, host) {}

    static int TimeCell(int row) { return 3 * row + 1; }

    void OnInvertSelection();
    // The input list opened under the row's input cell.
    void OpenInputList(int row);
    // The input list's choice for the row it was opened for.
    void ChooseInput(int input);
    CCommandList* List() const { return m_pList; }
    QListWidget* InputList() const { return m_pInputs; }

    int m_nRows = 0;
    int m_nRow = 0;
    double m_dBandFreq = 0.0;  // F0, Hz
    double m_dLevel = 0.0;     // V
    double m_dFreq = 0.0;      // Hz
    std::array<int, kMaxRows> m_nInput{};  // 0-based
    int m_nInputRow = -1;  // the row whose input the list is open for

protected:
    void BuildTemplate() override;
    // The list shows the cells: no edit holds one.
    void DoDataExchange(plat::CDataExchange*) override {}
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    plat::LRESULT OnNotify(const plat::NMITEM& nm) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;

private:
    void BuildInputList();
    // The prompt, the input's check, the stop-watch armed and the command's frequency; false
    // when the run ended there.
    bool StartNextCommand();
    void PollTick();
    void NextCommand();
    void SetFrequency(double hz);
    std::string InputName(int row) const;

    double m_dHighestBand;
    CCommandList* m_pList = nullptr;
    QListWidget* m_pInputs = nullptr;
    CStopwatchArming m_arming;
};

}  // namespace aka
