// Check 139's page (dialog 224, step 8): each output filter of the 14 commands, and the Ф 3,12
// filter of the control channel, together with the output node whose relay it drives on D1. Per
// ticked row the LF generator at the channel's frequency rises until the relay operates and
// holds (the trip search), the LF multimeter reads the filter's output there and at the nominal
// 1.44 V, the user types the node's output current, and the frequency sweeps the filter's
// response around the channel: its peak, the band at 0.707 of it, its centre and the reserve
// factor (the peak over the operate voltage). The page shows a table of the rows or the graph of
// the sweep.
#pragma once

#include "Contact.h"
#include "GraphWnd.h"
#include "PageProv.h"
#include "PointColours.h"
#include "RowBoxes.h"
#include "TripSearch.h"

#include <initializer_list>
#include <string>
#include <vector>

class QKeyEvent;

namespace gorlimb {

class CPageProv91 : public CPageProv {
public:
    enum : int {
        IDD = 224,
        IDC_FIRST_ROW = 1254,  // the 15 rows' boxes, the control channel's last
        IDC_ALL = 1269,
        IDC_NONE = 1270,
        IDC_FIRST_RESULT = 1120,  // the graph view's Fн, Fср, Fв, peak, operate voltage, К зап
        IDC_CONTACT = 1130,
        IDC_FIRST_TABLE_LABEL = 1136,
        IDC_FIRST_RESULT_LABEL = 1149,
        IDC_CAPTION = 1155,
        IDC_FIRST_FREQUENCY_LABEL = 1156,
        IDC_NEXT = 1176,
        IDC_LEVEL = 1181,
        IDC_READING = 1183,
        IDC_GRAPH = 1223,
    };
    enum State : int { idle = 0, relaySearch, currentEntry, sweep, sweepDone, nextRow };
    enum Column : int { lowerEdge = 0, centre, upperEdge, output, peak, operate, reserve, current };
    static constexpr int kRows = 15;
    static constexpr int kControlRow = 14;
    static constexpr int kRowCells = 8;
    static constexpr double kLevel = 1.44;  // V, the filters' nominal input
    static constexpr unsigned kSweepDone = 32848;
    static constexpr unsigned kCommandCaption = 32796;  // "%i-я команда"
    static constexpr const char* kTypeCurrent = "Введите значение тока, дел";
    static constexpr const char* kOverVoltage = "Напряжение превысило максимум,\nпроверьте правильность подключения";

    // The sweep around a channel's frequency, Hz: its half-width and step, and the graph's
    // half-width.
    struct SweepRule {
        double dSpan, dStep, dView;
    };

    explicit CPageProv91(CHostConnection* host);

    static double RowFrequency(int row) { return row == kControlRow ? 3120.0 : 1380.0 + 120.0 * row; }
    static int Cell(int row, int column) { return kRowCells * row + column; }
    // The prompt's caption and text before the row's relay search.
    static std::string Caption(int row);
    static std::string WiringPrompt(int row);
    // The verdict of a value in the row's column (Fср in Hz, voltages in mV): 1 within the
    // norm, 0 outside, -1 for a column without a norm in that row.
    static int Norm(int row, int column, double value);

    const std::vector<int>& Norms() const { return m_bNorm; }
    bool GraphShown() const;

    int m_nState = idle;
    int m_nRow = 0;
    double m_dFreq = 0.0;     // Hz, the generator's now
    double m_dPeak = -9999.0;  // V, of the sweep
    double m_dOperate = 0.0;  // V, the filter's output at which the relay operated
    graph::CGraphWnd m_graph;
    contact::CContact m_contact;
    CTripSearch m_search;

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void keyPressEvent(QKeyEvent* e) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void EnableRowCells(std::initializer_list<int> columns, bool enable);
    void OnNextButton();

    void Enter(int state);
    void EnterRelaySearch();
    void EnterCurrentEntry();
    void EnterSweep();
    void EnterNextRow();
    void RelaySearchTick();
    // The trip held: the filter's output at the operate point and at the nominal level.
    void MeasureOperatePoint();
    void SweepTick();
    void ComputeBand();

    // The graph view or the table view.
    void ShowView(bool graph);
    void SendLevel(double volts);
    void SetFrequency(double hertz);
    void ShowReading(double volts);
    // The row's cell and its verdict by the text it is judged by (Fн, Fср, Fв: Fср's).
    void Store(int column, const std::string& text) { Store(column, text, text); }
    void Store(int column, const std::string& text, const std::string& judgedBy);
    void Repaint();
    double PaceMs();
    const SweepRule& Sweep() const;

    CRowBoxes m_rows;
    std::vector<int> m_bNorm;
    int m_nSettle = 0;  // readings at the frequency so far
    CPointColours m_colours;
};

}  // namespace gorlimb
