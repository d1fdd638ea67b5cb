// CSelectV: tuning, switching, polling and prefilter of the selective voltmeter window.
#include "SelectV.h"

#include "CommandValue.h"
#include "SelectVIds.h"

#include "MeasurementHelpers.h"
#include "Rounding.h"
#include "TextFunctions.h"
#include "platform/mainwnd.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace glassvorn {

using namespace halvorsk;
using plat::LPARAM;
using plat::WPARAM;

namespace {

// Turns the selective voltmeter's controls into commands for the frame and shows the levels that
// come back. A new frequency is first clamped by CheckMinMaxF, then SendFrequency writes it to the
// edit and PostFrequency fits the band and posts it. Switching on starts a timer whose ticks ask
// for readings, which return through ShowReading or OnUpdate. The prefilter replaces the limits in
// the shared set-up record, so it has to be switched through OnBnClickedAnadigma, which also puts
// them back.
const instr::InstrumentClass kClass = {IDD_SELECTV, "Glassvorn.dll", "CSelectV", UM_SELV, UM_SELV_UPDATE};

const int kBandRadios[4] = {IDC_BAND, IDC_BAND_1740, IDC_BAND_400, IDC_BAND_25};
// Used only to recognise a clicked button, so the order has no meaning here; the range number
// comes from the radio group in DoDataExchange.
const int kRangeRadios[7] = {IDC_RANGE, IDC_RANGE_10MV, IDC_RANGE_100MV, IDC_RANGE_1V, IDC_RANGE_10V, IDC_RANGE_100V,
                             IDC_RANGE_3V};
const int kTimeRadios[4] = {IDC_TIZM, IDC_TIZM_05, IDC_TIZM_1, IDC_TIZM_2};

// The band limits tagSetup had when the last window of the process was initialised.
double s_dSelVFreqMin = 0;
// The record must hold its ordinary limits when a window is initialised, since this pair is what
// OnBnClickedAnadigma restores when the prefilter goes off.
double s_dSelVFreqMax = 0;

bool Contains(const int* first, const int* last, int id)
{
    return std::find(first, last, id) != last;
}

}  // namespace

