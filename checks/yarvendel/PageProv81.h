// Check 138's page (dialog 243): the delay from the control voltage reaching a command's input
// to the transmitter's output signal, for every ticked command. The LF generator, through the
// high-voltage amplifier, is ramped until the LF multimeter sees the control voltage (above
// 5 V of drive the relay output applies it instead); then the stop-watch times the relay
// output's switching to the binary input that reports the output signal, judged against 5 ms.
// The sequence runs as states on the page timer and the stop-watch's 1 ms poll.
#pragma once

#include "Contact.h"
#include "PageProv.h"
#include "StopwatchArming.h"

class CCommandList;

namespace yarvendel {

class CPageProv81 : public CPageProv {
public:
    enum : int {
        IDD = 243,
        IDC_VOLTAGE = 1069,
        IDC_LEVEL = 1070,
        IDC_READING = 1071,
        IDC_RELAY_CONTACT = 1130,
        IDC_INPUT_CONTACT = 1131,
        IDC_LIST = 1293,
        IDC_RELAY = 1297,
        IDC_INPUT = 1298,
        IDC_INVERT = 1300,
    };
    enum State : int { idle = 0, ramp = 1, relayPath = 2, arm = 4, timing = 5, release = 6, connect = 11 };
    static constexpr int kCells = 96;
    static constexpr int kMaxCommands = 32;
    static constexpr unsigned kConnectPrompt = 32870;
    static constexpr const char* kTooLittleVoltage =
        " Для проведения проверки не хватает напряжения, увеличьте напряжение управления ";
    static constexpr double kActionTime = 1.1;  // s

    explicit CPageProv81(CHostConnection* host);

    // The delay of a stop-watch of `seconds`, ms: the switching of the relay taken off.
    static double DelayMs(double seconds) { return seconds * 1000.0 - 5.0; }
    void OnInvertSelection();
    CCommandList* List() const { return m_pList; }
    // The stop-watch's request for the relay output and the binary input chosen.
    CStopwatchRequest Request() const;

    int m_nRows = 0;
    int m_nRow = 0;
    int m_nState = idle;
    int m_nRelay = 0;  // 0 K1, 1 K2
    int m_nInput = 0;  // 0 D1 ... 7 D8
    double m_dUc = 0.0;     // V, the control voltage
    double m_dLevel = 0.0;  // V, the generator
    double m_dStep = 0.0;
    double m_dFoundLevel = 0.0;
    int m_nFailedCommands = 0;
    contact::CContact m_contactRelay;
    contact::CContact m_contactInput;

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
    void ConnectTick();
    void RampTick();
    void RelayPathTick();
    void ArmTick();
    void TimingTick();
    void ReleaseTick();
    void WriteDelay(double seconds);
    void TimedOut();
    // The generator back to 0 V after a command's timing.
    void DropLevel();
    void SetLevel(double volts);
    // Whether the chosen input reports the output signal.
    bool InputSet();
    void EnableSetUp(bool enable);

    CCommandList* m_pList = nullptr;
    CStopwatchArming m_arming;
    bool m_bFirstFound = true;
    int m_nRampFailures = 0;
    int m_nRetries = 0;
};

}  // namespace yarvendel
