// The command transit time (check 139, dialog 281): for every ticked command the stop-watch,
// started with the HF generator on the command's frequency or frequency pair, times how long the
// receiver takes to report the command on its input; between commands the generator goes back
// to the control signal and the user re-wires the inputs. Two cells a command: its frequencies
// and its time.
#pragma once

#include "CommandFamily.h"
#include "Contact.h"
#include "PageProv.h"
#include "StopwatchArming.h"

#include <array>

class CCommandList;

namespace quilbrex {

class CPageProv911 : public CPageProv {
public:
    enum : int {
        IDD = 281,
        IDC_GEN_LEVEL = 1029,
        IDC_GEN_F1 = 1030,
        IDC_GEN_F2 = 1031,
        IDC_ALARM = 1130,
        IDC_COMMAND = 1131,
        IDC_COMMAND_INPUT = 1137,
        IDC_F2_LABEL = 1138,
        IDC_F2_UNIT = 1139,
        IDC_LIST = 1293,
        IDC_LEVEL = 1299,
        IDC_INVERT = 1300,
    };
    enum State : int { arm = 0, timing = 5, nextCommand = 6 };
    static constexpr int kCells = 128;
    static constexpr int kMaxCommands = 32;
    static constexpr unsigned kPressStart = 32866;
    static constexpr unsigned kRewire = 32867;

    explicit CPageProv911(CHostConnection* host);

    void OnInvertSelection();
    CCommandList* List() const { return m_pList; }
    bool TwoFrequencies() const { return TransitTwoFrequencies(m_nCounterpart); }

    int m_nCommands = 0;
    int m_nCounterpart = 0;
    int m_nCarrier = 0;  // Hz
    int m_nSign = 0;     // +1 the carrier is the band's lower edge, -1 its upper, 0 neither
    int m_nOffset = 0;   // the control signal's offset from the carrier, Hz
    double m_dHome = 0.0;   // the control signal, Hz
    double m_dLevel = 1.0;  // V
    std::array<std::array<double, 2>, kMaxCommands> m_dCmdFreq{};  // offsets from the carrier, Hz
    std::array<int, kMaxCommands> m_nInput{};  // 0-based; every command on D1
    int m_nUsedInputs = 0;  // inputs used since the user last re-wired, a bit each
    int m_nRow = 0;
    int m_nState = arm;
    double m_dResult = -1.0;  // s; -1 when the command did not pass
    int m_bResult = 0;
    contact::CContact m_contactAlarm;    // D2, "общая авария"
    contact::CContact m_contactCommand;  // the command's input

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnDestroy() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;

private:
    void ReadHeader();
    void ShowInputs(bool alarmClosed, bool commandClosed);
    void SetResult(const std::string& text);
    // The generator's frequencies for the row's command, Hz.
    double CommandFrequency(int row, int which) const;
    void ReturnToControlSignal();

    void ArmTick(bool alarmClosed);
    void TimingTick(bool alarmClosed);
    void NextCommandTick();

    CCommandList* m_pList = nullptr;
    CStopwatchArming m_arming;
};

}  // namespace quilbrex