CSelectV::CSelectV(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
                   instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CInstrumentWnd(kClass, frame, setup, pribor, selv, msec)
{
}

CSelectV::CSelectV(QWidget* parent) : CSelectV(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

int CSelectV::Create()
{
    if (!m_pSetup || !m_pSELV_W)
        return 0;  // a window made without the shared records cannot run
    // The record keeps the time itself and the radios need an index; OnBnClicked_Tizm converts the
    // other way.
    m_nTizmIndex = GetiT(m_pSetup->m_nTizm[3]);
    // The class library makes the application's main window the owner.
    m_hOwner = plat::AfxGetMainWnd();
    return instr::CInstrumentWnd::Create();
}

void CSelectV::AfterCreate()
{
    // The opening frequency may lie outside the limits. It is clamped here, and the UpdateData
    // below shows the result.
    m_dFreq = CheckMinMaxF(m_dFreq);
    if (m_dLevel < 0)
        m_dLevel = 0;
    UpdateData(plat::FALSE);
    GetDlgItem(IDC_WIDE)->setToolTip(LS(IDC_WIDE));
    GetDlgItem(IDC_RESET)->setToolTip(LS(IDC_RESET));
    GetDlgItem(IDC_DEBUG_A)->setToolTip(LS(IDC_DEBUG_A));
    // The filter sits on each child so that the arrow keys tune wherever the focus is; a child
    // added later would need it too.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Null until Create has set the owner. PostFrequency then posts nothing and ToggleParts starts no
// timer.
plat::HWND CSelectV::CommandTarget() const
{
    return m_hOwner;
}

plat::BOOL CSelectV::OnInitDialog()
{
    instr::CInstrumentWnd::OnInitDialog();
    // Copied before OnV below, which runs OnBnClickedAnadigma and may write these copies back into
    // the record.
    s_dSelVFreqMin = m_pSetup->m_dSelVFreqMin;
    s_dSelVFreqMax = m_pSetup->m_dSelVFreqMax;
    auto* slider = Item<QSlider>(IDC_SLIDER);
    // The slider counts hundredths of a hertz: 1650 Hz is position 165000. An int therefore
    // reaches to about 21 MHz.
    slider->setRange(static_cast<int>(s_dSelVFreqMin / 0.01), static_cast<int>(s_dSelVFreqMax / 0.01));
    m_nSliderPos = static_cast<int>(m_dFreq / 0.01);
    QFont font(QString::fromLatin1("Arial Cyr"));  // not a literal: Qt's font caches outlive the plug-in
    // The size follows the edit's height but never drops under 8 pixels; a height of 30 gives 30 /
    // 1.1 * 0.8 = 21.8, cut to 21.
    font.setPixelSize(std::max(8, static_cast<int>(m_pFreqEdit->height() / 1.1 * 0.8)));
    m_pFreqEdit->setFont(font);
    SetupIndicator(*m_pScreen, m_pSetup->m_bNewHF25 ? 1.3 : 1.1, 100, 1);
    m_pScreen->SetText(ConverDtoStrU(), true);
    // Disabled before OnV, which takes an enabled screen as the sign that the voltmeter runs and
    // would switch the prefilter on. EnablePribors then sets the state that the flags call for.
    m_pScreen->setEnabled(false);
    m_pFreqEdit->setEnabled(false);
    UpdateData(plat::FALSE);
    OnV();
    EnablePribors();
    if (m_pSetup->m_nDebugOption) {
        for (int id : {IDC_DEBUG_A, IDC_KU, IDC_DEBUG_B})
            ShowDlgItem(id, true);
    }
    EnableDlgItem(IDC_PREFILTER, false);
    m_bPrefilter = 0;
    if (m_pSetup->m_bNewHF25) {
        ShowDlgItem(IDC_WIDE, true);
        ShowDlgItem(IDC_PREFILTER, m_pSetup->m_bAnadigma != 0);
    }
    UpdateData(plat::FALSE);
    SetDlgItemText(IDC_FREQ_GROUP, QString::fromStdString(plat::Format(
        LS(IDS_FREQ_GROUP).toStdString().c_str(), s_dSelVFreqMin / 1000, s_dSelVFreqMax / 1000)));
    // The voltmeter does not poll while the focus is in the frequency or step edit; the window
    // opens with it on the chosen band, so a voltmeter switched on by a double click reads.
    constexpr int kBandRadios[] = {IDC_BAND, IDC_BAND_1740, IDC_BAND_400, IDC_BAND_25};
    GetDlgItem(kBandRadios[m_nBand >= 0 && m_nBand < 4 ? m_nBand : 0])->setFocus();
    // FALSE tells the dialog code that the focus has been set here and must be left alone.
    return plat::FALSE;
}

// UpdateData(TRUE) overwrites all these members from the controls, and UpdateData(FALSE) does the
// reverse. A member changed in code must be written out before the next read, or the change is
// lost. The frequency m_dFreq is not exchanged, only its text is.
void CSelectV::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Radio(pDX, IDC_RANGE, m_nRangeRadio);
    plat::DDX_Radio(pDX, IDC_UNIT, m_nUnit);
    plat::DDX_Radio(pDX, IDC_BAND, m_nBand);
    plat::DDX_Radio(pDX, IDC_TIZM, m_nTizmIndex);
    plat::DDX_Text(pDX, IDC_FREQ, m_strFreq);
    plat::DDX_Text(pDX, IDC_STEP, m_dStep);
    plat::DDX_Text(pDX, IDC_DEBUG_A, m_strDebugA);
    plat::DDX_Text(pDX, IDC_WIDE, m_strWide);
    plat::DDX_Text(pDX, IDC_DEBUG_B, m_strDebugB);
    plat::DDX_Slider(pDX, IDC_SLIDER, m_nSliderPos);
    plat::DDX_Check(pDX, IDC_PREFILTER, m_bPrefilter);
    plat::DDX_Check(pDX, IDC_PAD, m_bPad);
}

plat::LRESULT CSelectV::WindowProc(plat::UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UM_SELV_WINDOW)
        return 0;
    if (message == UM_SELV_ONOFF) {
        // Other codes are dropped here and do not reach the base class.
        if (wParam == CMD_ON || wParam == CMD_OFF)
            SendMessageToFrame(wParam, 0);
        return 0;
    }
    return instr::CInstrumentWnd::WindowProc(message, wParam, lParam);
}

void CSelectV::PostFrequency()
{
    // FitBand may raise the band and call OnF, which comes back here. The nested call finds the
    // band already fitting, so the recursion ends after one round.
    FitBand();
    // An enabled edit stands for a generator that is on; while it is off, tuning changes only the
    // display.
    if (!CommandTarget() || !m_pFreqEdit->isEnabled())
        return;
    m_strFreq = ConverDtoStrF();
    UpdateData(plat::TRUE);
    SendMessageToFrame(CMD_SET_FREQ_HF, FrequencyParam(m_dFreq));
}

// Keeps the band index from being lower than the frequency allows. At 500 Hz MaxPolosa gives 2, so
// band 1 is raised to 2 while band 3 stays. An index of -1, with no radio checked, is raised as
// well.
void CSelectV::FitBand()
{
    UpdateData(plat::TRUE);
    const int allowed = MaxPolosa(m_dFreq);
    if (m_nBand < allowed) {
        m_nBand = allowed;
        // Written out before OnF, which reads the radios again and would otherwise bring the old
        // band back.
        UpdateData(plat::FALSE);
        OnF();
    }
    AllowBands(allowed);
}

// A band is offered when its index is at least the allowed one: with 2, the first two radios are
// disabled and the last two enabled. MaxPolosa returns 3 at most, so the last one stays available.
void CSelectV::AllowBands(int allowed)
{
    EnableDlgItem(IDC_BAND, allowed == 0);
    EnableDlgItem(IDC_BAND_1740, allowed < 2);
    EnableDlgItem(IDC_BAND_400, allowed < 3);
    EnableDlgItem(IDC_BAND_25, allowed < 4);
}

// Returns the lowest band index usable at a frequency. The bounds belong to the higher frequency
// side: 1650 Hz gives 0, 1649 gives 1, 300 gives 2 and 299 gives 3.
int CSelectV::MaxPolosa(double f)
{
    if (f >= 1650)
        return 0;
    if (f >= 970)
        return 1;
    if (f >= 300)
        return 2;
    return 3;
}

void CSelectV::OnF()
{
    UpdateData(plat::TRUE);
    if (m_nBand >= 0 && m_nBand <= 3) {
        // The band goes out before the frequency, the same order as in OnTimer and
        // OnBnClickedAnadigma.
        SendMessageToFrame(CMD_SET_BAND, m_nBand);
        PostFrequency();
    }
}

// Clamps the frequency and brings the member, slider position, text and group caption into line.
// It sends nothing and does not refresh the edit or slider; callers follow it with SendFrequency
// or UpdateData.
double CSelectV::CheckMinMaxF(double f)
{
    const double upper = m_pSetup->m_dSelVFreqMax;
    double lower = m_pSetup->m_dSelVFreqMin;
    // On this range the newer device starts at 5 kHz unless the prefilter is on, so 1200 Hz
    // becomes 5000 Hz.
    if (m_nRangeRadio == 5 && m_pSetup->m_bNewHF25 && !m_bPrefilter)
        lower = 5000;
    // std::clamp needs its bounds in order, and the raised lower limit could exceed a small upper
    // one; the min prevents that.
    f = std::clamp(f, std::min(lower, upper), upper);
    // Set before the text is made, because ConverDtoStrF reads the member and not the argument.
    m_dFreq = f;
    m_nSliderPos = static_cast<int>(f / 0.01);
    m_strFreq = ConverDtoStrF();
    SetDlgItemText(IDC_FREQ_GROUP, QString::fromStdString(plat::Format(
        LS(IDS_FREQ_GROUP).toStdString().c_str(), lower / 1000, upper / 1000)));
    return f;
}

QString CSelectV::ConverDtoStrF()
{
    std::string decimals;
    double rounded = 0;
    // Gives the number of decimals as text, along with the rounded value. With "2" and 1000 the
    // result is "1000.00 Гц", padded on the left to at least seven characters.
    PrepareForIndicator(decimals, m_pSetup->m_nIndicatorDigits[2], m_dFreq, rounded);
    return QString::fromStdString(plat::Format("%7.*f", std::atoi(decimals.c_str()), rounded))
           + instr::UnitsInLanguage(QStringLiteral(" Гц"));
}

void CSelectV::SendFrequency()
{
    m_strFreq = ConverDtoStrF();
    // The edit must show the new text before PostFrequency, whose UpdateData(TRUE) reads it back.
    UpdateData(plat::FALSE);
    PostFrequency();
}

void CSelectV::OnDeltaPos(int id, int delta)
{
    if (id == IDC_FREQ_SPIN) {
        CheckMinMaxF(m_dFreq + delta * m_dStep);
        SendFrequency();
    } else if (id == IDC_STEP_SPIN) {
        // The frequency moves by adding steps, but the step itself moves by powers of ten: 1 goes
        // up to 10 or down to 0.1. Going below 0.01 is caught by CheckStep_FSel.
        m_dStep = tessaprim::dRound(m_dStep * std::pow(10.0, delta), 2);
        CheckStep_FSel();
    }
}

void CSelectV::OnSliderMoved(int id, int position)
{
    CheckMinMaxF(position * 0.01);
    SendFrequency();
}

void CSelectV::CheckStep_FSel()
{
    // The inner max keeps the upper bound from falling under 0.01, which std::clamp does not
    // allow.
    m_dStep = std::clamp(m_dStep, 0.01, std::max(0.01, double(m_pSetup->m_dSelVFreqMax)));
    UpdateData(plat::FALSE);
}

bool CSelectV::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // In the step and frequency fields the arrows keep their usual meaning. Elsewhere they
        // tune by one step, and returning true consumes the key, so the arrows do not also move
        // between the radio buttons.
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && !IsFocusIn({IDC_STEP_SPIN, IDC_STEP, IDC_FREQ})) {
            OnDeltaPos(IDC_FREQ_SPIN, key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return instr::CInstrumentWnd::eventFilter(watched, e);
}

plat::BOOL CSelectV::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    // Typed values take effect when the field loses the focus, not at each key.
    if (code == plat::EN_KILLFOCUS && id == IDC_STEP) {
        UpdateData(plat::TRUE);
        CheckStep_FSel();
        return plat::TRUE;
    }
    if (code == plat::EN_KILLFOCUS && id == IDC_FREQ) {
        UpdateData(plat::TRUE);
        // The field's text carries the unit, so it is stripped before the conversion. Text without
        // a number converts to 0 and ends up at the lower limit.
        CheckMinMaxF(std::atof(LeaveOnlyNumerals(m_strFreq.toStdString()).c_str()));
        SendFrequency();
        return plat::TRUE;
    }
    if (code != plat::BN_CLICKED)
        return instr::CInstrumentWnd::OnCommand(wParam, lParam);
    if (Contains(std::begin(kBandRadios), std::end(kBandRadios), id))
        return OnF(), plat::TRUE;
    if (Contains(std::begin(kRangeRadios), std::end(kRangeRadios), id))
        return OnV(), plat::TRUE;
    // Relies on the unit radios having consecutive ids.
    if (id >= IDC_UNIT && id <= IDC_UNIT_DBM)
        return OnDC_V_dB(), plat::TRUE;
    if (Contains(std::begin(kTimeRadios), std::end(kTimeRadios), id))
        return OnBnClicked_Tizm(), plat::TRUE;
    switch (id) {
    case IDC_RESET:
        m_dFreq = m_pSetup->m_dSelVFreqMin;
        SendFrequency();
        return plat::TRUE;
    case IDC_PREFILTER:
        OnBnClickedAnadigma();
        return plat::TRUE;
    case IDC_PAD:
        OnBnClickedAnadigma20();
        return plat::TRUE;
    case ID_VOLTMETER:
    case ID_GENERATOR: {
        const int target = id == ID_VOLTMETER ? IDC_SCREEN : IDC_FREQ;
        // The menu takes the same path as a double click, so ToggleParts does the work for both
        // commands. With lParam 1 it runs twice, which restarts a running instrument, as
        // OnBnClicked_Tizm needs.
        SimulateDblClk(target);
        if (lParam == 1)
            SimulateDblClk(target);
        return plat::TRUE;
    }
    case ID_FONT:
        OnChangeFont({m_pScreen});
        {
            // Only the family is taken over, so the size worked out in OnInitDialog is kept.
            QFont font = m_pFreqEdit->font();
            font.setFamily(m_pScreen->GetLogFont().family());
            m_pFreqEdit->setFont(font);
        }
        return plat::TRUE;
    case ID_COPY:
        return CopyIndicatorText(IDC_SCREEN);
    default:
        return instr::CInstrumentWnd::OnCommand(wParam, lParam);
    }
}

