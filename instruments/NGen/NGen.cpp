// CNGen: level, frequency, output mode, switching and the owner's lock of the LF generator
// window.
#include "NGen.h"

#include "CommandValue.h"
#include "NGenIds.h"

#include "DlgSetupLGen.h"
#include "MeasurementHelpers.h"
#include "TextFunctions.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QSlider>

#include <algorithm>
#include <cstdlib>

namespace ostravane {

using plat::LPARAM;
using plat::WPARAM;

namespace {

const instr::InstrumentClass kClass = {IDD_NGEN, "Ostravane.dll", "CNGen", UM_LFGEN, UM_GEN_UPDATE};

// IDC_FREQ and IDC_LEVEL do not belong in these lists: the enabled state of the level field stands
// for "generator on", and PostLevel, PostFrequency and OnLButtonDblClk test it.
const int kFreqControls[] = {IDC_FREQ_SPIN, IDC_FREQ_SLIDER, IDC_FREQ_STEP, IDC_FREQ_STEP_SPIN, IDC_RESET_F};
const int kLevelControls[] = {IDC_LEVEL_SPIN, IDC_LEVEL_SLIDER, IDC_LEVEL_STEP, IDC_LEVEL_STEP_SPIN, IDC_RESET_U};

}  // namespace

CNGen::CNGen(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
             instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CSignalGeneratorWnd(kClass, frame, setup, pribor, selv, msec)
{
    if (setup)
        m_dNF = setup->m_dLFreqMin;
    m_nSliderNF = static_cast<int>(m_dNF / 0.0001);
    // 600 Ω load, no internal resistance, the EMF in volts.
    m_GenSetup.m_nAux1 = 0;
    m_GenSetup.m_dAux1 = 600.0;
    m_GenSetup.m_dAux2 = 600.0;
    m_GenSetup.m_nAux2 = 0;
    m_GenSetup.m_dAux3 = 0.0;
    m_GenSetup.m_dAux4 = 0.0;
    m_GenSetup.m_nAux3 = 0;
    m_GenSetup.m_nAux4 = 0;
}

CNGen::CNGen(QWidget* parent) : CNGen(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

CNGen::LevelField CNGen::Level()
{
    return {m_dNU, m_dStepNU, m_strNU, m_nSliderNU, m_nRegim, kLevelIds, IDC_4V, double(m_pSetup->m_dLGenUMax),
            4.0, 0.1, 0.1, 1.0, CMD_SET_LOW_RANGE};
}

CNGen::FreqField CNGen::Freq()
{
    return {m_dNF, m_dStepNF, m_strNF, m_nSliderNF, kFreqIds, 0.0001, m_pSetup->m_dLFreqMin,
            m_pSetup->m_dLFreqMax, 0.0001, 5};
}

std::vector<CNGen::FreqField> CNGen::Frequencies()
{
    return {Freq()};
}

int CNGen::Create()
{
    if (!m_pSetup)
        return 0;  // the limits, the band and the texts all come from tagSetup
    // Limits come first, because the slider positions and texts below are worked out from the
    // values left here. CheckMaxU only cuts from above, so a negative level is set to 0
    // separately.
    CheckMinMaxF(Freq(), m_dNF);
    CheckMaxU(m_dNU);
    if (m_dNU < 0)
        m_dNU = 0;
    m_nSliderNU = static_cast<int>(m_dNU / (m_nRegim == 1 ? 0.001 : 0.1));
    m_nSliderNF = static_cast<int>(m_dNF / 0.0001);
    m_strNU = ConverDtoStr(m_dNU, true);
    m_strNF = ConverDtoStr(m_dNF, false);
    return instr::CInstrumentWnd::Create();
}

void CNGen::AfterCreate()
{
    SetLevelSliderRange();
    SetFreqSliderRange(Freq());
    UpdateData(plat::TRUE);
    UpdateData(plat::FALSE);
}

plat::BOOL CNGen::OnInitDialog()
{
    instr::CInstrumentWnd::OnInitDialog();
    // Ranges go in before the values are exchanged again, since a QSlider cuts a position to its
    // current range; EnablePribors below already reads the sliders back through SetTitlePribors.
    SetLevelSliderRange();
    SetFreqSliderRange(Freq());
    CheckRegim_U();
    InitValueFont(IDC_FREQ, {IDC_LEVEL, IDC_FREQ});
    EnablePribors();
    const bool newer = IsNewModel();
    ShowDlgItem(IDC_HIGH_POWER, newer);
    ShowDlgItem(IDC_MODE_WIDE, !newer);
    ShowDlgItem(IDC_MODE_50HZ, !newer);
    // The mode buttons are hidden on this model, so a mode 1 taken from the record could not be
    // undone by the user. UpdateData(FALSE) has to put the 0 into the buttons before
    // SetTitlePribors, which starts by reading them and would otherwise bring the old mode back.
    if (newer)
        m_nOutMode = 0;
    UpdateData(plat::FALSE);
    SetTitlePribors();
    InstallKeyFilter();
    return plat::TRUE;
}

void CNGen::DoDataExchange(plat::CDataExchange* pDX)
{
    const plat::ResourceModuleGuard resources(Class().moduleFile);  // the range message's module
    plat::DDX_Radio(pDX, IDC_4V, m_nRegim);
    plat::DDX_Radio(pDX, IDC_MODE_WIDE, m_nOutMode);
    plat::DDX_Check(pDX, IDC_HIGH_POWER, m_bHighPower);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strNU);
    plat::DDX_Text(pDX, IDC_FREQ, m_strNF);
    DDX_TextInRange(pDX, IDC_LEVEL_STEP, m_dStepNU, 0.001, 1.0);
    DDX_Number(pDX, IDC_FREQ_STEP, m_dStepNF);
    plat::DDX_Slider(pDX, IDC_LEVEL_SLIDER, m_nSliderNU);
    plat::DDX_Slider(pDX, IDC_FREQ_SLIDER, m_nSliderNF);
}

plat::BOOL CNGen::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    if (const std::optional<plat::BOOL> result = OnFieldCommand(id, code))
        return *result;
    if (code == plat::BN_CLICKED) {
        switch (id) {
        case IDC_MODE_WIDE:
        case IDC_MODE_50HZ:
        case IDC_HIGH_POWER:
            return SetTitlePribors(), plat::TRUE;
        case IDC_SETUP:
            return OnBnClickedSetup(), plat::TRUE;
        case ID_ONOFF:
            // Going through the double-click keeps the menu under the same m_bNoClose lock and
            // switching order as the mouse; a hit on either field switches level and frequency
            // together.
            return SimulateDblClk(IDC_LEVEL), plat::TRUE;
        case ID_ONOFF_FREQ:
            return SimulateDblClk(IDC_FREQ), plat::TRUE;
        case ID_FONT:
            return OnChangeFont(IDC_LEVEL, {IDC_LEVEL, IDC_FREQ}), plat::TRUE;
        default:
            break;
        }
    }
    return instr::CInstrumentWnd::OnCommand(wParam, lParam);
}

void CNGen::OnCancel()
{
    if (!m_bNoClose)
        SendMessageToFrame(CMD_OPEN_WINDOW, 0);
}

plat::LRESULT CNGen::WindowProc(plat::UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UM_LFGEN_UPDATE)
        return OnUpdate(wParam, lParam);  // the same handler as UM_GEN_UPDATE
    return instr::CInstrumentWnd::WindowProc(message, wParam, lParam);
}

