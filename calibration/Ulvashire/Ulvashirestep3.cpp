// The run step's template, its range, start and stop, and one point per tick.
#include "Ulvashirestep3.h"

#include "ConvertedLabel.h"
#include "UlvashireIds.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

namespace ulvashire {

namespace {

using plat::DialogControl;

// Takes the source through five voltages and lets the operator trim a coefficient at each. Start
// marks the cells, switches the source on and starts a timer; each tick handles one point through
// a modal adjustment dialog, whose result decides whether the run goes on. Commands from the step
// and from the dialog leave through SendMessageToFrame. An accepted coefficient goes straight into
// the host's record, while saving it is the saver's business.
constexpr plat::UINT kTickMs = 100;

// The range box is created disabled, so it only shows the range; its tick comes from m_bRangeU.
const plat::DialogTemplate kTemplate = {230, 70, {
    {DialogControl::group, IDC_RANGE_GROUP, {6, 6, 120, 34}, "Диапазон вых. напряжения"},
    {DialogControl::check, IDC_RANGE, {16, 20, 60, 10}, "250 B", nullptr, plat::WS_DISABLED},
    {DialogControl::button, IDC_START, {6, 50, 40, 14}, "&Старт"},
    {DialogControl::button, IDC_BACK, {50, 50, 40, 14}, "Назад"},
    {DialogControl::button, IDC_SAVE, {94, 50, 44, 14}, "Сохранить"},
    {DialogControl::button, plat::IDCANCEL, {142, 50, 40, 14}, "Выход"},
    {DialogControl::button, plat::IDHELP, {186, 50, 40, 14}, "Помощь"},
}};

// Only the upper rows are laid out here, with the voltage label left empty; the lower ones come
// from the frame's shared builder.
plat::DialogTemplate AdjustmentTemplate()
{
    plat::DialogTemplate t{320, 159, {
        {DialogControl::label, plat::IDC_STATIC, {7, 7, 306, 10},
         "Изменяя коэффициент подстройки, получите на входе подключенного к"},
        {DialogControl::label, plat::IDC_STATIC, {7, 22, 100, 14}, "ЗЕМИЛу-ВЧ образцового", nullptr, plat::SS_CENTERIMAGE},
        {DialogControl::label, plat::IDC_STATIC, {105, 22, 100, 14}, "вольтметра напряжение:", nullptr,
         plat::SS_CENTERIMAGE},
        {DialogControl::label, IDC_VOLTAGE, {208, 22, 105, 14}, "", nullptr, plat::SS_CENTERIMAGE},
    }};
    for (plat::DialogItem& item :
         calibframe::AdjustmentLowerRows(IDC_COEF, IDC_SPIN, "Класс образцового прибора должен быть не хуже 0.5,"))
        t.items.push_back(item);
    return t;
}

}  // namespace

calibframe::AdjustmentVariant SourceAdjustment()
{
    // The variant keeps a pointer to this layout, so it has to be static to outlive the function.
    static const plat::DialogTemplate layout = AdjustmentTemplate();
    calibframe::AdjustmentVariant variant{IDD_ADJUSTMENT, "Диапазон вых. напряжения %s", &layout,
                                          IDC_COEF, IDC_SPIN, IDC_VOLTAGE, 0, {IDC_ATTENTION, IDC_VOLTAGE}};
    variant.command = CMD_SET_LEVEL_CALIBR;
    // The factors together turn volts into microvolts: 50 V at coefficient 1 is sent as 50000000.
    variant.scales = {1000.0, 1000.0};
    variant.tooltipId = IDS_COEF_TIP;
    return variant;
}

CUlvashirestep3::CUlvashirestep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                                 QWidget* parent)
    : CCalibrationRunStep(IDD_STEP3, IDC_BACK, IDC_SAVE, saver, parent), m_nInstrument(instrument), m_host(host),
      m_kit(*this, {IDC_START, {IDC_BACK, plat::IDHELP, plat::IDCANCEL}})
{
    setWindowTitle("Калибровка источника опертока");
}

void CUlvashirestep3::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
}

void CUlvashirestep3::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Check(pDX, IDC_RANGE, m_bRangeU);
}

