// The adjustment dialog's opening, its three ways of applying the coefficient, Enter in the
// edit, the red statics and the live reading.
#include "DlgOutputAdjustment.h"

#include "CalibrationStep.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

#include <QAbstractButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace calibframe {

namespace {

constexpr plat::UINT_PTR kReadingTimer = 1;
constexpr int kSkip = 1114;

}  // namespace

std::vector<plat::DialogItem> AdjustmentLowerRows(int coefId, int spinId, const char* classLine)
{
    using plat::DialogControl;
    return {
        {DialogControl::group, plat::IDC_STATIC, {7, 42, 100, 29}, "коэффициент подстройки"},
        {DialogControl::edit, coefId, {19, 52, 72, 14}},
        {DialogControl::upDown, spinId, {91, 52, 11, 14}},
        {DialogControl::label, 1113, {7, 77, 50, 8}, "ВНИМАНИЕ!"},
        {DialogControl::label, plat::IDC_STATIC, {60, 77, 253, 8}, classLine},
        {DialogControl::label, plat::IDC_STATIC, {7, 89, 306, 8},
         "кроме того, он должен иметь штамп очередной поверки не старше 1 года."},
        {DialogControl::label, plat::IDC_STATIC, {7, 101, 306, 8}, "В противном случае Вы рискуете раскалибровать Земил-ВЧ"},
        {DialogControl::label, plat::IDC_STATIC, {13, 122, 250, 8}, "Как будете готовы нажмите кнопку \"Готово\""},
        {DialogControl::button, kSkip, {113, 138, 50, 14}, "Пропустить"},
        {DialogControl::button, plat::IDCANCEL, {163, 138, 50, 14}, "Отмена"},
        {DialogControl::button, plat::IDOK, {213, 138, 50, 14}, "Готово", nullptr, plat::BS_DEFPUSHBUTTON},
        {DialogControl::button, plat::IDHELP, {263, 138, 50, 14}, "Помощь"},
    };
}

CDlgOutputAdjustment::CDlgOutputAdjustment(AdjustmentVariant variant,
                                           std::function<void(plat::WPARAM, plat::LPARAM)> send, QWidget* parent)
    : halvorsk::CDialogM(variant.templateId, parent), m_variant(std::move(variant)), m_send(std::move(send))
{
    setWindowTitle(m_variant.caption);
}

void CDlgOutputAdjustment::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, *m_variant.layout);
}

// The class library's exchange of a number: 15 significant digits out, its message on a text
// that is not a number.
void CDlgOutputAdjustment::DoDataExchange(plat::CDataExchange* pDX)
{
    if (m_variant.voltageId)
        plat::DDX_Text(pDX, m_variant.voltageId, m_strVoltage);
    if (m_variant.frequencyId)
        plat::DDX_Text(pDX, m_variant.frequencyId, m_strFrequency);
    plat::DDX_Text(pDX, m_variant.coefId, m_dCoef);
    if (pDX->m_bSaveAndValidate && pDX->m_bFailed)
        plat::AfxMessageBox("Введите число.", plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

plat::BOOL CDlgOutputAdjustment::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    setWindowTitle(windowTitle().replace("%s", QString::fromStdString(m_strRange)));
    AddToolTip();
    KeepInRange();
    UpdateData(plat::FALSE);
    ApplyCoefficient();
    ColourStatics();
    // a press of "Готово" takes the focus, as the system's buttons do, also when a script clicks
    if (auto* done = Item<QAbstractButton>(plat::IDOK))
        connect(done, &QAbstractButton::pressed, done, [done] { done->setFocus(); });
    if (m_variant.readingMs && m_variant.reading)
        m_nReadingTimer = SetTimer(kReadingTimer, m_variant.readingMs);
    return plat::TRUE;
}

void CDlgOutputAdjustment::AddToolTip()
{
    if (!m_variant.tooltipId)
        return;
    auto* tip = new plat::CToolTipCtrl;
    if (tip->Create(this, plat::TTS_ALWAYSTIP)) {
        tip->AddTool(GetDlgItem(m_variant.coefId), m_variant.tooltipId);
        tip->Activate(plat::TRUE);
    }
    connect(this, &QObject::destroyed, [tip] { delete tip; });
}

bool CDlgOutputAdjustment::KeepInRange()
{
    if (m_dCoef >= m_variant.minimum && m_dCoef <= m_variant.maximum)
        return false;
    m_dCoef = m_variant.reset;
    return true;
}

intptr_t CDlgOutputAdjustment::CommandParam(double coefficient) const
{
    double value = m_dPointLevel * coefficient;
    for (double scale : m_variant.scales)
        value *= scale;
    // a value beyond the 32-bit lParam goes as its nearest bound
    constexpr double lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
    return std::isnan(value) ? 0 : intptr_t(int32_t(std::trunc(std::clamp(value, lowest, highest))));
}

void CDlgOutputAdjustment::SendLevel()
{
    if (m_variant.command && m_send)
        m_send(plat::WPARAM(m_variant.command), plat::LPARAM(CommandParam(m_dCoef)));
}

void CDlgOutputAdjustment::ApplyCoefficient()
{
    if (!UpdateData(plat::TRUE) && m_variant.restoreBadText)
        UpdateData(plat::FALSE);
    if (KeepInRange())
        UpdateData(plat::FALSE);
    SendLevel();
}

// The spin's position is never read: each click only steps the coefficient.
void CDlgOutputAdjustment::OnDeltaPos(int id, int delta)
{
    if (id != m_variant.spinId)
        return;
    UpdateData(plat::TRUE);
    m_dCoef += delta * m_variant.step;
    KeepInRange();
    SendLevel();
    UpdateData(plat::FALSE);
}

plat::BOOL CDlgOutputAdjustment::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && id == m_variant.coefId) {
        ApplyCoefficient();
        return plat::TRUE;
    }
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id == kSkip) {
        EndDialog(kSkip);
        return plat::TRUE;
    }
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id == plat::IDHELP) {
        OpenDialogHelp(*this);
        return plat::TRUE;
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

// Enter in the edit moves the focus on (the edit's loss of focus applies the typed value); a
// press of "Готово" has taken the focus itself and accepts.
void CDlgOutputAdjustment::OnOK()
{
    if (focusWidget() == GetDlgItem(m_variant.coefId)) {
        NextDlgCtl();
        return;
    }
    halvorsk::CDialogM::OnOK();
}

void CDlgOutputAdjustment::ColourStatics()
{
    for (int id : m_variant.redIds) {
        if (QWidget* label = GetDlgItem(id)) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
            label->setPalette(palette);
        }
    }
}

// A tick while the reading before it still waits for its answer does nothing.
void CDlgOutputAdjustment::OnTimer(plat::UINT_PTR id)
{
    if (id != m_nReadingTimer || m_nReadingTimer == 0 || m_bReadingBusy)
        return;
    m_bReadingBusy = 1;
    m_variant.reading(*this);
    m_bReadingBusy = 0;
}

plat::LRESULT CDlgOutputAdjustment::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (m_variant.message && m_variant.message(*this, message, wParam, lParam))
        return 0;
    return halvorsk::CDialogM::WindowProc(message, wParam, lParam);
}

void CDlgOutputAdjustment::OnDestroy()
{
    if (m_nReadingTimer)
        KillTimer(m_nReadingTimer);
    m_nReadingTimer = 0;
    halvorsk::CDialogM::OnDestroy();
}

}  // namespace calibframe