void CSelectV::OnLButtonDblClk(plat::UINT flags, plat::CPoint point)
{
    if (GetItemRect(IDC_SCREEN).PtInRect(point) || GetItemRect(IDC_FREQ).PtInRect(point))
        ToggleParts();
}

void CSelectV::ToggleParts()
{
    UpdateData(plat::TRUE);
    if (m_nRangeRadio > 2) {
        // The flag still holds the old state here: the box is enabled when the voltmeter is about
        // to go on and disabled when it is about to go off.
        EnableDlgItem(IDC_PREFILTER, !m_bOnV);
    } else {
        EnableDlgItem(IDC_PREFILTER, false);
        m_bPrefilter = 0;
    }
    if (m_bOnV) {
        // Cleared and written to the box first, because OnBnClickedAnadigma reads the box. It then
        // restores the ordinary limits before the instrument goes off.
        m_bPrefilter = 0;
        UpdateData(plat::FALSE);
        OnBnClickedAnadigma();
        OffPribor();
    } else {
        EnableDlgItem(IDC_WIDE, true);
        m_nSpinner = 0;
        // The record has to be filled before CMD_ON, which passes the way to it. The band travels
        // in m_nAux1 and the measuring time in m_nAux4.
        m_pSELV_W->m_nAux1 = m_nBand;
        m_pSELV_W->m_nRange = m_nActualRange;
        m_pSELV_W->m_dFreq = m_dFreq;
        m_pSELV_W->m_nAux4 = m_pSetup->m_nTizm[3];
        // This is the address of the member pointer, not of the record, so the receiver has one
        // more indirection to follow.
        SendMessageToFrame(CMD_ON, reinterpret_cast<LPARAM>(&m_pSELV_W));
        SendMessageToFrame(CMD_OUTPUT_ON, 0);
        m_nTimer = CommandTarget() ? StartPartTimer(1, 3) : 0;
        // Without a timer no reading would be asked for, so both switch-on commands are taken
        // back. The return comes before the flags are set and the displays enabled.
        if (!m_nTimer) {
            plat::MessageBox(this, "Нет запуска таймера", "Test", plat::MB_OK);
            SendMessageToFrame(CMD_OFF, PART_VOLTMETER);
            SendMessageToFrame(CMD_OUTPUT_OFF, 0);
            return;
        }
        m_bOnV = m_bOnGen = 1;
    }
    // Flips the present state, which is right only while it agrees with the flags; EnablePribors
    // sets it from the flags instead.
    m_pScreen->setEnabled(!m_pScreen->isEnabled());
    m_pFreqEdit->setEnabled(!m_pFreqEdit->isEnabled());
    m_pScreen->repaint();
    m_pFreqEdit->repaint();
    m_pWideEdit->repaint();
}

