// CPageProv122: the two hand-tuned limiting frequencies.
#include "PageProv122.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <cstdlib>

namespace quilbrex {

namespace {

// Lets the user tune a generator to two limiting frequencies and stores them as absolute values,
// judged by their distance from the band's lower edge F0. ValidateStart and ResetResults set the
// edge, the mode and the level that SwitchOnInstruments then uses. While the run lasts, m_dFreq
// holds the tuned frequency: the spin control changes it, the tick sends it and OnNext stores it.
// Mode 0 is the lower frequency and mode 1 the upper, and the mode is also the index of the cell
// and its norm.
constexpr double kUpperStart = 4000;   // Hz above F0 where the upper frequency is sought from
constexpr double kLowerLimit = 600;    // Hz above F0 at most
constexpr double kUpperLimit = 3400;   // Hz above F0 at least
// The tuned frequency is sent about 20 times a second, whether or not it has changed.
constexpr unsigned kPeriodMs = 50;
constexpr unsigned kRaiseToLimiting = 32856;
constexpr unsigned kLowerToLimiting = 32857;

}  // namespace

CPageProv122::CPageProv122(CHostConnection* host)
    : CPageProv(IDD, 2, {CPageTimerRule::Fixed(kPeriodMs), 10, {UM_HFGEN}}, 2, host)
{
    setWindowTitle(QStringLiteral("Проверка избирательности приемника"));
}

// Takes the distance from F0, not the frequency itself. Both limits are inclusive: 600 passes for
// the lower frequency and 601 fails, 3400 passes for the upper and 3399 fails.
void CPageProv122::CheckNorm(int index, double offset)
{
    if (index == 0)
        m_bNorm[0] = offset <= kLowerLimit;
    else if (index == 1)
        m_bNorm[1] = offset >= kUpperLimit;
}

void CPageProv122::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT disabled = plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {300, 170, {
        {DialogControl::group, IDC_FRAME, {4, 4, 292, 162}},
        {DialogControl::group, plat::IDC_STATIC, {14, 16, 130, 64}, "Избирательность приемника"},
        {DialogControl::check, IDC_LOWER, {22, 32, 70, 10}, "F нижняя, Гц"},
        {DialogControl::edit, IDC_FIRST_CELL, {94, 30, 44, 12}},
        {DialogControl::check, IDC_UPPER, {22, 54, 70, 10}, "F верхняя, Гц"},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {94, 52, 44, 12}},
        {DialogControl::group, plat::IDC_STATIC, {154, 16, 132, 64}, "ВЧ генератор"},
        {DialogControl::edit, IDC_LEVEL, {164, 32, 50, 12}},
        {DialogControl::label, plat::IDC_STATIC, {218, 34, 10, 8}, "В"},
        {DialogControl::edit, IDC_FREQ, {164, 54, 50, 12}},
        {DialogControl::label, plat::IDC_STATIC, {218, 56, 12, 8}, "Гц"},
        {DialogControl::upDown, IDC_UPDOWN, {234, 53, 10, 14}},
        {DialogControl::button, IDC_START_STOP, {14, 146, 50, 14}, "Старт"},
        {DialogControl::button, IDC_NEXT, {70, 146, 50, 14}, "Дальше", nullptr, disabled},
        {DialogControl::label, IDC_SPIN, {126, 149, 12, 8}, "|"},
    }});
}

