// The run step: its template, the meter's layout, start and stop, and one point per tick.
#include "Rastigonstep3.h"

#include "ConvertedLabel.h"
#include "MeasurementHelpers.h"
#include "RastigonIds.h"
#include "RastigonOutput.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

namespace rastigon {

namespace {

using plat::DialogControl;

constexpr int kHmultCurrent = 5;  // tagHMULT: 5 the 100 mA, 6 the 1 A element

const plat::DialogTemplate kTemplate = {250, 110, {
    {DialogControl::group, IDC_GROUP_U, {6, 6, 80, 80}, "Пределы измерения"},
    {DialogControl::check, IDC_RANGE_U1, {14, 20, 60, 10}, "10 mB", nullptr, plat::WS_HIDDEN},
    {DialogControl::check, IDC_RANGE_U1 + 1, {14, 33, 60, 10}, "100 mB"},
    {DialogControl::check, IDC_RANGE_U1 + 2, {14, 46, 60, 10}, "1 B"},
    {DialogControl::check, IDC_RANGE_U1 + 3, {14, 59, 60, 10}, "10 B"},
    {DialogControl::check, IDC_RANGE_U1 + 4, {14, 72, 60, 10}, "100 B"},
    {DialogControl::group, IDC_GROUP_I, {92, 6, 80, 80}, "Пределы измерения"},
    {DialogControl::check, IDC_RANGE_I1, {100, 20, 60, 10}, "100 mA"},
    {DialogControl::check, IDC_RANGE_I1 + 1, {100, 33, 60, 10}, "1 A"},
    {DialogControl::button, IDC_START, {6, 92, 44, 14}, "&Старт"},
    {DialogControl::button, IDC_BACK, {54, 92, 44, 14}, "Назад"},
    {DialogControl::button, IDC_SAVE, {102, 92, 44, 14}, "Сохранить"},
    {DialogControl::button, plat::IDCANCEL, {150, 92, 44, 14}, "Выход"},
    {DialogControl::button, plat::IDHELP, {198, 92, 44, 14}, "Помощь"},
}};

}  // namespace

CRastigonstep3::CRastigonstep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                               QWidget* parent)
    : CCalibrationRunStep(IDD_STEP3, IDC_BACK, IDC_SAVE, saver, parent), m_nInstrument(instrument), m_host(host),
      m_kit(*this, {IDC_START, {IDC_BACK, plat::IDHELP, plat::IDCANCEL}})
{
    setWindowTitle("Калибровка ВЧ мультиметра");
}

void CRastigonstep3::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
}

void CRastigonstep3::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int r = 0; r < 5; ++r)
        plat::DDX_Check(pDX, IDC_RANGE_U1 + r, m_bRangeU[r]);
    for (int r = 0; r < 2; ++r)
        plat::DDX_Check(pDX, IDC_RANGE_I1 + r, m_bRangeI[r]);
}

plat::BOOL CRastigonstep3::OnInitDialog()
{
    CCalibrationRunStep::OnInitDialog();
    auto* tip = new plat::CToolTipCtrl;
    if (tip->Create(this, plat::TTS_ALWAYSTIP)) {
        tip->AddTool(GetDlgItem(Ammeter() ? IDC_GROUP_I : IDC_GROUP_U), IDS_RANGE_TIP);
        tip->Activate(plat::TRUE);
    }
    connect(this, &QObject::destroyed, [tip] { delete tip; });
    ArrangeForMeter();
    const halvorsk::tagSetup& setup = *m_host.App().m_pSetup;
    for (int r = 0; r < Rows(); ++r) {
        for (int k = 0; k < 4; ++k)
            m_dNominal[r][k] = FullScale(r) * setup.m_dCalibPart[k];
        m_dNominal[r][4] = FullScale(r);
    }
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

// The other meter's group goes; the 10 mV box stays hidden.
void CRastigonstep3::ArrangeForMeter()
{
    const std::vector<int> hidden = Ammeter()
        ? std::vector<int>{IDC_GROUP_U, IDC_RANGE_U1, IDC_RANGE_U1 + 1, IDC_RANGE_U1 + 2, IDC_RANGE_U1 + 3,
                           IDC_RANGE_U1 + 4}
        : std::vector<int>{IDC_GROUP_I, IDC_RANGE_I1, IDC_RANGE_I1 + 1};
    for (int id : hidden) {
        EnableDlgItem(id, false);
        ShowDlgItem(id, false);
    }
}

double CRastigonstep3::FullScale(int row) const
{
    static const double voltage[5] = {0.01, 0.1, 1.0, 10.0, 100.0};
    static const double current[2] = {0.1, 1.0};
    return Ammeter() ? current[row] : voltage[row];
}

void CRastigonstep3::SendToMeter(int code, int value) const
{
    if (m_host.FrameWindow())
        m_host.ToFrame().HfMult(code, value);
}

void CRastigonstep3::SendRange() const
{
    SendToMeter(Ammeter() ? CMD_SET_RANGE_I : CMD_SET_RANGE_U, m_nRow + 1);
}

plat::BOOL CRastigonstep3::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (id == IDC_START) {
            OnStartStop();
            return plat::TRUE;
        }
        if ((id >= IDC_RANGE_U1 && id < IDC_RANGE_U1 + 5) || id == IDC_RANGE_I1 || id == IDC_RANGE_I1 + 1)
            UpdateStartButton(id);
    }
    return CCalibrationRunStep::OnCommand(wParam, lParam);
}