plat::BOOL CUlvashirestep3::OnInitDialog()
{
    CCalibrationRunStep::OnInitDialog();
    if (m_nInstrument == 0)
        SetUpVoltmeter();
    else
        EnableDlgItem(IDC_START, false);  // the source has no current range to calibrate
    // Copies m_bRangeU to the box, and so has to come after the base class has set the dialog up.
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

void CUlvashirestep3::SetUpVoltmeter()
{
    auto* tip = new plat::CToolTipCtrl;
    if (tip->Create(this, plat::TTS_ALWAYSTIP)) {
        tip->AddTool(GetDlgItem(IDC_RANGE_GROUP), IDS_RANGE_TIP);
        tip->Activate(plat::TRUE);
    }
    // The tooltip is a plain heap object, freed with the dialog whether or not Create succeeded.
    connect(this, &QObject::destroyed, [tip] { delete tip; });
    const halvorsk::tagSetup& setup = *m_host.App().m_pSetup;
    m_dFullScale = setup.m_dOperTokUMax;
    // The first point is half of the second. With 250 V and parts 0.1, 0.2 and 0.5 the five
    // voltages are 12.5, 25, 50, 125 and 250.
    m_dNominal[0] = m_dFullScale * setup.m_dCalibPart[1] / 2;
    for (int k = 1; k < 4; ++k)
        m_dNominal[k] = m_dFullScale * setup.m_dCalibPart[k];
    m_dNominal[4] = m_dFullScale;
    if (m_host.App().m_pVirtualPribor->m_OperTok.m_nAux5) {  // the 15 V model
        setWindowTitle("Калибровка источника постоянного напряжения 0..15В");
        SetDlgItemText(IDC_RANGE, "15 В");
    }
}

// Without a frame the command is dropped silently. The values are narrowed to int, which 250 V at
// coefficient 1, or 250000000 microvolts, fits.
void CUlvashirestep3::SendMessageToFrame(plat::WPARAM wParam, plat::LPARAM lParam) const
{
    if (m_host.FrameWindow())
        m_host.ToFrame().Send(UM_DCSOURCE, int(wParam), int(lParam));
}

plat::BOOL CUlvashirestep3::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == IDC_START) {
        OnStartStop();
        return plat::TRUE;
    }
    return CCalibrationRunStep::OnCommand(wParam, lParam);
}

// Serves both the button and the end of the run: Toggle flips the state first, and its result
// picks the branch.
void CUlvashirestep3::OnStartStop()
{
    const bool running = m_kit.Toggle();
    UpdateData(plat::TRUE);
    if (!running) {
        // The timer stops before the source is switched off, so no further tick starts a point on
        // a dead source.
        m_kit.StopTimer();
        SendMessageToFrame(CMD_OFF, CMD_OFF);
        return;
    }
    // Marked at the start, before a coefficient is accepted, so a run that is broken off still
    // leads to the question about saving.
    m_saver.MarkChanged();
    // The single box stands for all five cells; unticked, it would leave every point out and the
    // run would pass without a dialog.
    m_kit.TakeCells(std::vector<bool>(5, m_bRangeU != 0));
    m_nPoint = 0;
    SendMessageToFrame(CMD_ON, 0);
    if (!m_kit.StartTimer(kTickMs))
        SendMessageToFrame(CMD_OFF, CMD_OFF);
}

void CUlvashirestep3::OnTimer(plat::UINT_PTR id)
{
    if (id == 1)
        RunPoint();
}

void CUlvashirestep3::RunPoint()
{
    // The adjustment dialog is modal and keeps dispatching timer messages, so a tick arriving
    // meanwhile must find the kit busy and leave, or a second dialog would open over the first.
    calibframe::CRunKit::Busy busy(m_kit);
    if (!busy || !m_kit.m_bRunning)
        return;
    if (m_kit.m_dCells[size_t(m_nPoint)] != calibframe::kCellLeftOut && !AdjustPoint()) {
        EndRun();
        return;
    }
    // Points are 0 to 4, so the run ends when the index becomes 5.
    if (++m_nPoint > 4)
        EndRun();
}

bool CUlvashirestep3::AdjustPoint()
{
    calibframe::CDlgOutputAdjustment dialog(
        SourceAdjustment(), [this](plat::WPARAM w, plat::LPARAM l) { SendMessageToFrame(w, l); }, this);
    const double U = m_dNominal[m_nPoint];
    dialog.m_strRange = calibframe::ConvertedLabel(m_dFullScale, "%10.0f", "В");
    dialog.m_strVoltage = calibframe::ConvertedLabel(U, "%10.2f", "Вэфф±0.5%");
    dialog.m_dPointLevel = U;
    // A reference into the host's live record: the assignment under IDOK changes the record
    // itself. Skipping leaves it as it was and carries on, while cancelling also leaves it but
    // ends the run.
    double& coefficient = m_host.App().m_OperTok.m_Calibr.m_dPoint[m_nPoint];
    dialog.m_dCoef = coefficient;
    const int result = int(dialog.DoModal());
    if (result == plat::IDOK) {
        coefficient = dialog.m_dCoef;
        m_kit.m_dCells[size_t(m_nPoint)] = dialog.m_dCoef;
    }
    return result != plat::IDCANCEL;
}

void CUlvashirestep3::EndRun()
{
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    // Hands the kit the same toggle the button uses, so the step returns to its stopped state in
    // one way only.
    m_kit.End([this] { OnStartStop(); });
}

}  // namespace ulvashire
