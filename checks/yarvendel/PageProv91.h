// Check 139's page (dialog 224): the power of the transmitter into its internal 75 Ω load, for
// the control signal (row "KC") and for every ticked command. The HF multimeter reads the
// output's current and voltage; for a command the LF generator drives the command's input
// through the high-voltage amplifier, which the user moves from input to input when asked.
// Each row is judged against the header's nominal level; the command sent in long mode against
// the control signal measured in the same run.
#pragma once

#include "PageProv.h"

class CCommandList;

namespace yarvendel {

class CPageProv91 : public CPageProv {
public:
    enum : int {
        IDD = 224,
        IDC_POWER = 1080,
        IDC_POWER_DBM = 1081,
        IDC_CURRENT = 1082,
        IDC_VOLTAGE = 1083,
        IDC_LIST = 1293,
        IDC_INVERT = 1300,
    };
    static constexpr int kCells = 134;
    static constexpr int kMaxCommands = 32;
    static constexpr int kControlNominalCell = 132, kCommandNominalCell = 133;
    static constexpr const char* kConnectPrompt =
        "Подключите выход ВЧП-10 на вход %d команды. После подключения нажмите OK\n\n"
        "                                               Внимание!!!\n"
        " После нажатия OK на выходе ВЧП-10 будет опасное для жизни напряжение !!! ";

    explicit CPageProv91(CHostConnection* host);

    // The level of `watts` in dBm (a power of 0 counts as 1e-12 W), and the text of a row's
    // power: the level and the watts, or dashes for the level below -20 dBm.
    static double LevelDbm(double watts);
    static std::string PowerText(double watts);

    void OnInvertSelection();
    CCommandList* List() const { return m_pList; }

    int m_nRows = 1;  // "KC" and the commands
    int m_nRow = 0;
    double m_dControlLevel = 0.0;  // PKS, dBm, measured in this run

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange*) override {}
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    // The user's connection of the amplifier to the row's command, and its drive; false when
    // the run ends (cancelled or stopped).
    bool ConnectCommand();
    // A reading of the meter's current (A) or voltage (V); false when a stop came meanwhile.
    bool Read(int code, double& value);
    void WriteRow(double volts, double amperes);
    std::string Verdict(double dbm);
    void GoToNextRow();

    CCommandList* m_pList = nullptr;
    int m_nInvalid = 0;
    bool m_bRangeChanged = false;
    double m_dControlNominal = 0.0;    // dBm
    double m_dCommandNominal = 0.0;    // dBm
    int m_nLongCommand = 0;
};

}  // namespace yarvendel
