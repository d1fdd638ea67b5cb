// CFACGen: levels, frequencies, keying, switching and the two-frequency layout of the HF
// generator window.
#include "FACGen.h"

#include "CommandValue.h"
#include "FACGenIds.h"

#include "DlgSetupHGen.h"
#include "MeasurementHelpers.h"
#include "TextFunctions.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QSlider>

#include <cmath>
#include <cstdlib>

namespace embrathil {

using plat::LPARAM;
using plat::WPARAM;

namespace {

// Runs the HF generator window. Typed values, sliders, keys and menu commands change the level in
// volts and the frequencies in hertz, and PostLevel, PostFrequency and PostSecondFrequency send
// them to the frame. The enabled state of the level edit is the gate for these three posts, so
// switching on enables the edits before the values can go out. CheckMaxU recomputes the level
// limit from the model, the first frequency and the second generator, and must run again after a
// change in one of them. Answers from the frame come in through OnUpdate, which changes flags and
// display.
const instr::InstrumentClass kClass = {IDD_FACGEN, "Embrathil.dll", "CFACGen", UM_HFGEN, UM_GEN_UPDATE};

// The controls of the level group and of the second-frequency group, which trade places.
const int kLevelGroup[] = {IDC_LEVEL_GROUP, IDC_LEVEL_FRAME, IDC_LEVEL_STEP_LABEL, IDC_LEVEL_SPIN, IDC_LEVEL,
                           IDC_LEVEL_SLIDER, IDC_RESET_U, IDC_LEVEL_STEP, IDC_LEVEL_STEP_SPIN, IDC_UNIT};
const int kFreq2Group[] = {IDC_FREQ2_GROUP, IDC_FREQ2_FRAME, IDC_FREQ2_STEP_LABEL, IDC_FREQ2_UNIT, IDC_RESET_F2,
                           IDC_FREQ2, IDC_FREQ2_STEP, IDC_FREQ2_STEP_SPIN, IDC_FREQ2_SPIN, IDC_FREQ2_SLIDER};


}  // namespace

CFACGen::CFACGen(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
                 instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CSignalGeneratorWnd(kClass, frame, setup, pribor, selv, msec)
{
    // Without a set-up record the header's zeros stay in force; with one, both frequencies start
    // at the lower end of the band.
    if (setup) {
        m_dFAC = setup->m_dHFreqMin;
        m_dFAC2 = setup->m_dHFreqMin;
        m_dMaxU = setup->m_dHGenUMax;
    }
    // Slider positions count hundredths of a hertz, so 24000 Hz becomes position 2400000.
    m_nSliderFAC = static_cast<int>(m_dFAC / 0.01);
    m_nSliderFAC2 = static_cast<int>(m_dFAC2 / 0.01);
}

// Passes null for all records, so with m_pSetup null Create returns 0 before it builds a window.
CFACGen::CFACGen(QWidget* parent) : CFACGen(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

CFACGen::LevelField CFACGen::Level()
{
    // The keying post with keying off tells the frame of the "2 В" range.
    return {m_dUAC, m_dStepUAC, m_strUAC, m_nSliderUAC, m_nRegim, kLevelIds, IDC_2V, m_dMaxU, 2.0, 0.001,
            0.001, HUGE_VAL, CMD_SET_KEYING};
}

CFACGen::FreqField CFACGen::First()
{
    return Band({m_dFAC, m_dStepFAC, m_strFAC, m_nSliderFAC, kFreqIds});
}

CFACGen::FreqField CFACGen::Second()
{
    return Band({m_dFAC2, m_dStepFAC2, m_strFAC2, m_nSliderFAC2, kFreq2Ids});
}

std::vector<CFACGen::FreqField> CFACGen::Frequencies()
{
    return {First(), Second()};
}

// Fills in what both frequencies share: the band limits in Hz, a slider unit of 0.01 Hz and a
// least step of 0.01. The value, step, text and ids are left as First or Second gave them.
CFACGen::FreqField CFACGen::Band(FreqField f) const
{
    f.sliderUnit = 0.01;
    f.low = m_pSetup->m_dHFreqMin;
    f.high = m_pSetup->m_dHFreqMax;
    f.leastStep = 0.01;
    f.stepDecimals = 2;
    return f;
}

int CFACGen::Create()
{
    if (!m_pSetup)
        return 0;  // the limits, the band and the texts all come from tagSetup
    // The frequencies are checked before the level, because the level limit in CheckMaxU depends
    // on m_dFAC.
    CheckMinMaxF(First(), m_dFAC);
    CheckMinMaxF(Second(), m_dFAC2);
    m_dMaxU = m_nRegim == 1 ? double(m_pSetup->m_dHGenUMax) : 2.0;
    CheckMaxU(m_dUAC);
    // CheckMaxU cuts from above only, so a negative level is raised to zero here.
    if (m_dUAC < 0)
        m_dUAC = 0;
    m_nSliderUAC = static_cast<int>(m_dUAC / 0.001);
    m_nSliderFAC = static_cast<int>(m_dFAC / 0.01);
    m_nSliderFAC2 = static_cast<int>(m_dFAC2 / 0.01);
    // Needs the m_dMaxU that CheckMaxU has just set, since the mark for a low level depends on it.
    // Positions and texts must be ready before the base class creates the window.
    m_strUAC = ConverDtoStr(m_dUAC, true);
    m_strFAC = ConverDtoStr(m_dFAC, false);
    m_strFAC2 = ConverDtoStr(m_dFAC2, false);
    return instr::CInstrumentWnd::Create();
}

void CFACGen::AfterCreate()
{
    SetLevelSliderRange();
    ChangeTitleU();
    // The box for two frequencies appears only when both model flags are set.
    ShowDlgItem(IDC_TWO_FREQ, m_pSetup->m_bNewHF25 && m_pSetup->m_bNewHF25_2Freq);
    // Brings the layout in line with the box. With the box clear and the level group still above
    // the second-frequency group, it returns without moving anything.
    OnBnClickedCheck1();
}

plat::BOOL CFACGen::OnInitDialog()
{
    instr::CInstrumentWnd::OnInitDialog();
    SetLevelSliderRange();
    CheckRegim_U();
    SetFreqSliderRange(First());
    SetFreqSliderRange(Second());
    InitValueFont(IDC_FREQ, {IDC_LEVEL, IDC_FREQ, IDC_FREQ2});
    EnablePribors();
    if (m_pSetup->m_nDebugOption) {
        for (int id : {int(instr::IDC_K1), int(instr::IDC_K2), int(instr::IDC_UOUT), int(IDC_K1_LABEL), int(IDC_K2_LABEL),
                       int(IDC_UOUT_LABEL)})
            ShowDlgItem(id, true);
    }
    UpdateData(plat::FALSE);
    // The band is kept in Hz and the titles are in kHz, so 24000 shows as 24. The first title has
    // an extra %s, empty here, which takes the number 1 in the two-frequency layout.
    const double minKHz = m_pSetup->m_dHFreqMin / 1000, maxKHz = m_pSetup->m_dHFreqMax / 1000;
    SetDlgItemText(IDC_FREQ_GROUP, QString::fromStdString(plat::Format(LS(IDC_FREQ_GROUP).toStdString().c_str(), "", minKHz, maxKHz)));
    SetDlgItemText(IDC_FREQ2_GROUP, QString::fromStdString(plat::Format(LS(IDC_FREQ2_GROUP).toStdString().c_str(), minKHz, maxKHz)));
    ChangeTitleU();
    EnableDlgItem(IDC_KEYING_MAINS, m_pSetup->m_bSinchro != 0);
    InstallKeyFilter();
    return plat::TRUE;
}

void CFACGen::DoDataExchange(plat::CDataExchange* pDX)
{
    // The members hold the index of the chosen radio button, counted from the first of its group:
    // 0 is the 2 V range, and keying runs from 0 (none) to 3 (mains).
    plat::DDX_Radio(pDX, IDC_2V, m_nRegim);
    plat::DDX_Radio(pDX, IDC_KEYING, m_nManipulation);
    plat::DDX_Check(pDX, IDC_TWO_FREQ, m_bTwoFreq);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strUAC);
    plat::DDX_Text(pDX, IDC_FREQ, m_strFAC);
    plat::DDX_Text(pDX, IDC_FREQ2, m_strFAC2);
    DDX_Number(pDX, IDC_LEVEL_STEP, m_dStepUAC);
    DDX_Number(pDX, IDC_FREQ_STEP, m_dStepFAC);
    DDX_Number(pDX, IDC_FREQ2_STEP, m_dStepFAC2);
    plat::DDX_Slider(pDX, IDC_LEVEL_SLIDER, m_nSliderUAC);
    plat::DDX_Slider(pDX, IDC_FREQ_SLIDER, m_nSliderFAC);
    plat::DDX_Slider(pDX, IDC_FREQ2_SLIDER, m_nSliderFAC2);
}

plat::BOOL CFACGen::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    // The shared handling of the value fields comes first; only what it leaves unanswered reaches
    // the switch below.
    if (const std::optional<plat::BOOL> result = OnFieldCommand(id, code))
        return *result;
    if (code == plat::BN_CLICKED) {
        switch (id) {
        case IDC_KEYING:
        case IDC_KEYING_50:
        case IDC_KEYING_600:
        case IDC_KEYING_MAINS:
            return OnManipulation(), plat::TRUE;
        case IDC_SETUP:
            return OnBnClickedSetup(), plat::TRUE;
        case IDC_TWO_FREQ:
            return OnBnClickedCheck1(), plat::TRUE;
        // The menu commands imitate a double-click on the edit, so mouse and menu share one path
        // through SwitchMain and SwitchSecond.
        case ID_ONOFF:
            return SimulateDblClk(IDC_LEVEL), plat::TRUE;
        case ID_ONOFF_FREQ:
            return SimulateDblClk(IDC_FREQ), plat::TRUE;
        case ID_ONOFF_FREQ2:
            return SimulateDblClk(IDC_FREQ2), plat::TRUE;
        case ID_FONT:
            return OnChangeFont(IDC_LEVEL, {IDC_LEVEL, IDC_FREQ, IDC_FREQ2}), plat::TRUE;
        default:
            break;
        }
    }
    return instr::CInstrumentWnd::OnCommand(wParam, lParam);
}

void CFACGen::OnCancel()
{
    // Only informs the frame; the window is not destroyed here.
    SendMessageToFrame(CMD_OPEN_WINDOW, 0);
}

void CFACGen::OnDestroy()
{
    SendMessageToFrame(CMD_SET_CONTROL_WORD, 0);
    instr::CInstrumentWnd::OnDestroy();  // switches off, keeps the position
    // The next window is built from the template in the single-frequency layout, so the flag must
    // start at zero to agree with it.
    m_bTwoFreq = 0;
}

plat::BOOL CFACGen::DestroyWindow()
{
    OnSaveRestore(false);
    return instr::CInstrumentWnd::DestroyWindow();
}

int CFACGen::OnSaveRestore(bool save)
{
    if (save)
        m_GenSetupSaved = m_GenSetup;
    else
        m_GenSetup = m_GenSetupSaved;
    return 0;
}

bool CFACGen::CanPostValues() const
{
    // The level edit is enabled only while the generator is on, so its state also decides whether
    // values may go out. Changes made while off stay in the display.
    return CommandTarget() && IsItemEnabled(IDC_LEVEL);
}

void CFACGen::PostLevel()
{
    if (!CanPostValues())
        return;
    const double before = m_dUAC;
    CheckMaxU(m_dUAC);
    // The text is rewritten only if the limit really cut the level; the tolerance keeps rounding
    // noise from touching the edit.
    if (std::fabs(before - m_dUAC) > 1e-6) {
        m_strUAC = ConverDtoStr(m_dUAC, true);
        UpdateData(plat::FALSE);
    }
    // While both generators run, m_dUAC is the level of one signal and the post carries the sum:
    // 1.5 V goes out as 1.5 * 1000 * 2 = 3000 mV.
    const double k = m_bTwoFreq && m_bOnFAC2 ? 2 : 1;
    SendMessageToFrame(CMD_SET_LEVEL_HF, static_cast<LPARAM>(m_dUAC * 1000 * k));
}

void CFACGen::PostFrequency()
{
    if (CanPostValues())
        SendMessageToFrame(CMD_SET_FREQ_HF, FrequencyParam(m_dFAC));
}

void CFACGen::PostSecondFrequency()
{
    // The second frequency travels under the LF command code, in the same scale as the first.
    if (CanPostValues())
        SendMessageToFrame(CMD_SET_FREQ_LF, FrequencyParam(m_dFAC2));
}

plat::LRESULT CFACGen::OnUpdate(WPARAM code, LPARAM value)
{
    switch (code) {
    case CMD_REMOTE_U:
        ShowRemoteLevel(value);
        break;
    case CMD_ON:
        // The frame has already switched, so only the flags and edits follow and nothing is posted
        // back. All three parts go on together, the second frequency included.
        m_bOnUAC = m_bOnFAC = m_bOnFAC2 = 1;
        EnablePribors();
        UpdateData(plat::FALSE);
        break;
    case CMD_OFF:
    case CMD_OFF_BY_HOST:
        m_bOnUAC = m_bOnFAC = m_bOnFAC2 = 0;
        EnablePribors();
        UpdateData(plat::FALSE);
        break;
    default:
        ShowLevelWords(code, value);
        break;
    }
    return 0;
}

int CFACGen::OffPribor()
{
    m_bOnUAC = m_bOnFAC = m_bOnFAC2 = 0;
    // The level goes to zero before the off command. ResetLevel can post that zero only while the
    // level edit is still enabled.
    ResetLevel();
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    return 1;
}

void CFACGen::EnablePribors()
{
    // Besides showing the state, enabling the level edit opens the way for posts through
    // CanPostValues, so callers set the flags first.
    EnableAndRedraw(IDC_LEVEL, m_bOnUAC != 0);
    EnableAndRedraw(IDC_FREQ, m_bOnFAC != 0);
    EnableAndRedraw(IDC_FREQ2, m_bOnFAC2 != 0);
}

void CFACGen::OnLButtonDblClk(plat::UINT, plat::CPoint point)
{
    // Level and first frequency are switched as one; only the second frequency has a switch of its
    // own.
    if (HitItem(IDC_FREQ2, point))
        SwitchSecond();
    else if (HitItem(IDC_LEVEL, point) || HitItem(IDC_FREQ, point))
        SwitchMain();
}

void CFACGen::SwitchSecond()
{
    if (IsItemEnabled(IDC_FREQ2)) {
        // Cleared before ChangeTitleU, which then computes the limit without the halving. The main
        // generator stays on.
        m_bOnFAC2 = 0;
        SendMessageToFrame(CMD_OFF, PART_FREQ_U);
        EnableAndRedraw(IDC_FREQ2, false);
        ChangeTitleU();
        return;
    }
    // Typed text is read first, because later steps write the members back over the controls.
    UpdateData(plat::TRUE);
    // The flags are set before the values go out: with the two-frequency box checked, CheckMaxU
    // halves the limit and PostLevel doubles the level only if m_bOnFAC2 is set.
    m_bOnUAC = m_bOnFAC = m_bOnFAC2 = 1;
    SendMessageToFrame(CMD_SET_CONTROL_WORD, m_bOut0dBn);
    SendMessageToFrame(CMD_ON, 0);
    SendMessageToFrame(CMD_ON, PART_FREQ_U);
    SendMessageToFrame(CMD_SET_KEYING, m_nManipulation);
    // While the edits are still disabled only the keying goes out; then everything does.
    LevelTyped();
    FreqTyped(First());
    FreqTyped(Second());
    for (int id : {IDC_LEVEL, IDC_FREQ, IDC_FREQ2})
        EnableAndRedraw(id, true);
    // With the edits enabled, the same calls now pass CanPostValues. Each FreqTyped leads through
    // OnManipulation, which posts keying, both frequencies when the box is checked, and the level.
    LevelTyped();
    FreqTyped(First());
    FreqTyped(Second());
    LevelTyped();
    ChangeTitleU();
}

void CFACGen::SwitchMain()
{
    if (IsItemEnabled(IDC_LEVEL)) {
        m_bOnUAC = m_bOnFAC = m_bOnFAC2 = 0;
        ChangeTitleU();
        SendMessageToFrame(CMD_SET_CONTROL_WORD, 0);
        // Must come before the edits are disabled below, or the zero level would be stopped by
        // CanPostValues.
        OffPribor();
        for (int id : {IDC_LEVEL, IDC_FREQ, IDC_FREQ2})
            EnableAndRedraw(id, false);
        return;
    }
    UpdateData(plat::TRUE);
    // m_bOnFAC2 is left alone: the second generator is started only by SwitchSecond or by the
    // frame.
    m_bOnUAC = m_bOnFAC = 1;
    SendMessageToFrame(CMD_SET_CONTROL_WORD, m_bOut0dBn);
    SendMessageToFrame(CMD_ON, 0);
    SendMessageToFrame(CMD_SET_KEYING, m_nManipulation);
    LevelTyped();
    FreqTyped(First());
    ChangeTitleU();
    EnableAndRedraw(IDC_LEVEL, true);
    EnableAndRedraw(IDC_FREQ, true);
    // The first round ran with the level edit disabled and sent only keying; this one posts the
    // frequency and the level.
    FreqTyped(First());
    LevelTyped();
}

void CFACGen::OnContextMenu(QWidget* pWnd, plat::CPoint point)
{
    ShowContextMenu(pWnd, point, {}, IDR_MENU);
}

bool CFACGen::IsMenuItemChecked(plat::UINT command) const
{
    return command == ID_ONOFF && m_bOnUAC;
}

void CFACGen::OnSliderMoved(int id, int position)
{
    if (id == IDC_LEVEL_SLIDER)
        LevelSliderMoved(position);
    else if (id == IDC_FREQ_SLIDER)
        FreqSliderMoved(First(), position);
    else if (id == IDC_FREQ2_SLIDER)
        FreqSliderMoved(Second(), position);
}

bool CFACGen::PreTranslateKey(int key)
{
    // In these controls the arrow keys belong to the control itself, moving the caret or the
    // choice, so they are passed on.
    if (IsFocusIn({IDC_LEVEL, IDC_FREQ, IDC_FREQ2, IDC_LEVEL_STEP, IDC_FREQ_STEP, IDC_FREQ2_STEP,
                   IDC_KEYING, IDC_KEYING_50, IDC_KEYING_600}))
        return false;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        StepLevel(key == Qt::Key_Left ? -1 : 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down step the first frequency only; the second has no arrow keys.
        StepFreq(First(), key == Qt::Key_Up ? 1 : -1);
        return true;
    default:
        return false;
    }
}

// Level ---------------------------------------------------------------------------------------

bool CFACGen::AboveCalibFreq() const
{
    // Index 3 is the fourth calibration frequency. The comparison is strict, so a frequency equal
    // to it still gets the full limit.
    return m_pSetup->m_bNewHF25 && m_dFAC > m_pSetup->m_dHGenCalibFreq[3];
}

void CFACGen::CheckMaxU(double& u)
{
    const double previous = m_dMaxU;
    // Updates m_dMaxU as a side effect, which the slider range, the title and the low-level mark
    // rely on. Some callers want just this and pass a value they discard.
    m_dMaxU = AboveCalibFreq() ? 18.0 : double(m_pSetup->m_dHGenUMax);
    // Takes precedence over the 18 V rule: a 20 V model gives 10 V per signal at any frequency.
    if (m_bTwoFreq && m_bOnFAC2)
        m_dMaxU = m_pSetup->m_dHGenUMax / 2;  // each of the two summed signals gets half
    // Create calls this before there is a window, hence the test; later the slider follows a
    // changed limit.
    if (HasWindow() && std::fabs(m_dMaxU - previous) > 1e-6)
        SetLevelSliderRange();
    // The 2 V range caps the value alone, while m_dMaxU keeps the limit of the model.
    const double limit = m_nRegim == 0 ? 2.0 : m_dMaxU;
    if (u > limit)
        u = limit;
}

// Frequencies ---------------------------------------------------------------------------------

void CFACGen::OnChangeFreq()
{
    // A new frequency can change the level limit, so the whole set is sent again, not just the
    // frequency.
    OnManipulation();
}

void CFACGen::OnManipulation()
{
    UpdateData(plat::TRUE);
    SendMessageToFrame(CMD_SET_KEYING, m_nManipulation);
    if (AboveCalibFreq() && m_dUAC > 18.0)
        PostLevel();  // the level falls before the frequency rises
    PostFrequency();
    if (m_bTwoFreq)
        PostSecondFrequency();
    // Sent last, so that the level is cut to the limit valid for the new frequency.
    PostLevel();
}

// Texts and layout ----------------------------------------------------------------------------

QString CFACGen::ConverDtoStr(double value, bool level)
{
    if (!level)
        return FreqText(value);
    // A level below 2 % of the limit gets the mark in front: with a 10 V limit, 0.1 V is marked
    // because it is under 0.2 V.
    return LevelText(value < m_dMaxU * 0.02 ? QStringLiteral("И ") : QString(), m_GenSetup, value);
}

void CFACGen::ChangeTitleU()
{
    halvorsk::tagGEN_SETUP& g = m_GenSetup;
    const int loadSel = g.m_nAux1, rIntSel = g.m_nAux2, units = g.m_nAux4;
    // Selections 0 and 1 stand for fixed loads of 75 and 150 ohms, and other values take the
    // entered one. The internal resistance below works alike, with 0 ohms as an extra first
    // choice.
    g.m_dAux2 = loadSel == 0 ? 75.0 : loadSel == 1 ? 150.0 : double(g.m_dAux1);
    g.m_dAux4 = rIntSel == 0 ? 0.0 : rIntSel == 1 ? 75.0 : rIntSel == 2 ? 150.0 : double(g.m_dAux3);
    // Only the refreshed m_dMaxU is wanted from this call; the checked value is thrown away.
    double scratch = 0;
    CheckMaxU(scratch);
    const QString suffix = UnitSuffix(units);
    const std::string name = LevelName(g.m_nAux3, units, suffix).toStdString();
    const std::string unit = suffix.toStdString();
    const std::string each = m_bTwoFreq && m_bOnFAC2 ? LS(IDC_TWO_FREQ).toStdString() : std::string();
    SetDlgItemText(IDC_LEVEL_GROUP, QString::fromStdString(plat::Format(
        LS(IDC_LEVEL_GROUP).toStdString().c_str(), name.c_str(), ToUnit(m_GenSetup, 0), ToUnit(m_GenSetup, m_dMaxU), unit.c_str(),
        double(g.m_dAux4), each.c_str())));
    // Rebuilt because both the unit and the limit behind the low-level mark may have changed.
    m_strUAC = ConverDtoStr(m_dUAC, true);
    SetDlgItemText(IDC_UNIT, suffix);
    UpdateData(plat::FALSE);
}

int CFACGen::MoveDlgItem(int id, int dy)
{
    if (QWidget* w = GetDlgItem(id))
        w->move(w->x(), w->y() + dy);
    return 0;
}

void CFACGen::OnBnClickedCheck1()
{
    // The box must be read before ChangeTitleU, which writes the members back to the controls and
    // would undo the click.
    UpdateData(plat::TRUE);
    // Positive while the level group is on top. With tops at 100 and 220, d is 120: the level
    // moves down to 220, the second frequency up to 100, and the window grows by 120. Next time d
    // is -120 and the same lines reverse it all.
    const int d = GetItemRect(IDC_FREQ2_GROUP).top - GetItemRect(IDC_LEVEL_GROUP).top;
    if (!m_bTwoFreq) {
        if (d > 0)
            return;  // already the single-frequency layout
        // A running second generator is switched off through the menu command, and so through
        // SwitchSecond, before its group moves away.
        if (IsItemEnabled(IDC_FREQ2))
            SendCommand(ID_ONOFF_FREQ2);
    }
    SetDlgItemText(IDC_FREQ_GROUP, QString::fromStdString(plat::Format(
        LS(IDC_FREQ_GROUP).toStdString().c_str(), m_bTwoFreq ? "1" : "", m_pSetup->m_dHFreqMin / 1000,
        m_pSetup->m_dHFreqMax / 1000)));
    ChangeTitleU();
    setFixedHeight(height() + d);
    for (int id : kLevelGroup)
        MoveDlgItem(id, d);
    for (int id : kFreq2Group)
        MoveDlgItem(id, -d);
    UpdateData(plat::FALSE);
}

void CFACGen::OnBnClickedSetup()
{
    const plat::ResourceModuleGuard resources(Class().moduleFile);
    halvorsk::tagGEN_SETUP& g = m_GenSetup;
    CDlgSetupHGen dlg(this);
    dlg.SetFrom(g);
    // Leaving the dialog in any other way than OK skips PutInto, so the record stays as it was.
    if (dlg.DoModal() != plat::IDOK)
        return;
    dlg.PutInto(g);
    g.m_nAux3 = dlg.m_nRIntSel > 0 ? 1 : 0;  // an internal resistance means the terminals
    ChangeTitleU();
    // The step is held in the display unit, so it is checked again after the unit may have
    // changed.
    LevelStepTyped();
}

void CFACGen::CopyIn(const instr::HostHandOver& host)
{
    halvorsk::tagHGEN_W& record = m_pVirtualPribor->m_HGen;
    // Values are taken as handed over; the limits are applied later, in Create and on posting.
    m_dUAC = host.hfLevel;
    m_dFAC = host.hfFreq;
    m_dFAC2 = host.hfFreq2;
    m_nManipulation = record.m_nAux9;
    m_bOut0dBn = 0;  // the output opens at the EMF reference
    record.m_nAux6 = 0;
    TakeOpeningSetup(m_GenSetup, 0);
}

void CFACGen::CopyBack()
{
    halvorsk::tagHGEN_W& record = m_pVirtualPribor->m_HGen;
    m_pVirtualPribor->m_GenSetup[0] = m_GenSetup;
    // Keying and the output flag return to the same record fields that CopyIn uses; level and
    // frequencies are not written here.
    record.m_nAux9 = m_nManipulation;
    record.m_nAux6 = m_bOut0dBn;
}

bool CFACGen::IsAnyPartOn() const
{
    // m_bOnFAC is not asked, because the switching code sets and clears it together with m_bOnUAC.
    return m_bOnUAC || m_bOnFAC2;
}

}  // namespace embrathil

ZEMIL_INSTRUMENT_EXPORTS(embrathil::CFACGen)