// Stops the timer, tells the frame and clears the flags, but leaves the enabled state of the
// displays to the caller. Calling it again sends the commands again but kills no timer, since the
// id has been zeroed.
int CSelectV::OffPribor()
{
    m_strWide = QStringLiteral(" ");
    EnableDlgItem(IDC_WIDE, false);
    SetDlgItemText(IDC_WIDE, QString());
    ShowDlgItem(IDC_WARNING, false);
    if (m_nTimer)
        KillTimer(m_nTimer);
    m_nTimer = 0;
    SendMessageToFrame(CMD_OFF, PART_VOLTMETER);
    SendMessageToFrame(CMD_OUTPUT_OFF, 0);
    m_bOnV = m_bOnGen = 0;
    return 1;
}

void CSelectV::EnablePribors()
{
    m_pScreen->setEnabled(m_bOnV != 0);
    m_pFreqEdit->setEnabled(m_bOnGen != 0);
    m_pScreen->repaint();
    m_pFreqEdit->repaint();
}

bool CSelectV::IsEditing() const
{
    return IsFocusIn({IDC_STEP_SPIN, IDC_STEP, IDC_FREQ});
}

void CSelectV::OnTimer(plat::UINT_PTR id)
{
    // Polling pauses while the user types, and m_bBusy drops a tick that arrives while the
    // commands of an earlier one are still running.
    if (id != 1 || IsFocusIn({IDC_FREQ, IDC_STEP}) || m_bBusy)
        return;
    m_bBusy = 1;
    ShowSpinner(IDC_SPINNER, m_nSpinner);
    if (m_nSpinner > 16)
        m_nSpinner = 0;
    // With the prefilter on, counter values 3, 7, 11 and 15 send the option, band and frequency
    // again in place of asking for a reading.
    if (m_bPrefilter && m_nSpinner % 4 == 3) {
        SendMessageToFrame(CMD_SWITCH_OPTION, CMD_ON);
        SendMessageToFrame(CMD_SET_BAND, m_nBand);
        PostFrequency();
    } else {
        SendMessageToFrame(CMD_READ_U, 0);
    }
    if (!m_bPrefilter)
        SendMessageToFrame(CMD_POLL, 0);
    m_bBusy = 0;
}

