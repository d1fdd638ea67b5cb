// The sensitivity and warning voltages check: the manual sensitivity, then the warning search.
#include "SensitivityWarningPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr double kWarningStart = 0.5;      // V
constexpr double kManualStep = 0.001;      // V per up-down step
constexpr double kSearchUpStep = 0.25;     // V
// Each poll waits 0.05 s and then 0.001 s, so ten of them watch the contact for about half a
// second after a step.
constexpr int kPollsAfterStepUp = 10;
constexpr int kMultimeter = 2;             // the HF multimeter's measurement-time code
constexpr unsigned kWarningPressStart = 32860;
constexpr unsigned kContactUnchanged = 32861;
constexpr unsigned kWrongConnection = 32795;

// Levels kept on the microvolt grid: steps of 1 and 10 mV added or taken off thousands of times
// must not drift below the level they stand for, which the generator's whole millivolts would
// then put out 1 mV low.
double OnGrid(double volts) { return std::round(volts * 1e6) / 1e6; }

}  // namespace

CSensitivityWarningPage::CSensitivityWarningPage(CSensitivityWarningRule rule, CHostConnection* host)
    : CPageProv(IDD, 2, {CPageTimerRule::MeasureTime(kMultimeter, 0.5), 10, {UM_HFMULT, UM_HFGEN, UM_RELAYS}}, 70,
                host),
      m_warningRule(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_warningRule.title));
}

void CSensitivityWarningPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_warningRule.dialog); }

void CSensitivityWarningPage::OnFirstActivation()
{
    CreateContactOverControl(&m_contact, IDC_CONTACT);
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    // A watched input: its bit 1 drawn as the closed contact.
    m_contact.SetBoType(0);
    m_contact.SetNumber(0);
    m_contact.setEnabled(false);
    CheckDlgButton(IDC_MEASURE_SENSITIVITY, 1);
    CheckDlgButton(IDC_MEASURE_WARNING, 1);
    EnableDlgItem(IDC_LEVEL_SPIN, false);
    if (auto* input = Item<QComboBox>(IDC_INPUT))
        input->setCurrentIndex(0);
    // Qt emits this signal for text set by code as well as for typed text, so a level written by
    // ShowLevel can come back through OnChangeLevel in whole millivolts. A step finer than 1 mV
    // would be lost that way.
    if (auto* level = Item<QLineEdit>(IDC_LEVEL))
        connect(level, &QLineEdit::textChanged, this, [this] { OnChangeLevel(); });
}