void CNGen::PostLevel()
{
    if (IsItemEnabled(IDC_LEVEL))
        SendMessageToFrame(CMD_SET_LEVEL_LF, LevelParam(m_dNU));
}

void CNGen::PostFrequency()
{
    // Tests the level field, not IDC_FREQ: with the fixed 50 Hz the frequency field stays disabled
    // while the generator runs, and testing it would drop the post.
    if (IsItemEnabled(IDC_LEVEL))
        SendMessageToFrame(CMD_SET_FREQ_LF, FrequencyParam(m_dNF));
}

plat::LRESULT CNGen::OnUpdate(WPARAM code, LPARAM value)
{
    switch (code) {
    case CMD_REMOTE_U:
        ShowRemoteLevel(value);
        break;
    case CMD_ON:
        m_bOnNU = m_bOnNF = 1;
        EnablePribors();
        UpdateData(plat::FALSE);
        break;
    case CMD_OFF:
    case CMD_OFF_BY_HOST:
        OffPribor();
        EnablePribors();
        UpdateData(plat::FALSE);
        break;
    default:
        ShowLevelWords(code, value);
        break;
    }
    return 0;
}

int CNGen::OffPribor()
{
    // Has to precede the greying of the field, which callers do afterwards through EnablePribors:
    // PostLevel drops a level once IDC_LEVEL is disabled.
    ResetLevel();
    m_bOnNU = m_bOnNF = 0;
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    return 1;
}

void CNGen::EnablePribors()
{
    EnableAndRedraw(IDC_LEVEL, m_bOnNU != 0);
    EnableAndRedraw(IDC_FREQ, m_bOnNF && !IsFixedFreq());
    for (int id : {IDC_MODE_WIDE, IDC_MODE_50HZ, IDC_HIGH_POWER})
        EnableDlgItem(id, !m_bOnNU);
    SetTitlePribors();
}

