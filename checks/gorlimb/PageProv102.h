// Check 140's page (dialog 179, step 9): the output nodes and output relays of the 14 commands.
// For each ticked row the LF generator moves between the control frequency, at which the
// control channel's contact (the start input) and the command's relay (the row's stop input)
// stand open, and the command's nominal frequency: the stop-watch times the relay's operate and
// release delays from the start input's change, then the generator's frequency searches the
// edges of the band in which the relay stays operated, and their middle.
#pragma once

#include "Contact.h"
#include "PageProv.h"
#include "PointColours.h"
#include "RelayEdgeSearch.h"
#include "RowBoxes.h"
#include "StopwatchArming.h"

#include <cstdint>

namespace gorlimb {

class CPageProv102 : public CPageProv {
public:
    enum : int {
        IDD = 179,
        IDC_FIRST_ROW = 1254,         // the 14 rows' boxes
        IDC_ALL = 1269,
        IDC_NONE = 1270,
        IDC_FIRST_STOP_INPUT = 1277,  // the rows' "Стоп по D" lists
        IDC_START_INPUT = 1291,
        IDC_FREQUENCY = 1070,
        IDC_START_CONTACT = 1130,
        IDC_STOP_CONTACT = 1131,
    };
    // The test of a row, step by step.
    enum Step : int { idle = 0, operateDelay, releaseDelay, lowerEdge, upperEdge, nextRow };
    static constexpr int kRows = 14;
    static constexpr int kRowCells = 5;  // operate and release delays, Fн, Fср, Fв
    static constexpr int kInputs = 16;
    static constexpr double kControlFrequency = 3120.0;  // Hz
    static constexpr double kLevel = 1.44;               // V
    static constexpr double kTimeOut = 2.0;              // s, for one delay
    static constexpr unsigned kWrongConnection = 32795, kNoStart = 1132, kNoStop = 1133;

    explicit CPageProv102(CHostConnection* host);

    static double RowFrequency(int row) { return 1380.0 + 120.0 * row; }
    static int Cell(int row, int column) { return kRowCells * row + column; }

    int m_nStep = idle;
    int m_nRow = 0;
    int m_nStartInput = 0;  // 0-based: D1 = 0
    int m_nStopInput = 0;
    double m_dFreq = 0.0;       // Hz, the generator's now
    double m_dLowerEdge = 0.0;  // Hz, the row's Fн, for its middle
    contact::CContact m_contactStart;
    contact::CContact m_contactStop;

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnDestroy() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void EnableSetup(bool enable);
    void EnableRowCells(int first, int last, bool enable);

    // The step machine, entered at each step with the busy flag set.
    void RunStep();
    void OperateDelayStep();
    void ReleaseDelayStep();
    void EdgeStep(int direction);
    void NextRowStep();
    // The stop-watch's 1 ms poll during a delay, and the edge search's tick.
    void PollTick();
    void EdgeTick();

    void GiveFrequency(double hertz);
    // The inputs read after the generator's frequency settled; false when the run stopped.
    bool ReadInputsSettled(uint32_t& inputs);
    bool ReadInputsNow(uint32_t& inputs);
    bool Arm(int contactState);
    void ShowContact(contact::CContact& contact, uint32_t inputs, int input);
    void WriteCell(int column, const std::string& text);
    void StopWithMessage(const std::string& text);
    void Repaint();
    double PaceMs();

    CRowBoxes m_rows;
    CStopwatchArming m_arming;
    CRelayEdgeSearch m_edge;
    CPointColours m_colours;
};

}  // namespace gorlimb
