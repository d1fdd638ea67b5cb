// The run step's template, its indicators over their placeholders, start and stop, and one row
// per tick.
#include "Digitalstep3.h"

#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

namespace zorquaint {

namespace {

using plat::DialogControl;

// Runs the relay and input test as a timer-driven sequence of four rows. The start button arms the
// timer, each accepted tick checks one row, and the tick after the last row ends the run through
// the same start/stop method. Within a row the relays are set, a pause passes and the host is
// polled; its reply comes back as a window message that fills shared fields while the row's code
// is still waiting. The wait therefore has to dispatch messages, and a busy guard keeps later
// ticks out meanwhile.
constexpr int IDC_BACK = 1101, IDC_START = 1102;
constexpr int IDC_FIRST_INPUT = 1033, IDC_FIRST_RELAY = 1041, IDC_FIRST_RESULT = 1148;
constexpr int kK1 = 0, kD1 = 1, kK2 = 2, kD2 = 3;

// The four combinations: K1 and K2 asked closed or open.
constexpr int kAsked[4][2] = {{contactClosed, contactClosed}, {contactOpen, contactOpen},
                              {contactClosed, contactOpen}, {contactOpen, contactClosed}};

// Row r, top to bottom: K1 = relay 2r, D1 = input 2r, K2 = relay 2r + 1, D2 = input 2r + 1.
plat::DialogTemplate Template()
{
    plat::DialogTemplate t = {232, 160, {}};
    const char* heads[4] = {"К1", "D1", "К2", "D2"};
    for (int c = 0; c < 4; ++c)
        t.items.push_back({DialogControl::label, plat::IDC_STATIC, {14 + 40 * c, 6, 30, 8}, heads[c], nullptr,
                           plat::SS_CENTER});
    for (int r = 0; r < 4; ++r) {
        // Ids step by two per row because each row has two relays and two inputs. Row 2 sits at y
        // = 18 + 56 = 74 with relays 1045 and 1046, inputs 1037 and 1038, and its result label is
        // 1150.
        const int y = 18 + 28 * r;
        const int ids[4] = {IDC_FIRST_RELAY + 2 * r, IDC_FIRST_INPUT + 2 * r, IDC_FIRST_RELAY + 2 * r + 1,
                            IDC_FIRST_INPUT + 2 * r + 1};
        for (int c = 0; c < 4; ++c)
            t.items.push_back({DialogControl::frame, ids[c], {14 + 40 * c, y, 30, 20}});
        t.items.push_back({DialogControl::label, IDC_FIRST_RESULT + r, {176, y + 6, 40, 8}, ""});
    }
    t.items.push_back({DialogControl::button, IDC_START, {6, 138, 50, 14}, "&Старт"});
    t.items.push_back({DialogControl::button, IDC_BACK, {62, 138, 50, 14}, "Назад"});
    t.items.push_back({DialogControl::button, plat::IDCANCEL, {118, 138, 50, 14}, "Выход"});
    t.items.push_back({DialogControl::button, plat::IDHELP, {174, 138, 50, 14}, "Помощь"});
    return t;
}

short Shown(bool closed) { return closed ? 1 : 0; }

}  // namespace

CDigitalstep3::CDigitalstep3(const CPluginHost& host, QWidget* parent)
    : CCalibrationStep(1302, IDC_BACK, parent), m_host(host),
      m_kit(*this, {IDC_START, {IDC_BACK, plat::IDHELP, plat::IDCANCEL}})
{
    setWindowTitle("Тест цифр. входы-выходы");
}

void CDigitalstep3::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template());
}

plat::BOOL CDigitalstep3::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    UpdateData(plat::FALSE);
    for (auto& row : m_nCellState)
        std::fill(std::begin(row), std::end(row), contactNone);
    // The template's frames only reserve places: each indicator takes the geometry of its frame
    // and is raised above it, so the template must already be built. The -1 set here is neither of
    // the two values Shown gives, so an indicator starts as neither on nor off.
    auto place = [this](contact::CContact& indicator, int placeholder) {
        indicator.Create(this, 0);
        indicator.setEnabled(true);
        indicator.show();
        if (QWidget* spot = GetDlgItem(placeholder))
            indicator.setGeometry(spot->geometry());
        indicator.raise();
        indicator.SetOnOffContact(-1);
    };
    // Index k matches the template's numbering: 2r is the first relay or input of row r and 2r + 1
    // the second. CheckRow relies on the same layout.
    for (int k = 0; k < 8; ++k) {
        place(m_contactIn[k], IDC_FIRST_INPUT + k);
        place(m_contactOut[k], IDC_FIRST_RELAY + k);
    }
    return plat::TRUE;
}

plat::BOOL CDigitalstep3::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (id == IDC_START) {
            OnStartStop();
            return plat::TRUE;
        }
        // a running test holds the relays: only "&Стоп" ends it, not Enter or Esc
        if ((id == plat::IDOK || id == plat::IDCANCEL) && m_kit.m_bRunning)
            return plat::TRUE;
    }
    return CCalibrationStep::OnCommand(wParam, lParam);
}

plat::LRESULT CDigitalstep3::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (message == UM_DIGIO_UPDATE)
        return OnInputs(wParam, lParam);
    return CCalibrationStep::WindowProc(message, wParam, lParam);
}