plat::BOOL CPageProv122::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_NEXT) {
        OnNext();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv122::OnFirstActivation()
{
    CheckDlgButton(IDC_LOWER, 1);
    CheckDlgButton(IDC_UPPER, 1);
    m_dBandFreq = HeaderReader().Hz(CHeaderField::bandLower);
    // Judges the stored readings again, so that the colours are right before a run. Empty cells
    // and those starting with T are skipped, since atof would read them as 0 and judge an offset
    // of minus F0.
    for (int i = 0; i < 2; ++i)
        if (const std::string& cell = m_strCell[size_t(i)]; !cell.empty() && cell.front() != 'T')
            CheckNorm(i, std::atof(cell.c_str()) - m_dBandFreq);
    SetDlgItemText(IDC_LEVEL, QStringLiteral("2.5"));
    PaintCells();
}

bool CPageProv122::ValidateStart()
{
    // The band edge is read again at the start, as the header may have changed since the page was
    // first shown; if it can't be read, the run does not start.
    if (!HeaderReader().Channel(CHeaderField::bandLower, m_dBandFreq))
        return false;
    // With both boxes ticked the run begins with the lower frequency and OnNext goes on to the
    // upper. With neither there is nothing to measure.
    if (IsDlgButtonChecked(IDC_LOWER))
        m_nMode = 0;
    else if (IsDlgButtonChecked(IDC_UPPER))
        m_nMode = 1;
    else
        return false;
    return true;
}

void CPageProv122::ResetResults()
{
    // Read once per run; later edits of the field are not sent to the generator.
    m_dLevel = std::atof(GetDlgItemText(IDC_LEVEL).toStdString().c_str());
}

void CPageProv122::SwitchOnInstruments()
{
    m_bShowCurrent = 1;
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(m_pSetup->m_nTizm[2].Get()));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
    // Mode 0 starts at F0 itself and mode 1 at F0 + 4000, so the user tunes upwards for the lower
    // frequency and downwards for the upper.
    m_dFreq = m_dBandFreq + kUpperStart * m_nMode;
    SendFrequency();
    // Locked for the run, because OnNext reads the upper box to decide whether to go on.
    EnableDlgItem(IDC_LOWER, false);
    EnableDlgItem(IDC_UPPER, false);
    EnableDlgItem(IDC_NEXT, true);
    PaintCells();
    // Comes last, so the generator already gives the starting signal when the user is asked to
    // tune.
    AskTuning();
}

void CPageProv122::AskTuning()
{
    plat::AfxMessageBox(m_nMode == 0 ? kRaiseToLimiting : kLowerToLimiting);
    // Done after the message box has closed, so that the focus goes to the frequency field.
    if (QWidget* edit = GetDlgItem(IDC_FREQ))
        edit->setFocus();
}

void CPageProv122::ShowLevel()
{
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
}

void CPageProv122::SendFrequency()
{
    // The field is rewritten from m_dFreq together with each sending, so it shows what the
    // generator was told.
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    ShowFrequency();
}

void CPageProv122::ShowFrequency()
{
    SetDlgItemText(IDC_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
}

// The tuned frequency reaches the generator on the next tick.
void CPageProv122::OnDeltaPos(int id, int delta)
{
    if (id == IDC_UPDOWN)
        m_dFreq += delta;
}

void CPageProv122::OnTick()
{
    SendFrequency();
    m_bBusy = 0;
}

void CPageProv122::OnNext()
{
    // Without a run there is no tuned frequency to store.
    if (!IsRunning())
        return;
    // The cell gets the absolute frequency in whole hertz, the norm its distance from F0.
    m_strCell[size_t(m_nMode)] = plat::Format("%0.0f", m_dFreq);
    CheckNorm(m_nMode, m_dFreq - m_dBandFreq);
    UpdateDataGuarded(plat::FALSE);
    // The upper frequency is the last step, so the run ends after it, or after the lower one if
    // the upper is not wanted.
    if (m_nMode == 1 || !IsDlgButtonChecked(IDC_UPPER)) {
        OnStartStop();
        return;
    }
    // Changed before painting, so the blue mark moves to the second cell and the first shows its
    // verdict.
    m_nMode = 1;
    PaintCells();
    // Not sent here: the next tick passes the new starting point to the generator.
    m_dFreq = m_dBandFreq + kUpperStart;
    AskTuning();
}

void CPageProv122::OnStopRun()
{
    // Cleared before painting, or the last measured cell would stay blue instead of showing its
    // verdict.
    m_bShowCurrent = 0;
    PaintCells();
    EnableDlgItem(IDC_LOWER, true);
    EnableDlgItem(IDC_UPPER, true);
    // The level stays for the next run: an empty field would start it at 0 V.
    ShowLevel();
    SetDlgItemText(IDC_FREQ, {});
    EnableDlgItem(IDC_NEXT, false);
}

void CPageProv122::PaintCells() const
{
    for (int i = 0; i < 2; ++i) {
        QWidget* cell = GetDlgItem(IDC_FIRST_CELL + i);
        if (!cell)
            continue;
        // The cell being measured is blue even if its last reading was outside the norm. A default
        // palette drops the colours set earlier.
        if (m_bShowCurrent && i == m_nMode)
            m_colours.Paint(cell, CPointColours::blue, plat::RGB(255, 255, 255));
        else if (!m_bNorm[size_t(i)])
            m_colours.Paint(cell, CPointColours::red, plat::RGB(255, 255, 255));
        else
            cell->setPalette(QPalette());
    }
}

}  // namespace quilbrex