void CRastigonstep3::UpdateStartButton(int clickedId)
{
    UpdateData(plat::TRUE);
    const bool current = clickedId == IDC_RANGE_I1 || clickedId == IDC_RANGE_I1 + 1;
    const int* boxes = current ? m_bRangeI : m_bRangeU;
    EnableDlgItem(IDC_START, std::any_of(boxes, boxes + (current ? 2 : 5), [](int b) { return b != 0; }));
}

void CRastigonstep3::OnStartStop()
{
    const bool running = m_kit.Toggle();
    UpdateData(plat::TRUE);
    if (!running) {
        m_kit.StopTimer();
        SendToMeter(CMD_OFF, CMD_OFF);
        return;
    }
    m_saver.MarkChanged();
    std::vector<bool> chosen(25, false);
    for (int r = 0; r < 5; ++r) {
        const bool on = Ammeter() ? (r < 2 && m_bRangeI[r]) : m_bRangeU[r] != 0;
        for (int k = 0; k < 5; ++k)
            chosen[size_t(r * 5 + k)] = on;
    }
    m_kit.TakeCells(chosen);
    m_nRow = m_nPoint = 0;
    if (!m_kit.StartTimer(plat::UINT(halvorsk::GetTime(m_host.App().m_pSetup->m_nTizm[2]))))
        return;
    SendStartCommands();
}

void CRastigonstep3::SendStartCommands()
{
    SendToMeter(CMD_ON, m_host.App().m_pSetup->m_nTizm[2]);
    SendToMeter(Ammeter() ? CMD_SET_RANGE_I : CMD_SET_RANGE_U, Ammeter() ? 1 : 2);
    SendToMeter(CMD_ON, Ammeter() ? PART_AMMETER : PART_VOLTMETER);
    SendToMeter(CMD_ON, Ammeter() ? PART_FREQ_I : PART_FREQ_U);
}

void CRastigonstep3::OnTimer(plat::UINT_PTR id)
{
    if (id == 1)
        RunPoint();
}

void CRastigonstep3::RunPoint()
{
    calibframe::CRunKit::Busy busy(m_kit);
    if (!busy || !m_kit.m_bRunning)
        return;
    SendRange();
    if (m_kit.m_dCells[size_t(m_nRow * 5 + m_nPoint)] == calibframe::kCellLeftOut) {
        Advance(true);
        return;
    }
    if (!AskPoint()) {
        m_kit.End([this] { OnStartStop(); });
        return;
    }
    Advance(false);
}

bool CRastigonstep3::AskPoint()
{
    const double nominal = m_dNominal[m_nRow][m_nPoint];
    calibframe::CDlgOutputForCalibration dialog(RastigonOutput(), this);
    dialog.m_strLimit = calibframe::ConvertedLabel(FullScale(m_nRow), "%10.0f", Ammeter() ? "A" : "В");
    dialog.m_strVoltage = calibframe::ConvertedValue(nominal) < 1e-6
        ? (Ammeter() ? "0Aэфф (разрыв)" : "0Вэфф (закоротка)")
        : calibframe::ConvertedLabel(nominal, "%10.1f", Ammeter() ? "Aэфф±1%" : "Вэфф±1%");
    dialog.m_strFrequency = "400 кГц±10%";
    dialog.m_strQuantity = Ammeter() ? "ток:" : "напряжение:";
    dialog.m_nReadCode = Ammeter() ? CMD_READ_I : CMD_READ_U;
    dialog.m_pHost = &m_host;
    const int result = int(dialog.DoModal());
    if (result == plat::IDOK) {
        const int element = Ammeter() ? kHmultCurrent + m_nRow : m_nRow;
        m_host.App().m_HMult.m_Calibr[element].m_dPoint[m_nPoint] = TakeReading();
    }
    return result != plat::IDCANCEL;
}

// The meter is read once more and given half a second, messages handled meanwhile.
double CRastigonstep3::TakeReading()
{
    if (!m_host.FrameWindow())
        return 0.0;
    SendToMeter(Ammeter() ? CMD_READ_I : CMD_READ_U, READ_RAW);
    halvorsk::Wait(0.5);
    return Ammeter() ? m_host.Frame().m_dHfI : m_host.Frame().m_dHfU;
}

void CRastigonstep3::Advance(bool rowFinished)
{
    if (rowFinished || ++m_nPoint > 4) {
        m_nPoint = 0;
        ++m_nRow;
    } else {
        SendRange();
    }
    if (m_nRow >= Rows()) {
        SendToMeter(CMD_OFF, CMD_OFF);
        m_kit.End([this] { OnStartStop(); });
    }
}

}  // namespace rastigon
