// The command edge frequencies of a second-line receiver: for every ticked command the HF
// generator walks 1 Hz a tick down, then up, from the command's nominal frequency until the
// command output on the watched input switches; the two control-frequency rows are tuned by
// hand with the up-down and "Дальше". Each row gives its lower and upper edge, centre and band
// width (offsets above the band frequency F0, the header's lower band edge; the rows from the
// header's command count), the width judged by the program's norm. A program passes its
// dialog, its norm and its waits as the rule.
#pragma once

#include "CommandList.h"
#include "Contact.h"
#include "LayoutTies.h"
#include "PageProv.h"
#include "platform/dialogtemplate.h"

#include <array>
#include <optional>

struct CCommandEdgesRule {
    // The band widths in norm, both ends included.
    struct WidthNorm {
        double low, high;
    };
    struct Norms {
        WidthNorm command, control;
    };

    const char* title = "Граничные частоты команд";
    // Dialog 181 with the page's controls.
    plat::DialogTemplate dialog;
    // The list's columns, pixels: the row's name, the lower edge, the centre, the upper edge
    // and the band width; wide enough for the headings in the dialog's font.
    std::array<int, 5> columnWidths = {80, 100, 100, 100, 140};
    // None: every width is in norm (the rows are never drawn red).
    std::optional<Norms> norms;
    // When a command row is tuned again for an edge search (after its lower edge, or as the
    // next row): s after the rest frequency, and after its nominal frequency.
    double dRetuneRestWait = 0.0;
    double dRetuneWait = 0.1;
};

class CCommandEdgesPage : public CPageProv {
public:
    enum : int {
        IDD = 181,
        IDC_NEXT = 1176,
        IDC_LEVEL = 1069,
        IDC_FREQ = 1070,
        IDC_CONTACT = 1130,
        IDC_INPUT = 1277,
        IDC_LIST = 1293,
        IDC_INVERT = 1300,
        IDC_UPDOWN = 1390,
    };
    static constexpr int kCells = 136;
    static constexpr int kTableSize = 34;
    static constexpr int kFirstControlRow = 32;  // table index of the first control frequency
    static constexpr int kWidthCell = 102;       // cell of table index 0's band width

    CCommandEdgesPage(CCommandEdgesRule rule, CHostConnection* host);

    // The offset above F0 (Hz) of table index t.
    static double TableOffset(int t);
    // The width norm of table index t, both ends included.
    void CheckNorm(int t, double width);

    void OnNext();
    void OnInvertSelection();
    void OnDeltaPos(int id, int delta) override;

    CCommandList* List() const { return m_pList; }
    int TableIndex(int row) const;

    std::array<int, kTableSize> m_bNorm;
    double m_dLevel = 0.0;
    double m_dFreq = 0.0;
    int m_nRows = 0;
    int m_nRow = 0;
    double m_dBandFreq = 0.0;
    int m_nEdge = 0;  // 0 while the lower edge is sought, 2 while the upper
    double m_dFirstEdge = 0.0;
    int m_nInput = 0;
    contact::CContact m_contact;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void resizeEvent(QResizeEvent* e) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    bool IsControlRow(int row) const { return TableIndex(row) >= kFirstControlRow; }
    CCommandListRule ListRule();
    // The table index of a row by its place: the commands', then the control frequencies'.
    int SlotOfRow(int row) const;
    void FillList();
    std::vector<std::string> RowTexts(int row) const;
    void ShowLevel();
    void SetFrequency(double hertz);
    void EnableManual(bool enable);
    void EnableChoice(bool enable);
    // The generator on the row's nominal frequency from the control frequency, and the command
    // output checked still switched off there; false when the run stopped.
    bool PrepareCommandRow();
    // The watched input read and shown; false when the run was stopped meanwhile.
    bool ReadOutput(bool& on);
    // Off at the row's nominal frequency, or the run stopped with the user told of the wrong
    // wiring (false then).
    bool OutputOffAtNominal();
    void AskManualTuning(unsigned stringId);
    void ControlRowTick();
    void CommandRowTick();
    void RecordEdge();
    void GoToNextRow();

    const CCommandEdgesRule m_rule;
    CCommandList* m_pList = nullptr;
    CLayoutTies m_ties;
};
