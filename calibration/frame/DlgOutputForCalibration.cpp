// The reading output dialog's tick, its skip and its colours.
#include "DlgOutputForCalibration.h"

#include "CalibrationStep.h"
#include "ZemilMessages.h"

#include <QLabel>

namespace calibframe {

namespace {

// Polls a meter through the host while the operator applies the requested signal, and shows each
// result until the dialog closes. Opening puts the limit into the caption, hides the statics the
// signal mode does not need and starts the timer. A tick turns the spinner and calls TakeReading,
// which may also update m_bPolarity, the flag that decides whether the warning is shown. The texts
// and the signal mode must be set before the dialog opens, because the opening reads them.
constexpr plat::UINT_PTR kTickTimer = 1;
constexpr plat::UINT kReadingTickMs = 500;

void Colour(QWidget* widget, QColor text, QColor background = {})
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    // A default QColor is invalid, so a call without a background changes the text colour alone.
    // With one, auto fill must be on or the Window colour would not be painted.
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

}  // namespace

// The variant is kept by reference and must outlive the dialog.
CDlgOutputForCalibration::CDlgOutputForCalibration(const OutputDialogVariant& variant, QWidget* parent)
    : halvorsk::CDialogM(variant.templateId, parent), m_variant(variant)
{
    setWindowTitle(variant.caption);
}

void CDlgOutputForCalibration::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, *m_variant.layout);
}

void CDlgOutputForCalibration::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Text(pDX, m_variant.voltageId, m_strVoltage);
    plat::DDX_Text(pDX, m_variant.frequencyId, m_strFrequency);
    if (m_variant.quantityId)
        plat::DDX_Text(pDX, m_variant.quantityId, m_strQuantity);
}

plat::BOOL CDlgOutputForCalibration::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    setWindowTitle(windowTitle().replace("%s", QString::fromStdString(m_strLimit)));
    ColourStatics();
    // Both direct modes, 1 and 2, hide the frequency; only mode 0 shows it.
    for (int id : m_variant.frequencyIds)
        ShowDlgItem(id, m_nSignalMode == 0);
    if (m_variant.polarityWarningId)
        ShowDlgItem(m_variant.polarityWarningId, m_bPolarity != 0);
    m_nTimerId = SetTimer(kTickTimer, kReadingTickMs);
    m_nSpin = 0;
    return plat::TRUE;
}

void CDlgOutputForCalibration::ColourStatics()
{
    for (int id : m_variant.redIds)
        Colour(GetDlgItem(id), QColor(255, 0, 0));
    if (m_variant.polarityWarningId)
        Colour(GetDlgItem(m_variant.polarityWarningId), QColor(255, 255, 255), QColor(255, 0, 0));
}

void CDlgOutputForCalibration::OnTimer(plat::UINT_PTR id)
{
    if (id == m_nTimerId && m_nTimerId != 0)
        OutputDialogTick();
}

void CDlgOutputForCalibration::OutputDialogTick()
{
    static const char* const spinner[4] = {"|", "\\", "--", "/"};
    SetDlgItemText(m_variant.spinnerId, spinner[m_nSpin % 4]);
    ++m_nSpin;
    if (!m_pHost)
        return;
    // Must precede the warning's update, since TakeReading sets the m_bPolarity tested there.
    const double reading = TakeReading();
    if (m_variant.polarityWarningId)
        ShowDlgItem(m_variant.polarityWarningId, m_bPolarity != 0);
    SetDlgItemText(m_variant.readingId, QString::asprintf("%0.10f", reading));
}

double CDlgOutputForCalibration::TakeReading()
{
    const double reading = m_pHost->ToFrame().Read(m_variant.meter, m_nReadCode, READ_RAW);
    if (!m_variant.polarityWarningId || m_nSignalMode != 1)
        return reading;
    const halvorsk::tagVirtualPribor* pribor = m_pHost->App().m_pVirtualPribor;
    // -6000 sets the flag and gives kNoReading; exactly -5000, or no pribor, clears it.
    m_bPolarity = pribor && pribor->m_LMult.m_dU < -5000.0 ? 1 : 0;
    return m_bPolarity ? kNoReading : reading;
}

plat::BOOL CDlgOutputForCalibration::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (id == m_variant.skipId) {
            KillTimer(m_nTimerId);
            // The skip button's id becomes the dialog's result, which tells a skip from IDOK and
            // IDCANCEL.
            EndDialog(m_variant.skipId);
            return plat::TRUE;
        }
        if (id == plat::IDHELP) {
            OpenDialogHelp(*this);
            return plat::TRUE;
        }
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

void CDlgOutputForCalibration::OnDestroy()
{
    KillTimer(m_nTimerId);
    halvorsk::CDialogM::OnDestroy();
}

}  // namespace calibframe
