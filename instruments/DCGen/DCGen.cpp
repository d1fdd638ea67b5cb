// CDCGen: voltage, step, switching and the owner's lock of the operating-current source window.
#include "DCGen.h"

#include "CommandValue.h"
#include "DCGenIds.h"

#include "MeasurementHelpers.h"
#include "TextFunctions.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QSlider>

#include <algorithm>
#include <cstdlib>

namespace abelvorn {

using plat::LPARAM;
using plat::WPARAM;

namespace {

// Keeps one voltage, m_dUDC, in step with its text, its slider and the frame. The spin, the edit
// field, the keys and the reset change m_dUDC and end in VoltageDone, which refreshes the controls
// and calls PostLevel. The enabled state of the value field serves as the on state: PostLevel
// sends nothing while it is disabled. Switching on sends CMD_ON first and the level only after a
// timer tick. The limits and texts are read from m_pSetup, so Create refuses to run without it.
const instr::InstrumentClass kClass = {IDD_DCGEN, "Abelvorn.dll", "CDCGen", UM_DCSOURCE, UM_DCSOURCE_UPDATE};

// The one-shot tick that posts the level once the source has had its 100 ms after switching on.
constexpr plat::UINT_PTR kLevelTimer = 1;
constexpr plat::UINT kLevelDelayMs = 100;

}  // namespace

CDCGen::CDCGen(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
               instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CGeneratorWnd(kClass, frame, setup, pribor, selv, msec)
{
}

CDCGen::CDCGen(QWidget* parent) : CDCGen(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

// CopyIn takes the host's level unchecked, so it is limited here before the slider and text are
// derived from it. With m_nRegim at 0, a level of 7.0 becomes 4.0 and the slider, which counts
// tenths of a volt, stands at 40.
int CDCGen::Create()
{
    if (!m_pSetup)
        return 0;  // the limit, the step rules and the text all come from tagSetup
    CheckMaxU(m_dUDC);
    m_nSliderUDC = static_cast<int>(m_dUDC / 0.1);
    m_strUDC = ConverDtoStr();
    return instr::CInstrumentWnd::Create();
}

void CDCGen::AfterCreate()
{
    EnablePribors();
}

plat::BOOL CDCGen::OnInitDialog()
{
    instr::CInstrumentWnd::OnInitDialog();
    Item<QSlider>(IDC_SLIDER)->setRange(0, 100000);
    InitValueFont(IDC_VALUE, {IDC_VALUE});
    // The field starts disabled, which means off; AfterCreate enables it if m_bOnUDC is set.
    EnableDlgItem(IDC_VALUE, false);
    if (m_bOwnTitle)
        setWindowTitle(m_strTitle);
    // The caption is itself a format string, so its placeholder must be one that takes a double.
    SetDlgItemText(IDC_GROUP, QString::fromStdString(plat::Format(LS(IDC_GROUP).toStdString().c_str(), double(m_pSetup->m_dOperTokUMax))));
    InstallKeyFilter();
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

// Only the step is range-checked here. The voltage text passes as typed and is limited later, in
// OnKillfocusEditParam_UDC.
void CDCGen::DoDataExchange(plat::CDataExchange* pDX)
{
    const plat::ResourceModuleGuard resources(Class().moduleFile);  // the range message's module
    plat::DDX_Radio(pDX, IDC_RANGE, m_nRegim);
    plat::DDX_Text(pDX, IDC_VALUE, m_strUDC);
    plat::DDX_Slider(pDX, IDC_SLIDER, m_nSliderUDC);
    DDX_TextInRange(pDX, IDC_STEP, m_dStepUDC, 0.1, 1.0);
    plat::DDX_Radio(pDX, IDC_UNIT, m_nDisplay);
}

plat::BOOL CDCGen::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    if (code == plat::EN_KILLFOCUS && (id == IDC_VALUE || id == IDC_STEP)) {
        // The handlers below read m_strUDC and m_dStepUDC, so they run only after the validation
        // has succeeded.
        if (!KillFocusValidated())
            return plat::FALSE;
        if (id == IDC_VALUE)
            OnKillfocusEditParam_UDC();
        else
            OnKillfocusStep_UDC();
        return plat::TRUE;
    }
    if (code == plat::BN_CLICKED) {
        switch (id) {
        case IDC_RESET:
            OnButReset_UDC();
            return plat::TRUE;
        case ID_ONOFF:
            // Takes the same path as a double click on the value, including its refusal while
            // m_bNoClose is set.
            SimulateDblClk(IDC_VALUE);
            return plat::TRUE;
        case ID_FONT:
            OnChangeFont(IDC_VALUE, {IDC_VALUE});
            return plat::TRUE;
        default:
            break;
        }
    }
    return instr::CInstrumentWnd::OnCommand(wParam, lParam);
}

void CDCGen::OnCancel()
{
    if (!m_bNoClose)
        SendMessageToFrame(CMD_OPEN_WINDOW, 0);
}

// While the field is disabled, level changes stay in the window and reach the frame only after
// switching on.
void CDCGen::PostLevel()
{
    if (IsItemEnabled(IDC_VALUE))
        SendMessageToFrame(CMD_SET_LEVEL_DC, LevelParam(m_dUDC));
}

void CDCGen::OnLButtonDblClk(plat::UINT, plat::CPoint point)
{
    if (!HitItem(IDC_VALUE, point) || m_bNoClose)
        return;
    const bool on = !IsItemEnabled(IDC_VALUE);
    EnableDlgItem(IDC_VALUE, on);
    if (on) {
        // Fetches the controls' current contents before anything is sent.
        UpdateData(plat::TRUE);
        m_bOnUDC = 1;
        SendMessageToFrame(CMD_ON, m_pSetup->m_nTizm[1]);
        // Without a timer the level goes out at once rather than not at all.
        if (!SetTimer(kLevelTimer, kLevelDelayMs))
            PostLevel();
    } else {
        m_bOnUDC = 0;
        // The field is already disabled here, so the reset inside OffPribor posts no zero level
        // and the frame gets only CMD_OFF.
        OffPribor();
    }
    GetDlgItem(IDC_VALUE)->update();
}

void CDCGen::OnTimer(plat::UINT_PTR id)
{
    if (id != kLevelTimer)
        return;
    // Stopping the timer on its first tick makes it one-shot.
    KillTimer(kLevelTimer);
    if (m_bOnUDC)
        PostLevel();
}

// Stops a pending level tick, sets the voltage to zero and then reports CMD_OFF. It leaves the
// value field's enabled state to the caller, and that state decides whether the zero level is
// posted as well.
int CDCGen::OffPribor()
{
    m_bOnUDC = 0;
    KillTimer(kLevelTimer);
    OnButReset_UDC();
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    return 1;
}

void CDCGen::EnablePribors()
{
    EnableAndRedraw(IDC_VALUE, m_bOnUDC != 0);
}

// Zero locks the listed controls and sets m_bNoClose, which also blocks closing and double-click
// switching. IDC_VALUE is left out because its enabled state means on or off.
int CDCGen::EnableChangeVoltage(int enable)
{
    for (int id : {IDC_RANGE, IDC_RANGE_HIGH, IDC_VALUE_SPIN, IDC_SLIDER, IDC_STEP, IDC_STEP_SPIN,
                   IDC_RESET, IDC_UNIT, IDC_UNIT_DB})
        EnableDlgItem(id, enable != 0);
    m_bNoClose = enable == 0 ? 1 : 0;
    return 1;
}

plat::LRESULT CDCGen::OnUpdate(WPARAM code, LPARAM value)
{
    switch (code) {
    case CMD_REMOTE_U:
        // VoltageDone is not used here, since it would post the received level back to the frame.
        m_dUDC = LevelOfParam(value);  // another party's level, shown as it is
        m_strUDC = ConverDtoStr();
        m_nSliderUDC = static_cast<int>(m_dUDC / 0.1);
        UpdateData(plat::FALSE);
        break;
    case CMD_ON:
        m_bOnUDC = 1;
        EnablePribors();
        UpdateData(plat::FALSE);
        break;
    case CMD_OFF:
    case CMD_OFF_BY_HOST:
        m_bOnUDC = 0;
        // Runs before EnablePribors, so a field that is still enabled lets the zero level go out
        // ahead of CMD_OFF.
        OffPribor();
        EnablePribors();
        UpdateData(plat::FALSE);
        break;
    default:
        break;
    }
    return 0;
}

void CDCGen::OnContextMenu(QWidget* pWnd, plat::CPoint point)
{
    ShowContextMenu(pWnd, point, {}, IDR_MENU);
}

bool CDCGen::IsMenuItemChecked(plat::UINT command) const
{
    return command == ID_ONOFF && m_bOnUDC;
}

void CDCGen::OnDeltaPos(int id, int delta)
{
    if (id == IDC_VALUE_SPIN)
        OnDeltaposSpinParam_UDC(delta);
    else if (id == IDC_STEP_SPIN)
        OnDeltaposSpinStep_UDC(delta);
}

bool CDCGen::PreTranslateKey(int key)
{
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    OnDeltaposSpinParam_UDC(key == Qt::Key_Left ? -1 : 1);
    return true;
}

// Limits a voltage to the chosen range: up to m_dOperTokUMax when m_nRegim is 1, otherwise up to
// 4.0. With a maximum of 15, an input of 17 gives 15 or 4, and a negative one gives 0.
void CDCGen::CheckMaxU(double& u) const
{
    const double limit = m_nRegim == 1 ? double(m_pSetup->m_dOperTokUMax) : 4.0;
    if (u > limit)
        u = limit;
    if (u < 0)
        u = 0;
}

void CDCGen::CheckStep_UDC(double& s) const
{
    CheckMaxU(s);
    // Comes last, so a step of 0 left by CheckMaxU still ends as 0.1.
    s = std::min(std::max(s, 0.1), 1.0);
}

QString CDCGen::ConverDtoStr() const
{
    // Zero is formatted as 0.00001, so FormatValue gets a positive number.
    const double x = m_dUDC > 0.00001 ? m_dUDC : 0.00001;
    // The threshold is a tenth of the setup's maximum, whichever range is chosen: with 15 the
    // prefix appears below 1.5.
    const QString prefix = m_dUDC < m_pSetup->m_dOperTokUMax * 0.1 ? QStringLiteral("И ") : QString();
    // The Russian text writes the unit with a Latin B.
    const bool english = plat::ResourceLanguage() == plat::Language::english;
    return FormatValue(prefix, x, m_pSetup->m_nIndicatorDigits[3], 99, english ? QStringLiteral(" V") : QStringLiteral(" B"));
}

void CDCGen::OnDeltaposSpinParam_UDC(int delta)
{
    // With a step of 0.5, one click up from 3.9 gives 4.4, which the 4.0 range cuts to 4.0.
    m_dUDC += delta * m_dStepUDC;
    CheckMaxU(m_dUDC);
    VoltageDone();
}

void CDCGen::OnKillfocusEditParam_UDC()
{
    m_dUDC = TypedValue(m_strUDC);
    CheckMaxU(m_dUDC);
    VoltageDone();
}

void CDCGen::OnButReset_UDC()
{
    m_dUDC = 0;
    VoltageDone();
}

// Expects m_dUDC to be limited already. The cast drops the remainder, so 2.55 puts the slider at
// 25.
void CDCGen::VoltageDone()
{
    m_strUDC = ConverDtoStr();
    m_nSliderUDC = static_cast<int>(m_dUDC / 0.1);
    UpdateData(plat::FALSE);
    PostLevel();
}

void CDCGen::OnDeltaposSpinStep_UDC(int delta)
{
    StepUpDown(m_dStepUDC, delta, 3, [this](double& s) { CheckStep_UDC(s); });
}

void CDCGen::OnKillfocusStep_UDC()
{
    CheckStep_UDC(m_dStepUDC);
    UpdateData(plat::FALSE);
}

// The host's on flag goes to m_bOnHost, not to m_bOnUDC. The title must be in place before
// OnInitDialog, which applies it.
void CDCGen::CopyIn(const instr::HostHandOver& host)
{
    const halvorsk::tagOPERTOK_W& record = m_pVirtualPribor->m_OperTok;
    m_dUDC = host.dcLevel;
    m_bOnHost = record.m_bOn;
    m_bOwnTitle = record.m_nAux5 ? 1 : 0;
    m_strTitle = m_bOwnTitle ? host.dcTitle : QString();
}

bool CDCGen::IsAnyPartOn() const
{
    return m_bOnUDC;
}

}  // namespace abelvorn

ZEMIL_INSTRUMENT_EXPORTS(abelvorn::CDCGen)
