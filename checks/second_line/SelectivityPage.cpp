// CSelectivityPage: the two hand-tuned limiting frequencies.
#include "SelectivityPage.h"

#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <cstdlib>
#include <utility>

namespace {

// The tuned frequency goes out once per timer period, so turning the up-down control quickly sends
// its latest value and not each step.
constexpr unsigned kPeriodMs = 50;
constexpr unsigned kRaiseToLimiting = 32856;
constexpr unsigned kLowerToLimiting = 32857;

}  // namespace

CSelectivityPage::CSelectivityPage(CSelectivityRule rule, CHostConnection* host)
    : CPageProv(IDD, 2, {CPageTimerRule::Fixed(kPeriodMs), 10, {UM_HFGEN}}, 2, host), m_rule(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_rule.title));
}

// Each cell has a one-sided norm, and the limit itself passes. With a lower limit of 300 Hz, an
// offset of 300 passes in cell 0 and 301 fails; any index other than 0 and 1 changes nothing.
void CSelectivityPage::CheckNorm(int index, double offset)
{
    if (index == 0)
        m_bNorm[0] = offset <= m_rule.dLowerLimit;
    else if (index == 1)
        m_bNorm[1] = offset >= m_rule.dUpperLimit;
}

void CSelectivityPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_rule.dialog); }

plat::BOOL CSelectivityPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_NEXT) {
        OnNext();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CSelectivityPage::OnFirstActivation()
{
    CheckDlgButton(IDC_LOWER, 1);
    CheckDlgButton(IDC_UPPER, 1);
    m_dBandFreq = HeaderReader().Hz(m_rule.bandEdge);
    // Stored cells hold absolute hertz, so F0 is taken off before judging. An empty cell, or one
    // beginning with 'T', is not judged and keeps the initial "in norm".
    for (int i = 0; i < 2; ++i)
        if (const std::string& cell = m_strCell[size_t(i)]; !cell.empty() && cell.front() != 'T')
            CheckNorm(i, std::atof(cell.c_str()) - m_dBandFreq);
    SetDlgItemText(IDC_LEVEL, QString::fromUtf8(m_rule.level));
    PaintCells();
}

bool CSelectivityPage::ValidateStart()
{
    if (!HeaderChannel(m_rule.bandEdge, m_dBandFreq))
        return false;
    // With both boxes ticked the lower frequency goes first, and OnNext moves on to the upper one.
    // With neither ticked the start is refused.
    if (IsDlgButtonChecked(IDC_LOWER))
        m_nMode = 0;
    else if (IsDlgButtonChecked(IDC_UPPER))
        m_nMode = 1;
    else
        return false;
    return true;
}

void CSelectivityPage::ResetResults()
{
    // The level is taken from the edit once per run, in volts; text that is not a number gives 0.
    m_dLevel = std::atof(GetDlgItemText(IDC_LEVEL).toStdString().c_str());
}

void CSelectivityPage::SwitchOnInstruments()
{
    m_bShowCurrent = 1;
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(m_pSetup->m_nTizm[2].Get()));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
    // The mode serves as a factor: mode 0 starts at F0 itself, mode 1 at F0 plus the upper start.
    // With F0 at 100000 Hz and an upper start of 5000 Hz, that is 100000 or 105000 Hz.
    m_dFreq = m_dBandFreq + m_rule.dUpperStart * m_nMode;
    SendFrequency();
    // The boxes are locked for the run because OnNext reads the upper one again to decide whether
    // a second frequency follows.
    EnableDlgItem(IDC_LOWER, false);
    EnableDlgItem(IDC_UPPER, false);
    EnableDlgItem(IDC_NEXT, true);
    PaintCells();
    AskTuning();
}

void CSelectivityPage::AskTuning()
{
    plat::AfxMessageBox(m_nMode == 0 ? kRaiseToLimiting : kLowerToLimiting);
    // Focus is set after the message box closes, so the user can tune at once.
    if (QWidget* edit = GetDlgItem(IDC_FREQ))
        edit->setFocus();
}

void CSelectivityPage::ShowLevel()
{
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
}

void CSelectivityPage::SendFrequency()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    ShowFrequency();
}

void CSelectivityPage::ShowFrequency()
{
    SetDlgItemText(IDC_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
}

// The tuned frequency reaches the generator on the next tick.
void CSelectivityPage::OnDeltaPos(int id, int delta)
{
    if (id == IDC_UPDOWN)
        m_dFreq += delta;
}

void CSelectivityPage::OnTick()
{
    // The frequency is sent on every tick, changed or not, which is how a step made in OnDeltaPos
    // reaches the generator.
    SendFrequency();
    m_bBusy = 0;
}

// Records the tuned frequency in the cell of the current mode, judges it by its distance from F0,
// then either ends the run or turns to the upper frequency. A click outside a run is ignored.
void CSelectivityPage::OnNext()
{
    if (!IsRunning())
        return;
    m_strCell[size_t(m_nMode)] = plat::Format("%0.0f", m_dFreq);
    CheckNorm(m_nMode, m_dFreq - m_dBandFreq);
    UpdateDataGuarded(plat::FALSE);
    // The run ends after the upper frequency, or after the lower one when the upper box is not
    // ticked.
    if (m_nMode == 1 || !IsDlgButtonChecked(IDC_UPPER)) {
        OnStartStop();
        return;
    }
    m_nMode = 1;
    SetDlgItemText(IDC_NEXT, QString::fromUtf8(m_rule.recordUpper));
    PaintCells();
    m_dFreq = m_dBandFreq + m_rule.dUpperStart;
    AskTuning();
}

void CSelectivityPage::OnStopRun()
{
    // Cleared before painting, so that no cell is drawn as current and both show their norm
    // colours.
    m_bShowCurrent = 0;
    PaintCells();
    EnableDlgItem(IDC_LOWER, true);
    EnableDlgItem(IDC_UPPER, true);
    // The level stays for the next run: an empty field would start it at 0 V.
    ShowLevel();
    SetDlgItemText(IDC_FREQ, {});
    SetDlgItemText(IDC_NEXT, QString::fromUtf8(m_rule.recordLower));
    EnableDlgItem(IDC_NEXT, false);
}

void CSelectivityPage::PaintCells() const
{
    for (int i = 0; i < 2; ++i) {
        QWidget* cell = GetDlgItem(IDC_FIRST_CELL + i);
        if (!cell)
            continue;
        // Being current comes before being out of norm: a cell that failed earlier is blue while
        // it is tuned again and turns red only if it still fails.
        if (m_bShowCurrent && i == m_nMode)
            m_colours.Paint(cell, CPointColours::blue, plat::RGB(255, 255, 255));
        else if (!m_bNorm[size_t(i)])
            m_colours.Paint(cell, CPointColours::red, plat::RGB(255, 255, 255));
        else
            cell->setPalette(QPalette());
    }
}