plat::BOOL CSensitivityWarningPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_NEXT) {
        OnNext();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

bool CSensitivityWarningPage::ValidateStart()
{
    if (!HeaderChannel(m_warningRule.bandEdge, m_dFreq, kControlOffset))
        return false;
    // With both boxes ticked the sensitivity goes first and OnNext leads on to the warning
    // voltage; with neither ticked the run does not start.
    if (IsDlgButtonChecked(IDC_MEASURE_SENSITIVITY))
        m_nMode = sensitivity;
    else if (IsDlgButtonChecked(IDC_MEASURE_WARNING))
        m_nMode = warning;
    else
        return false;
    return true;
}

void CSensitivityWarningPage::ResetResults()
{
    // Each run starts with the generator at 0 V, since SwitchOnInstruments sends this level.
    m_dLevel = 0.0;
    const auto* input = Item<QComboBox>(IDC_INPUT);
    // A combo box with nothing selected reports -1, which is raised to 0 and so means D1.
    m_nInput = input ? std::max(input->currentIndex(), 0) : 0;
}

// Sets up the relays, multimeter and generator for both modes, then splits: the sensitivity hands
// the level over to the user and returns, while the warning mode goes straight on to the prompt
// and the contact check.
void CSensitivityWarningPage::SwitchOnInstruments()
{
    const int tizm = int(Records().MeasureTimeCode(kMultimeter));
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_HFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SetDlgItemText(IDC_FREQUENCY, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
    SendLevel();
    // The input is read once in ResetResults and the warning box again in OnNext, so these
    // controls stay locked until OnStopRun.
    for (int id : {IDC_MEASURE_SENSITIVITY, IDC_MEASURE_WARNING, IDC_INPUT})
        EnableDlgItem(id, false);
    PaintCells();
    if (m_nMode == sensitivity) {
        SetLevelEditable(true);
        if (auto* level = Item<QLineEdit>(IDC_LEVEL)) {
            level->setFocus();
            level->selectAll();
        }
        EnableDlgItem(IDC_LEVEL_SPIN, true);
        EnableDlgItem(IDC_NEXT, true);
        return;
    }
    m_contact.setEnabled(true);
    // The result is not needed here: on false the run has already been stopped.
    PrepareWarning();
}

void CSensitivityWarningPage::SendLevel()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
}

void CSensitivityWarningPage::ShowLevel()
{
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.0f", m_dLevel * 1000.0)));
}

// The search downwards needs a closed contact to start from. If it is open at 0.5 V, the rule
// decides between raising the level until it closes and ending the run with a message.
bool CSensitivityWarningPage::PrepareWarning()
{
    m_dLevel = kWarningStart;
    SendLevel();
    plat::AfxMessageBox(kWarningPressStart);
    // The run can end while the message box is open, so the flag is checked before the contact is
    // read.
    if (!m_bRunning)
        return false;
    if (ContactClosed())
        return true;
    if (m_warningRule.bSearchUp)
        return SearchUp();
    plat::AfxMessageBox(kWrongConnection);
    OnStartStop();
    return false;
}

bool CSensitivityWarningPage::SearchUp()
{
    for (;;) {
        if (ContactClosed())
            return true;
        if (!m_bRunning)
            return false;
        m_dLevel = OnGrid(m_dLevel + kSearchUpStep);
        // The new level is compared with the generator's maximum before it is sent. With a maximum
        // of 1.2 V the search sends 0.75 and 1.0 V, then gives up at 1.25 V without putting it
        // out.
        if (m_dLevel > m_pSetup->m_dHGenUMax.Get()) {
            plat::AfxMessageBox(kWrongConnection);
            OnStartStop();
            return false;
        }
        SendLevel();
        // Three outcomes: nothing means the run was stopped and returns false, true means the
        // contact closed and returns true, and false goes round the loop for another step up.
        if (const std::optional<bool> closed = PollAfterStepUp(); !closed || *closed)
            return closed.value_or(false);
    }
}

std::optional<bool> CSensitivityWarningPage::PollAfterStepUp()
{
    for (int poll = 0; poll < kPollsAfterStepUp; ++poll) {
        if (!WaitStillBusy(0.05))
            return std::nullopt;
        SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
        // The short wait separates the request from the use of its answer, and also notices a run
        // stopped meanwhile.
        if (!WaitStillBusy(0.001))
            return std::nullopt;
        if (ShowContact())
            return true;
    }
    return false;
}

bool CSensitivityWarningPage::ContactClosed()
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    return ShowContact();
}

bool CSensitivityWarningPage::ShowContact()
{
    // The input index counts from 0 and the bit from 1: D1 is bit 1, D2 is bit 2.
    const int closed = halvorsk::GetBit(Records().Inputs(), m_nInput + 1);
    m_contact.SetOnOffContact(short(closed));
    m_contact.repaint();
    return closed != 0;
}

void CSensitivityWarningPage::OnNext()
{
    // Only the sensitivity's step has a next one; the button is disabled elsewhere.
    if (!m_bRunning || m_nMode != sensitivity)
        return;
    // The value kept is the reading of the last tick, in millivolts: 0.01234 V is stored as
    // "12.34".
    m_strCell[0] = plat::Format("%0.2f", m_dReading * 1000.0);
    UpdateDataGuarded(plat::FALSE);
    EnableDlgItem(IDC_LEVEL_SPIN, false);
    // The mode changes before the cells are painted, so the highlight moves to the warning cell.
    m_nMode = warning;
    PaintCells();
    if (!IsDlgButtonChecked(IDC_MEASURE_WARNING)) {
        OnStartStop();
        return;
    }
    EnableDlgItem(IDC_NEXT, false);
    SetLevelEditable(false);
    // The busy flag is held through the prompt and the search upwards, because a tick in between
    // would act on a level still being set up. It is cleared only when the contact was found
    // closed; otherwise the run is over.
    m_bBusy = 1;
    if (PrepareWarning())
        m_bBusy = 0;
}