// The owner's lock: 0 disables the adjusting controls and sets m_bNoClose, which stops Esc and
// double-click switching; a nonzero value releases them. In output mode 1 the frequency controls
// are not touched, as the fixed 50 Hz has them disabled, and high power on the newer model keeps
// them disabled even on release. Without a window only m_bNoClose changes.
int CNGen::EnableChangeVoltage(int enable)
{
    if (HasWindow()) {
        UpdateData(plat::TRUE);
        if (m_nOutMode == 0) {
            const bool frequencyFixed = IsNewModel() && m_bHighPower;
            for (int id : kFreqControls)
                EnableDlgItem(id, enable && !frequencyFixed);
        }
        for (int id : kLevelControls)
            EnableDlgItem(id, enable != 0);
    }
    m_bNoClose = enable == 0 ? 1 : 0;
    return 1;
}

void CNGen::OnLButtonDblClk(plat::UINT, plat::CPoint point)
{
    if (!HitItem(IDC_LEVEL, point) && !HitItem(IDC_FREQ, point))
        return;
    if (m_bNoClose)
        return;
    const bool switchingOn = !IsItemEnabled(IDC_LEVEL);
    if (switchingOn) {
        UpdateData(plat::TRUE);
        m_bOnNU = m_bOnNF = 1;
        SetTitlePribors();
        SendMessageToFrame(CMD_ON, m_pSetup->m_nTizm[0]);
        LevelTyped();  // their posts are still dropped
        FreqTyped(Freq());
    } else {
        OffPribor();
    }
    // PostLevel and PostFrequency go by this state, so the field must be enabled before the second
    // round of LevelTyped and FreqTyped. The frame thus gets the output mode, then CMD_ON, and
    // only then the level and frequency.
    EnableAndRedraw(IDC_LEVEL, switchingOn);
    EnablePribors();
    if (switchingOn) {
        LevelTyped();
        FreqTyped(Freq());
    }
}

void CNGen::OnContextMenu(QWidget* pWnd, plat::CPoint point)
{
    ShowContextMenu(pWnd, point, {}, IDR_MENU);
}

bool CNGen::IsMenuItemChecked(plat::UINT command) const
{
    return command == ID_ONOFF && m_bOnNU;
}

void CNGen::OnSliderMoved(int id, int position)
{
    if (id == IDC_FREQ_SLIDER && !IsFixedFreq())
        FreqSliderMoved(Freq(), position);
}

bool CNGen::PreTranslateKey(int key)
{
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Inside the value and step fields the arrows keep their editing role; elsewhere Left and
    // Right step the level, Up and Down the frequency. With the fixed 50 Hz, Up and Down change
    // nothing but are still swallowed.
    if (!arrow || IsFocusIn({IDC_LEVEL, IDC_FREQ, IDC_LEVEL_STEP, IDC_FREQ_STEP}))
        return false;
    UpdateData(plat::TRUE);
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        OnDeltaPos(IDC_LEVEL_SPIN, key == Qt::Key_Left ? -1 : 1);
    else if (!IsFixedFreq())
        OnDeltaPos(IDC_FREQ_SPIN, key == Qt::Key_Up ? 1 : -1);
    return true;
}

// Model, limits and steps ---------------------------------------------------------------------

bool CNGen::IsNewModel() const
{
    return m_pSetup->m_dOperTokUMax < 20.0;
}

bool CNGen::IsFixedFreq() const
{
    return IsNewModel() ? m_bHighPower != 0 : m_nOutMode == 1;
}

// Two caps apply in turn and the lower wins: the chosen range (4 V for m_nRegim 0) and the output
// mode's own limit. With m_nRegim 0 and a mode limit of 3 V, 7 V becomes 4 V and then 3 V.
void CNGen::CheckMaxU(double& u)
{
    const double rangeLimit = m_nRegim == 0 ? 4.0 : double(m_pSetup->m_dLGenUMax);
    if (u > rangeLimit)
        u = rangeLimit;
    const double modeLimit = m_nOutMode == 1 ? double(m_pSetup->m_dLGenUMax) : double(m_pSetup->m_dAux6);
    if (u > modeLimit)
        u = modeLimit;
}

void CNGen::OnChangeFreq()
{
    UpdateData(plat::TRUE);
    PostFrequency();
    PostLevel();
}

// Texts and output mode -----------------------------------------------------------------------

QString CNGen::ConverDtoStr(double value, bool level)
{
    if (!level)
        return FreqText(value);
    // The mark goes to a level under a tenth of the output mode's limit, whatever range is chosen:
    // with a limit of 10 V, 0.9 V is marked and 2 V is not.
    const double limit = !IsNewModel() && m_nOutMode == 1 ? double(m_pSetup->m_dLGenUMax) : double(m_pSetup->m_dAux6);
    return LevelText(value < limit * 0.1 ? QStringLiteral("И ") : QString(), m_GenSetup, value);
}

