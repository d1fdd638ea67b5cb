// The run step: its template, the meter's layout, start and stop, and one point per tick.
#include "Plinmorestep3.h"

#include "ConvertedLabel.h"
#include "DlgOutputForCalibration.h"
#include "MeasurementHelpers.h"
#include "PlinmoreIds.h"
#include "PlinmoreOutput.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

namespace plinmore {

namespace {

using plat::DialogControl;
using plat::WS_GROUP;

constexpr int kLmultAcCurrent = 4;  // tagLMULT: 4 the 100 mA, 5 the 1 A element
constexpr int kLmultDcMinus = 10;   // tagLMULT_DC: 10, 11 the negative current elements
constexpr double kNoReading = -9999.0;

const plat::DialogTemplate kTemplate = {280, 104, {
    {DialogControl::group, IDC_GROUP_U, {6, 6, 74, 70}, "Пределы измерения"},
    {DialogControl::check, IDC_RANGE_U1, {14, 20, 55, 10}, "300 mB"},
    {DialogControl::check, IDC_RANGE_U1 + 1, {14, 33, 55, 10}, "3 B"},
    {DialogControl::check, IDC_RANGE_U1 + 2, {14, 46, 55, 10}, "30 B"},
    {DialogControl::check, IDC_RANGE_U1 + 3, {14, 59, 55, 10}, "300 B"},
    {DialogControl::group, IDC_GROUP_I, {86, 6, 74, 70}, "Пределы измерения"},
    {DialogControl::check, IDC_RANGE_I1, {94, 20, 55, 10}, "100 mA"},
    {DialogControl::check, IDC_RANGE_I1 + 1, {94, 33, 55, 10}, "1 A"},
    {DialogControl::group, IDC_GROUP_MODE, {166, 6, 60, 70}, "Калибруем"},
    {DialogControl::radio, IDC_MODE_AC, {174, 20, 40, 10}, "~", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_MODE_PLUS, {174, 33, 40, 10}, "+"},
    {DialogControl::radio, IDC_MODE_MINUS, {174, 46, 40, 10}, "-"},
    {DialogControl::button, IDC_START, {6, 84, 48, 14}, "&Старт"},
    {DialogControl::button, IDC_BACK, {60, 84, 48, 14}, "Назад"},
    {DialogControl::button, IDC_SAVE, {114, 84, 48, 14}, "Сохранить"},
    {DialogControl::button, plat::IDCANCEL, {168, 84, 48, 14}, "Выход"},
    {DialogControl::button, plat::IDHELP, {222, 84, 48, 14}, "Помощь"},
}};

}  // namespace

CPlinmorestep3::CPlinmorestep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                               QWidget* parent)
    : CCalibrationRunStep(IDD_STEP3, IDC_BACK, IDC_SAVE, saver, parent), m_nInstrument(instrument), m_host(host),
      m_kit(*this, {IDC_START, {IDC_BACK, plat::IDHELP, plat::IDCANCEL}})
{
    setWindowTitle("Калибровка НЧ мультиметра");
}

void CPlinmorestep3::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
}

void CPlinmorestep3::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int r = 0; r < 4; ++r)
        plat::DDX_Check(pDX, IDC_RANGE_U1 + r, m_bRangeU[r]);
    for (int r = 0; r < 2; ++r)
        plat::DDX_Check(pDX, IDC_RANGE_I1 + r, m_bRangeI[r]);
    plat::DDX_Radio(pDX, IDC_MODE_AC, m_nSignalMode);
}

