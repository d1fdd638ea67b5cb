// Check 142's page (dialog 183, step 11, 42 cells): the voltages at the measuring sockets of the
// DODO receiver's boards, probed one after another with the LF multimeter, with the test signal
// of 1.4 V at 3120 Hz from the LF generator on the receiver's input (cells 0–20) or in the
// working circuit without it (cells 21–41). The page asks about each socket of the ticked boards
// in turn: "Да" shows its live reading until "Дальше" stores it against the socket's norm, "Нет"
// and "Пропустить" go on to the next socket and leave its cell as it is, "Отмена" ends the check.
// The last socket is the power unit's own meter, whose divisions the user types into its cell;
// the check ends by judging them.
#pragma once

#include "PointPage.h"
#include "ResultPainter.h"

#include <vector>

namespace gorlimb {

class CPageProv122 : public CPointPage {
public:
    enum : int {
        IDD = 183,
        IDC_READING = 1044,
        IDC_WITH_SIGNAL = 1254,  // "Uвх=1,4 В"
        IDC_IN_CIRCUIT = 1255,   // "В реальной схеме"
        IDC_FIRST_NODE = 1256,   // the eleven boards, the power unit last
        IDC_NEXT = 1176,
        IDC_SKIP = 1177,
    };
    static constexpr int kSockets = 21, kNodes = 11;
    static constexpr unsigned kFirstPrompt = 32821;  // socket s's prompt: this + s
    static constexpr unsigned kAnswerKeys = 32853;

    explicit CPageProv122(CHostConnection* host);

    // Whether a reading at the socket (1..21) lies within its norm, bounds included.
    static bool Passes(int socket, double value);
    // The flag of cell nBase + nType (nType the socket − 1, nBase 0 or 21) from its norm; a
    // socket past 21 changes nothing.
    void CheckNorm(int nType, int nBase, double dValue);
    // The socket after `socket` (0: the first) on the ticked boards; past 21 when none is left.
    int NextSocket(int socket) const;
    // The socket asked about or read now (0: stopped), and the first cell of the run's mode.
    int Socket() const { return m_nPoint == 0 ? 0 : m_nPoint - m_nModeBase; }
    int ModeBase() const { return m_nModeBase; }
    const std::vector<int>& Norms() const { return m_bNorm; }

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnRead() override;
    void SetCurrentPoint(int point) override;

private:
    static CCheckPageRule Rule();
    // The prompt of the current socket; false when the tick ends with it.
    bool AskSocket();
    void LeaveSocket(bool store);
    void StoreReading(int socket);
    // The current socket's edit closed and the run moved to the next socket, or ended.
    void MoveOn();
    // Socket 21's typed divisions judged, and the run stopped.
    void FinishCheck();
    // The cell's flag from what it holds: a cell never filled in is not judged, one that holds
    // no number fails.
    void JudgeStored(int socket, int base);
    void SetRangeForSocket(int socket);
    void EnableSocketEdit(bool enable);

    std::vector<int> m_bNorm;
    CResultPainter m_painter;
    int m_nModeBase = 0;
    bool m_bAskSocket = false;
};

}  // namespace gorlimb