void CSelectV::ShowReading(WPARAM code, double value)
{
    if (code != CMD_NEW_U)
        return;
    m_dLevel = value;
    // The level is already a number here, so it goes on as a plain refresh with 0 and is not
    // decoded a second time.
    OnUpdate(CMD_REFRESH, 0);
}

plat::LRESULT CSelectV::OnUpdate(WPARAM code, LPARAM value)
{
    switch (static_cast<int>(code)) {
    case CMD_NEW_U:
    case CMD_REMOTE_U:
        // A zero parameter keeps the former level and only redraws it.
        if (value)
            m_dLevel = LevelOfParam(value);
        [[fallthrough]];
    case CMD_REFRESH:
        SetNewU();
        // Writing the fields out now would overwrite what the user is typing.
        if (!IsEditing())
            UpdateData(plat::FALSE);
        break;
    // Only the display follows here; no command goes back to the frame, unlike in ToggleParts.
    case CMD_ON:
        m_bOnV = m_bOnGen = 1;
        EnablePribors();
        UpdateData(plat::FALSE);
        break;
    case CMD_OFF:
    case CMD_OFF_BY_HOST:
        m_bOnV = m_bOnGen = 0;
        // OffPribor is needed for more than the flags: it also stops the timer and sends the off
        // commands.
        OffPribor();
        EnablePribors();
        UpdateData(plat::FALSE);
        break;
    case CMD_OVERLOAD:
        if (value)
            OnOverload(LevelOfParam(value));
        break;
    case CMD_SHOW_DAC1:
        m_pScreen->SetOverload(static_cast<int>(value), m_pSetup->m_nDebugOption == 0);
        break;
    default:
        break;
    }
    return 0;
}