plat::BOOL CPlinmorestep3::OnInitDialog()
{
    CCalibrationRunStep::OnInitDialog();
    auto* tip = new plat::CToolTipCtrl;
    tip->Create(this);
    tip->AddTool(GetDlgItem(Ammeter() ? IDC_GROUP_I : IDC_GROUP_U), IDS_RANGE_TIP);
    tip->Activate(plat::TRUE);
    connect(this, &QObject::destroyed, [tip] { delete tip; });
    ArrangeForMeter();
    ComputeNominals();
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

// The ammeter's group takes the voltage group's place; "-" is for the current only.
void CPlinmorestep3::ArrangeForMeter()
{
    const std::vector<int> hidden = Ammeter()
        ? std::vector<int>{IDC_GROUP_U, IDC_RANGE_U1, IDC_RANGE_U1 + 1, IDC_RANGE_U1 + 2, IDC_RANGE_U1 + 3}
        : std::vector<int>{IDC_GROUP_I, IDC_RANGE_I1, IDC_RANGE_I1 + 1, IDC_MODE_MINUS};
    for (int id : hidden) {
        EnableDlgItem(id, false);
        ShowDlgItem(id, false);
    }
    if (!Ammeter())
        return;
    const int shift = GetItemRect(IDC_GROUP_I).left - GetItemRect(IDC_GROUP_U).left;
    for (int id : std::initializer_list<int>{IDC_GROUP_I, IDC_RANGE_I1, IDC_RANGE_I1 + 1, IDC_GROUP_MODE, IDC_MODE_AC, IDC_MODE_PLUS,
                   IDC_MODE_MINUS}) {
        QWidget* control = GetDlgItem(id);
        control->move(control->x() - shift, control->y());
    }
}

double CPlinmorestep3::FullScale(int row) const
{
    static const double voltage[4] = {0.3, 3.0, 30.0, 300.0};
    static const double current[2] = {0.1, 1.0};
    return Ammeter() ? current[row] : voltage[row];
}

void CPlinmorestep3::ComputeNominals()
{
    const halvorsk::tagSetup& setup = *m_host.App().m_pSetup;
    for (int r = 0; r < Rows(); ++r) {
        for (int k = 0; k < 4; ++k)
            m_dNominal[r][k] = FullScale(r) * setup.m_dCalibPart[k];
        m_dNominal[r][4] = FullScale(r);
    }
}

void CPlinmorestep3::SendToMeter(int code, int value) const
{
    m_host.ToFrame().LfMult(code, value);
}

plat::BOOL CPlinmorestep3::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (id == IDC_START) {
            OnStartStop();
            return plat::TRUE;
        }
        if ((id >= IDC_RANGE_U1 && id < IDC_RANGE_U1 + 4) || id == IDC_RANGE_I1 || id == IDC_RANGE_I1 + 1)
            UpdateStartButton(id);
    }
    return CCalibrationRunStep::OnCommand(wParam, lParam);
}

void CPlinmorestep3::UpdateStartButton(int clickedId)
{
    UpdateData(plat::TRUE);
    const bool current = clickedId == IDC_RANGE_I1 || clickedId == IDC_RANGE_I1 + 1;
    const bool any = current ? (m_bRangeI[0] || m_bRangeI[1])
                             : (m_bRangeU[0] || m_bRangeU[1] || m_bRangeU[2] || m_bRangeU[3]);
    EnableDlgItem(IDC_START, any);
}

void CPlinmorestep3::OnStartStop()
{
    const bool running = m_kit.Toggle();
    UpdateData(plat::TRUE);
    m_bPolarity = 0;
    if (!running) {
        m_kit.StopTimer();
        SendToMeter(CMD_OFF, CMD_OFF);
        return;
    }
    m_saver.MarkChanged();
    std::vector<bool> chosen(20, false);
    for (int r = 0; r < 4; ++r) {
        const bool on = Ammeter() ? (r < 2 && m_bRangeI[r]) : m_bRangeU[r] != 0;
        for (int k = 0; k < 5; ++k)
            chosen[size_t(r * 5 + k)] = on;
    }
    m_kit.TakeCells(chosen);
    m_nRow = m_nPoint = 0;
    if (!m_kit.StartTimer(plat::UINT(halvorsk::GetTime(m_host.App().m_pSetup->m_nTizm[1]))))
        return;
    SendStartCommands();
}

void CPlinmorestep3::SendStartCommands()
{
    SendToMeter(CMD_ON, m_host.App().m_pSetup->m_nTizm[1]);
    const int frequencyPart = Ammeter() ? PART_FREQ_I : PART_FREQ_U;
    SendToMeter(Ammeter() ? CMD_SET_RANGE_I : CMD_SET_RANGE_U, 1);
    SendToMeter(CMD_ON, Ammeter() ? PART_AMMETER : PART_VOLTMETER);
    SendToMeter(CMD_ON, frequencyPart);
    if (m_nSignalMode == 0) {
        SendToMeter(CMD_ON, frequencyPart);
        SendToMeter(CMD_RESTART_FREQ, 0);
    } else {
        SendToMeter(CMD_RESTART_FREQ, 1);
    }
}

