// The start input block's pickup and drop-out voltages: two passes of the DC source's level
// ramp, watched on D1 and measured by the LF multimeter.
#include "PageProv92.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>

namespace morvane {

namespace {

constexpr int kLfMeter = 1;
constexpr int kLastPass = 2;
constexpr double kStepWait = 0.5;    // s after a level step
constexpr double kInputsWait = 0.5;  // s
constexpr double kReturnStart = 1.5;  // pass 2 starts from this times the pickup level

CFirstLinePageRule Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kLfMeter, 2.0);
    rule.dStartWaitTimes = 0.0;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.instruments = {UM_LFMULT, UM_DCSOURCE, UM_RELAYS};
    return rule;
}

}  // namespace

CPageProv92::CPageProv92(CHostConnection* host)
    : CFirstLinePage(IDD, 2, Rule(), 50, host), m_ramp({1.0, 0.1, 4})
{
    setWindowTitle(QStringLiteral("Проверка БИ ПУСКА"));
}

void CPageProv92::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    constexpr plat::UINT hidden = plat::WS_HIDDEN | plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {342, 306, {
        FrameBox(ids, {4, 4, 334, 298}),
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 80, 8}, "состояние входа D1"},
        {DialogControl::label, IDC_D1, {96, 16, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {14, 42, 110, 8}, "Выдаем НЧ генератором"},
        {DialogControl::label, IDC_LEVEL, {126, 42, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {168, 42, 10, 8}, "В"},
        {DialogControl::group, IDS_HINT, {14, 58, 316, 36}},
        {DialogControl::label, plat::IDC_STATIC, {20, 76, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {142, 76, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {184, 76, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {14, 112, 110, 8}, "Напряжение пуска"},
        CellEditItem(ids, 0, {126, 110, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {180, 112, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {14, 130, 110, 8}, "Напряжение останова"},
        CellEditItem(ids, 1, {126, 128, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {180, 130, 10, 8}, "В"},
        {DialogControl::custom, IDC_PICTURE, {14, 148, 316, 124}, "", nullptr, 0, NewPictureStatic},
        RunButtonItem(ids, RunButton::startStop, 14, 280),
        RunButtonItem(ids, RunButton::back, 70, 280, hidden),
        RunButtonItem(ids, RunButton::next, 126, 280, hidden),
        RunButtonItem(ids, RunButton::record, 182, 280, hidden),
        BusyIndicator(ids, 72, 283),
    }});
    for (int i = 0; i < m_nCells; ++i)
        CellEdit(i)->setEnabled(false);
}

long CPageProv92::LfCode() const { return m_pSetup->m_nTizm[kLfMeter].Get(); }

void CPageProv92::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
}

void CPageProv92::OnFirstActivation()
{
    ShowModelPicture(IDC_PICTURE, IDB_CIRCUIT);
    CreateContactOverControl(&m_contactD1, IDC_D1);
    m_contactD1.SetOnOffContact(2);
    m_contactD1.SetBoType(1);
    m_contactD1.SetNumber(0);
    // It only shows D1.
    m_contactD1.setEnabled(false);
}

void CPageProv92::ResetResults()
{
    for (int i = 0; i < m_nCells; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

void CPageProv92::PrepareRun() { m_ramp.Start(0.0, +1); }

void CPageProv92::SwitchOnInstruments()
{
    m_nPoint = 1;
    const int code = int(LfCode());
    SendMessageToFrame(UM_LFMULT, CMD_ON, code);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 3);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_FREQ_U);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_DCSOURCE, CMD_ON, code);
    SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, 0);
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
}

void CPageProv92::OnStopRun()
{
    m_ramp.Stop();
    m_contactD1.SetOnOffContact(2);
    m_strLevel.clear();
}

bool CPageProv92::Read()
{
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(halvorsk::GetTime(LfCode()) / 200.0))
        return false;
    m_dValue = Records().LfVoltage();
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(kInputsWait))
        return false;
    m_dwInputs = Records().Inputs();
    return true;
}

void CPageProv92::OnTick()
{
    if (!Read())
        return;
    const int d1 = halvorsk::GetBit(m_dwInputs, 1);
    const CLevelRamp::Watch watch = m_ramp.OnInput(d1);
    m_contactD1.SetOnOffContact(short(d1));
    UpdateDataGuarded(plat::FALSE);
    if (watch == CLevelRamp::Watch::firstChange)
        m_nSpin = 0;
    if (watch == CLevelRamp::Watch::found) {
        Record(m_nPoint, m_dValue);
        if (m_nPoint > kLastPass) {
            OnStartStop();
            m_bBusy = 0;
            return;
        }
        m_ramp.Start(kReturnStart * m_ramp.Level(), -1);
        EnableDlgItem(m_rule.ids.nRecord, true);
        m_nSpin = 0;
    }
    StepLevel();
    m_bBusy = 0;
}

void CPageProv92::StepLevel()
{
    const double upper = m_pSetup->m_dOperTokUMax.Get();
    switch (m_ramp.OnStep(0.0, upper)) {
    case CLevelRamp::Step::outOfRange:
        ShowMessage(plat::Format("Напряжение на выходе вышло за границы рабочего диапазона (%0.1f...%0.1f В), "
                                 "\nпроверьте правильность подключения",
                                 0.0, upper));
        OnStartStop();
        break;
    case CLevelRamp::Step::moved:
        m_strLevel = plat::Format("%0.2f", m_ramp.Level());
        SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, Volts{m_ramp.Level()});
        WaitStillBusy(kStepWait);
        break;
    case CLevelRamp::Step::held:
        break;
    }
}

void CPageProv92::Record(int point, double volts)
{
    if (point >= 1 && point <= m_nCells)
        m_strCell[size_t(point - 1)] = volts < 0.0 ? "не изм." : plat::Format("%0.3f", volts);
    m_nPoint = point + 1;
    SetCurrentPoint(m_nPoint);
    CFirstLinePage::Record(point, volts);
}

void CPageProv92::SetCurrentPoint(int point)
{
    EnableDlgItem(m_rule.ids.nBack, point >= 2);
    if (point > m_nCells - 1)
        EnableDlgItem(m_rule.ids.nNext, false);
    m_colours.Paint({CellEdit(0), CellEdit(1)}, point >= 1 && point <= kLastPass ? point - 1 : -1);
    if (point == 0 || point > kLastPass) {
        SetDlgItemText(IDS_HINT, QString());
        EnableDlgItem(m_rule.ids.nNext, false);
        return;
    }
    const QString insert = QString::fromStdString(plat::LoadString(unsigned(IDS_HINT + point)));
    SetDlgItemText(IDS_HINT, QString::fromStdString(plat::LoadString(IDS_HINT)).replace("%s", insert));
}

}  // namespace morvane