void CNGen::ChangeTitleU()
{
    halvorsk::tagGEN_SETUP& g = m_GenSetup;
    const int rIntSel = g.m_nAux2, units = g.m_nAux4;
    // The selections are resolved first, m_dAux2 taking the load and m_dAux4 the internal
    // resistance, since the title and level text below are made from m_GenSetup. For the internal
    // resistance, selection 1 gives 600 Ω and 2 the user's m_dAux3.
    g.m_dAux2 = g.m_nAux1 == 0 ? 600.0 : double(g.m_dAux1);
    g.m_dAux4 = rIntSel == 0 ? 0.0 : rIntSel == 1 ? 600.0 : double(g.m_dAux3);
    const double upper = IsNewModel() ? 5.0
                         : m_nOutMode == 0 ? double(m_pSetup->m_dAux6) : double(m_pSetup->m_dLGenUMax);
    const QString suffix = UnitSuffix(units);
    // Named strings keep the buffers behind c_str() alive through the Format call. Its arguments
    // must match the placeholders of the resource text in order: name, lower and upper bound,
    // unit, internal resistance, load.
    const std::string name = LevelName(g.m_nAux3, units, suffix).toStdString();
    const std::string unit = suffix.toStdString();
    SetDlgItemText(IDC_LEVEL_GROUP, QString::fromStdString(plat::Format(
        LS(IDC_LEVEL_GROUP).toStdString().c_str(), name.c_str(), ToUnit(m_GenSetup, 0), ToUnit(m_GenSetup, upper), unit.c_str(),
        double(g.m_dAux4), double(g.m_dAux2))));
    m_strNU = ConverDtoStr(m_dNU, true);
    SetDlgItemText(IDC_UNIT, suffix);
    UpdateData(plat::FALSE);
}

int CNGen::SetTitlePribors()
{
    UpdateData(plat::TRUE);
    ChangeTitleU();
    if (IsNewModel())
        SendMessageToFrame(CMD_SWITCH_OPTION, m_bHighPower ? CMD_ON : CMD_OFF);
    else
        SendMessageToFrame(CMD_SET_OUTPUT_RANGE, m_nOutMode);
    const bool fixed = IsFixedFreq();
    QString band = QStringLiteral("20 Гц - 24 кГц");
    if (fixed) {
        // Replaces the user's frequency, so 50 Hz is also what remains when the wide band is
        // chosen again. UpdateData(FALSE) is repeated below because ChangeTitleU has already
        // written out the old text.
        m_dNF = 50.0;
        m_strNF = ConverDtoStr(m_dNF, false);
        band = QStringLiteral("50 Гц");
        UpdateData(plat::FALSE);
    }
    for (int id : kFreqControls)
        EnableDlgItem(id, !fixed);
    SetDlgItemText(IDC_FREQ_GROUP, LS(IDC_FREQ_GROUP).replace(QStringLiteral("%s"), instr::UnitsInLanguage(band)));
    return 1;
}

void CNGen::OnBnClickedSetup()
{
    const plat::ResourceModuleGuard resources(Class().moduleFile);
    halvorsk::tagGEN_SETUP& g = m_GenSetup;
    CDlgSetupLGen dlg(nullptr);
    dlg.SetFrom(g);
    if (dlg.DoModal() != plat::IDOK)
        return;
    // Reached only on OK, so a cancelled dialog leaves m_GenSetup as it was. ChangeTitleU must
    // follow to resolve the new selections into m_dAux2 and m_dAux4.
    dlg.PutInto(g);
    ChangeTitleU();
    LevelStepTyped();
}

void CNGen::CopyIn(const instr::HostHandOver& host)
{
    const halvorsk::tagLGEN_W& record = m_pVirtualPribor->m_LGen;
    m_dNU = host.lfLevel;
    m_dNF = host.lfFreq;
    m_nRegim = record.m_nAux9;
    m_nOutMode = record.m_nAux10;
    TakeOpeningSetup(m_GenSetup, 1);
}

void CNGen::CopyBack()
{
    halvorsk::tagLGEN_W& record = m_pVirtualPribor->m_LGen;
    // Index 1 matches the one CopyIn gives to TakeOpeningSetup; level and frequency are not
    // written back here.
    m_pVirtualPribor->m_GenSetup[1] = m_GenSetup;
    record.m_nAux9 = m_nRegim;
    record.m_nAux10 = m_nOutMode;
}

bool CNGen::IsAnyPartOn() const
{
    return m_bOnNU || m_bOnNF;
}

}  // namespace ostravane

ZEMIL_INSTRUMENT_EXPORTS(ostravane::CNGen)