void CPlinmorestep3::OnTimer(plat::UINT_PTR id)
{
    if (id == 1)
        RunPoint();
}

void CPlinmorestep3::RunPoint()
{
    calibframe::CRunKit::Busy busy(m_kit);
    if (!busy || !m_kit.m_bRunning)
        return;
    if (m_kit.m_dCells[size_t(m_nRow * 5 + m_nPoint)] == calibframe::kCellLeftOut) {
        Advance(true);
        return;
    }
    switch (AskPoint()) {
    case PointResult::again:
        return;
    case PointResult::cancelled:
        m_kit.End([this] { OnStartStop(); });
        return;
    case PointResult::stored:
    case PointResult::skipped:
        Advance(false);
        return;
    }
}

CPlinmorestep3::PointResult CPlinmorestep3::AskPoint()
{
    const double nominal = m_dNominal[m_nRow][m_nPoint];
    static const char* const formats[3] = {"%10.1f", "+%10.1f", "-%10.1f"};
    CDlgOutputForCalibration dialog(this);
    dialog.m_strLimit = calibframe::ConvertedLabel(FullScale(m_nRow), "%10.0f", Ammeter() ? "A" : "В");
    dialog.m_strVoltage = calibframe::ConvertedValue(nominal) < 1e-6
        ? (Ammeter() ? "0Aэфф (разрыв)" : "0Вэфф (закоротка)")
        : calibframe::ConvertedLabel(nominal, formats[m_nSignalMode], Ammeter() ? "Aэфф±1%" : "Вэфф±1%");
    dialog.m_strQuantity = Ammeter() ? "ток:" : "напряжение:";
    dialog.m_nReadCode = Ammeter() ? CMD_READ_I : CMD_READ_U;
    dialog.m_nSignalMode = m_nSignalMode;
    dialog.m_bPolarity = m_bPolarity;
    dialog.m_pHost = &m_host;
    const int result = int(dialog.DoModal());
    if (result == plat::IDCANCEL)
        return PointResult::cancelled;
    if (result != plat::IDOK)
        return PointResult::skipped;
    double value = 0;
    if (!TakeReading(value))
        return PointResult::again;
    Element().m_dPoint[m_nPoint] = value;
    return PointResult::stored;
}

// The frame keeps an old value when the meter has none: the field is marked first, and no new
// value (or a reversed "+" voltage) leaves the point to be asked again.
bool CPlinmorestep3::TakeReading(double& value)
{
    CMainFrameBase& frame = m_host.Frame();
    double& field = Ammeter() ? frame.m_dLfI : frame.m_dLfU;
    field = kNoReading;
    SendToMeter(Ammeter() ? CMD_READ_I : CMD_READ_U, READ_RAW);
    if (!Ammeter() && m_nSignalMode == 1) {
        const halvorsk::tagVirtualPribor* pribor = m_host.App().m_pVirtualPribor;
        m_bPolarity = pribor && pribor->m_LMult.m_dU < -5000.0 ? 1 : 0;
        if (m_bPolarity)
            return false;
    }
    value = field;
    return value != kNoReading;
}

halvorsk::tagCALIBR& CPlinmorestep3::Element()
{
    CHollcarnAppBase& app = m_host.App();
    if (!Ammeter())
        return m_nSignalMode == 0 ? app.m_LMult.m_Calibr[m_nRow] : app.m_LMultDC.m_Calibr[m_nRow];
    if (m_nSignalMode == 0)
        return app.m_LMult.m_Calibr[kLmultAcCurrent + m_nRow];
    return app.m_LMultDC.m_Calibr[(m_nSignalMode == 1 ? kLmultAcCurrent : kLmultDcMinus) + m_nRow];
}

void CPlinmorestep3::Advance(bool rowFinished)
{
    if (rowFinished || ++m_nPoint > 4) {
        m_nPoint = 0;
        ++m_nRow;
    }
    if (m_nRow >= Rows()) {
        m_kit.End([this] { OnStartStop(); });
        return;
    }
    if (m_nPoint == 0)
        SendToMeter(Ammeter() ? CMD_SET_RANGE_I : CMD_SET_RANGE_U, m_nRow + 1);
}

}  // namespace plinmore