void CSelectV::OnContextMenu(QWidget* pWnd, plat::CPoint point)
{
    ShowContextMenu(pWnd, point, {{IDC_SCREEN, ID_COPY}}, IDR_MENU);
}

bool CSelectV::IsMenuItemChecked(plat::UINT command) const
{
    return (command == ID_VOLTMETER && m_bOnV) || (command == ID_GENERATOR && m_bOnGen);
}

bool CSelectV::HasPrefilter() const
{
    return m_pSetup->m_bNewHF25 && m_pSetup->m_bAnadigma;
}

void CSelectV::OnBnClickedAnadigma()
{
    UpdateData(plat::TRUE);
    if (m_bPrefilter) {
        ShowDlgItem(IDC_WARNING, false);
        m_dSavedMax = s_dSelVFreqMax;
        m_dSavedMin = s_dSelVFreqMin;
        // The prefilter works from 24 to 630 kHz, so these limits replace the ordinary ones for
        // whoever reads the record. A frequency of 10 kHz is moved up to 24 kHz by the
        // CheckMinMaxF below.
        m_pSetup->m_dSelVFreqMax = 630000.0;
        m_pSetup->m_dSelVFreqMin = 24000.0;
    } else {
        m_bPad = 0;
        // The saved value serves here only as a sign that the prefilter has been on; the limits
        // themselves come from the file-level copies.
        if (m_dSavedMax > 0)
            m_pSetup->m_dSelVFreqMax = s_dSelVFreqMax;
        if (m_dSavedMin > 0)
            m_pSetup->m_dSelVFreqMin = s_dSelVFreqMin;
    }
    // The range has to change before the position is written, because a slider cuts a position to
    // its current range.
    Item<QSlider>(IDC_SLIDER)->setRange(static_cast<int>(m_pSetup->m_dSelVFreqMin / 0.01),
                                        static_cast<int>(m_pSetup->m_dSelVFreqMax / 0.01));
    CheckMinMaxF(m_dFreq);
    UpdateData(plat::FALSE);
    EnableDlgItem(IDC_WIDE, !m_bPrefilter);
    SetDlgItemText(IDC_WIDE, QString());
    // The option goes out first, then the band and the frequency that belong to the new limits.
    SendMessageToFrame(CMD_SWITCH_OPTION, m_bPrefilter ? CMD_ON : CMD_OFF);
    ChangePredel_U();
    SendMessageToFrame(CMD_SET_BAND, m_nBand);
    PostFrequency();
}