plat::LRESULT CDigitalstep3::OnInputs(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (wParam != CMD_NEW_INPUTS)
        return 0;
    // The input word is stored before the flag is raised, since WaitForReply looks only at the
    // flag and CheckRow then reads the word.
    m_dwInputs = plat::DWORD(lParam);
    m_bReply = 1;
    UpdateData(plat::FALSE);
    return 0;
}

void CDigitalstep3::SendMessageToFrame(plat::WPARAM wParam, plat::LPARAM lParam) const
{
    m_host.ToFrame().Relays(int(wParam), int(lParam));
}

// The indicators and results of an earlier run stay until each row is done again.
void CDigitalstep3::OnStartStop()
{
    // A false Toggle means the run is ending, either by the button or from OnTimer after the last
    // row. Both ways pass here, so the relays get their CMD_OFF in either case.
    if (!m_kit.Toggle()) {
        SendMessageToFrame(CMD_OFF, CMD_OFF);
        m_kit.m_bRunning = 0;
        m_kit.StopTimer();
        return;
    }
    for (int r = 0; r < 4; ++r) {
        std::fill(std::begin(m_nCellState[r]), std::end(m_nCellState[r]), contactNone);
        // The two columns of kAsked go to slots 0 and 2; the found slots 1 and 3 stay contactNone
        // until the row is reached.
        m_nCellState[r][kK1] = kAsked[r][0];
        m_nCellState[r][kK2] = kAsked[r][1];
    }
    m_nRow = 0;
    m_kit.m_bBusy = 0;
    // The relays are switched on only if the timer was obtained, because without ticks no row
    // would run.
    if (m_kit.StartTimer(100))
        SendMessageToFrame(CMD_ON, CMD_ON);
}

void CDigitalstep3::OnTimer(plat::UINT_PTR)
{
    // A row takes at least a second while the timer fires every 100 ms, and the waits dispatch
    // those ticks. They find the guard taken and return, so a row isn't entered twice.
    calibframe::CRunKit::Busy busy(m_kit);
    if (!busy || !m_kit.m_bRunning)
        return;
    // After row 3 the index is 4, so the run ends on the following tick, when the last result is
    // already shown.
    if (m_nRow < 0 || m_nRow > 3) {
        m_kit.End([this] { OnStartStop(); });
        m_kit.StopTimer();
        return;
    }
    CheckRow();
    ++m_nRow;
}

// A relay asked closed gets CMD_OUTPUT_OFF and shows on; an input counts as closed when its
// bit is set.
void CDigitalstep3::CheckRow()
{
    int* state = m_nCellState[m_nRow];
    // contactPolled equals neither contactClosed nor contactOpen. If no reply comes, the
    // comparison below fails for both pairs and the row's result stays blank.
    state[kD1] = state[kD2] = contactPolled;
    m_contactOut[2 * m_nRow].SetOnOffContact(Shown(state[kK1] == contactClosed));
    m_contactOut[2 * m_nRow + 1].SetOnOffContact(Shown(state[kK2] == contactClosed));
    SendMessageToFrame(state[kK1] == contactClosed ? CMD_OUTPUT_OFF : CMD_OUTPUT_ON, 0);
    SendMessageToFrame(state[kK2] == contactClosed ? CMD_OUTPUT_OFF : CMD_OUTPUT_ON, 1);
    // With FALSE this wait lasts its full second even if a reply arrives, so the outputs have that
    // time to change before the inputs are read.
    WaitForReply(1.0, plat::FALSE);
    // Cleared after the pause, so that a late reply to an earlier poll isn't taken for this one,
    // and before the poll, because the host may answer while the send is still in progress and
    // clearing later would lose that answer.
    m_dwInputs = 0;
    m_bReply = 0;
    m_host.ToFrame().Relays(CMD_POLL, int(GetSafeHwnd()));
    if (WaitForReply(3.0, plat::TRUE)) {
        const uint32_t inputs = m_dwInputs;
        const bool d1 = halvorsk::GetBit(inputs, 1) != 0, d2 = halvorsk::GetBit(inputs, 2) != 0;
        m_contactIn[2 * m_nRow].SetOnOffContact(Shown(d1));
        m_contactIn[2 * m_nRow + 1].SetOnOffContact(Shown(d2));
        state[kD1] = d1 ? contactClosed : contactOpen;
        state[kD2] = d2 ? contactClosed : contactOpen;
    }
    // Each input is compared with its own relay. With K1 closed and K2 open, D1 closed and D2 open
    // give "Ok"; one mismatch is enough to blank the label, which also removes an "Ok" left by an
    // earlier run.
    const bool ok = state[kD1] == state[kK1] && state[kD2] == state[kK2];
    SetDlgItemText(IDC_FIRST_RESULT + m_nRow, ok ? "Ok" : "");
}

plat::BOOL CDigitalstep3::WaitForReply(double seconds, plat::BOOL stopOnReply)
{
    // The clock counts milliseconds, so 3.0 seconds adds 3000 to the present reading.
    const int64_t end = plat::SystemClock().Now() + int64_t(seconds * 1000.0);
    while (plat::SystemClock().Now() < end) {
        if (stopOnReply && m_bReply)
            return plat::TRUE;
        halvorsk::Wait(0.005);
    }
    // The flag is looked at once more, so a reply dispatched during the last short wait still
    // counts although the time has run out.
    return stopOnReply && m_bReply ? plat::TRUE : plat::FALSE;
}

}  // namespace zorquaint