void CSensitivityWarningPage::OnChangeLevel()
{
    // The edit is in millivolts and the member in volts: "125" becomes 0.125. Text that is not a
    // number gives 0.
    m_dLevel = OnGrid(std::atof(GetDlgItemText(IDC_LEVEL).toStdString().c_str()) / 1000.0);
}

void CSensitivityWarningPage::OnDeltaPos(int id, int delta)
{
    if (id != IDC_LEVEL_SPIN || !m_bRunning || m_nMode != sensitivity)
        return;
    // The generator takes no level below 0.
    m_dLevel = std::max(OnGrid(m_dLevel + delta * kManualStep), 0.0);
    SendLevel();
}

// Enter sends the typed level as the arrows send theirs.
void CSensitivityWarningPage::OnEnterWhileRunning(int editId)
{
    if (editId != IDC_LEVEL || m_nMode != sensitivity)
        return;
    // A typed level may be negative, as OnChangeLevel does not limit it, so it is raised to 0 here
    // before it is sent.
    m_dLevel = std::max(m_dLevel, 0.0);
    SendLevel();
}

// Both modes read and show the voltage. The sensitivity stops there and waits for the user, while
// the warning mode goes on to the contact and either stores the result or lowers the level for the
// next tick.
void CSensitivityWarningPage::OnTick()
{
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    m_dReading = Records().HfVoltage();
    SetDlgItemText(IDC_READING, QString::fromStdString(plat::Format("%0.3f", m_dReading * 1000.0)));
    if (m_nMode == sensitivity) {
        m_bBusy = 0;
        return;
    }
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(0.001))
        return;
    // The voltage was read before the contact and at the same generator level, so the stored value
    // belongs to the level at which the contact opened.
    if (!ShowContact()) {
        m_strCell[1] = plat::Format("%0.2f", m_dReading * 1000.0);
        UpdateDataGuarded(plat::FALSE);
        OnStartStop();
        return;
    }
    StepDown();
}

void CSensitivityWarningPage::StepDown()
{
    // From 0.5 V in steps of 0.01 V the level goes down to 0.01 V in 49 steps. The next would give
    // 0, which is not sent: the contact has not reacted, so the run ends with a message and no
    // warning voltage.
    const double next = OnGrid(m_dLevel - m_dStep);
    if (next <= 0.0) {
        plat::AfxMessageBox(kContactUnchanged);
        OnStartStop();
        return;
    }
    m_dLevel = next;
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    // The receiver gets half a second at the new level before the busy flag is cleared, so the
    // next tick measures the settled state.
    if (!WaitStillBusy(0.5))
        return;
    ShowLevel();
    m_bBusy = 0;
}

void CSensitivityWarningPage::OnStopRun()
{
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.setEnabled(false);
    SetLevelEditable(false);
    for (int id : {IDC_MEASURE_SENSITIVITY, IDC_MEASURE_WARNING, IDC_INPUT})
        EnableDlgItem(id, true);
    for (int id : {IDC_READING, IDC_LEVEL, IDC_FREQUENCY})
        SetDlgItemText(id, QString());
    EnableDlgItem(IDC_LEVEL_SPIN, false);
    EnableDlgItem(IDC_NEXT, false);
    PaintCells();
}

void CSensitivityWarningPage::SetLevelEditable(bool editable)
{
    if (auto* level = Item<QLineEdit>(IDC_LEVEL))
        level->setReadOnly(!editable);
}

// While running the cell being measured is white on blue.
void CSensitivityWarningPage::PaintCells()
{
    for (int mode : {sensitivity, warning}) {
        // The mode is added to the first cell's identifier, so the Mode values must keep matching
        // the cell numbers 0 and 1.
        QWidget* cell = GetDlgItem(IDC_SENSITIVITY + mode);
        if (!cell)
            continue;
        if (m_bRunning && mode == m_nMode)
            m_colours.Paint(cell, CPointColours::blue, plat::RGB(255, 255, 255));
        else
            cell->setPalette(QPalette());
    }
}