void CSelectV::OnBnClickedAnadigma20()
{
    UpdateData(plat::TRUE);
    UpdateData(plat::FALSE);
}

void CSelectV::OnBnClicked_Tizm()
{
    UpdateData(plat::TRUE);
    // Stored before the restart below, since ToggleParts copies it from here into the record that
    // goes with CMD_ON.
    m_pSetup->m_nTizm[3] = static_cast<int32_t>(GetkoefMetrLimit(m_nTizmIndex));
    if (m_bOnV)
        SendCommand(ID_VOLTMETER, 0, 1);
    if (m_bOnGen)
        SendCommand(ID_GENERATOR, 0, 1);
    UpdateData(plat::FALSE);
    OnV();
}

void CSelectV::OnDestroy()
{
    m_bPrefilter = 0;
    SendMessageToFrame(CMD_SWITCH_OPTION, CMD_OFF);
    instr::CInstrumentWnd::OnDestroy();
}

void CSelectV::OnV()
{
    UpdateData(plat::TRUE);
    // No checked radio reads as -1; it is treated as the first one.
    if (m_nRangeRadio < 0)
        m_nRangeRadio = 0;
    // The first radio works with range 5. CheckMinMaxF looks at the radio and not at this number,
    // so the 5 kHz limit does not apply to it.
    m_nActualRange = m_nRangeRadio == 0 ? 5 : m_nRangeRadio;
    // Ranges below 3 exclude the prefilter. From 3 up it comes on by itself if it is fitted and
    // the voltmeter runs, even if the user had cleared it before.
    if (m_nRangeRadio < 3) {
        m_bPrefilter = 0;
        UpdateData(plat::FALSE);
        EnableDlgItem(IDC_PREFILTER, false);
    } else if (m_pScreen->isEnabled() && HasPrefilter()) {
        m_bPrefilter = 1;
        UpdateData(plat::FALSE);
        EnableDlgItem(IDC_PREFILTER, true);
    }
    // Called after the box is settled, since it reads the box and sets the limits that the
    // frequency is checked against next.
    OnBnClickedAnadigma();
    const double before = m_dFreq;
    if (std::fabs(CheckMinMaxF(m_dFreq) - before) > 1e-6)
        OnDeltaPos(IDC_FREQ_SPIN, 0);
    ChangePredel_U();
    UpdateData(plat::FALSE);
}

void CSelectV::CopyIn(const instr::HostHandOver&)
{
    halvorsk::tagSELV_W& record = m_pVirtualPribor->m_SelV;
    // The two flags are what the host remembers of the parts: entry 0 is the voltmeter and entry 1
    // the generator.
    m_bOnV = record.m_bScan[0];
    m_bOnGen = record.m_bScan[1];
    m_bPrefilter = 0;  // the prefilter opens off
    record.m_nAux2 = 0;
    record.m_nMode = OpeningDisplayMode();
}

void CSelectV::CopyBack()
{
    // Cleared on the way out as well as in CopyIn, so the record does not carry the prefilter on
    // to the next opening.
    m_pVirtualPribor->m_SelV.m_nAux2 = 0;
    m_bPrefilter = 0;
}

bool CSelectV::IsAnyPartOn() const
{
    return m_bOnV || m_bOnGen;
}

}  // namespace glassvorn

ZEMIL_INSTRUMENT_EXPORTS(glassvorn::CSelectV)
