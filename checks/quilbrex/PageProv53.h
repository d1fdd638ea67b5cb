// The command transit and return delay (check 158, dialog 237): for every ticked command the HF
// generator sends the command's frequency (and its second frequency on the second output) on
// top of the control signal; the command passes when the receiver's command output on D1 reads
// 0 0.2 s later. The return delay is then timed by the stop-watch, started by switching relay
// output 0 off and stopped by D1 coming back.
#pragma once

#include "CommandFamily.h"
#include "Contact.h"
#include "LayoutTies.h"
#include "PageProv.h"
#include "StopwatchArming.h"

class CCommandList;

namespace quilbrex {

class CPageProv53 : public CPageProv {
public:
    enum : int {
        IDD = 237,
        IDC_LEVEL = 1029,
        IDC_F1 = 1030,
        IDC_F2 = 1031,
        IDC_D2 = 1130,
        IDC_D1 = 1131,
        IDC_D2_LABEL = 1136,
        IDC_INPUT_LABEL = 1137,
        IDC_F2_LABEL = 1138,
        IDC_F2_UNIT = 1139,
        IDC_NEXT = 1176,
        IDC_LIST = 1293,
        IDC_INVERT = 1300,
    };
    enum Step : int { sendCommand = 0, timeReturn = 11, nextCommand = 12 };
    static constexpr int kCells = 128;
    static constexpr int kMaxCommands = 32;

    explicit CPageProv53(CHostConnection* host);

    // Whether the counterpart sends each command on two frequencies.
    bool TwoFrequency() const { return TransitTwoFrequencies(m_nCounterpart); }
    // The cell of command k's result.
    static int ResultCell(int k) { return 4 * k + 1; }

    void OnInvertSelection();
    CCommandList* List() const { return m_pList; }

    int m_nCommands = 0;
    int m_nCounterpart = 0;
    int m_nCarrier = 0;
    int m_nSide = 0;
    int m_nCtrlOffset = 0;
    double m_dCmdFreq[kMaxCommands][2] = {};
    int m_nCmdInput[kMaxCommands] = {};
    int m_nInputMask = 0;
    int m_nCmd = 0;
    int m_nStep = sendCommand;
    double m_dLevel = 1.0;
    double m_dFreq = 0.0;
    double m_dDelay = 0.0;
    contact::CContact m_contact[2];  // [0] D2, [1] D1

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void resizeEvent(QResizeEvent* e) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnDestroy() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void TieLayout();
    void PlaceContacts();
    void ReadHeader();
    void ShowInputs();
    void ShowInput();
    void SetFrequency(plat::WPARAM code, double hertz, int edit);
    void SendCommandStep();
    void ArmStopwatch();
    void TimeReturnStep();
    void NextCommandStep();
    // The user asked to re-wire the inputs for the next command; false when he stopped.
    bool InputsSwitched();
    void SetResult(const std::string& text);

    CCommandList* m_pList = nullptr;
    CLayoutTies m_ties;
    CStopwatchArming m_arming;
};

}  // namespace quilbrex
