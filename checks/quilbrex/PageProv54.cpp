// CPageProv54: the sensitivity found by hand and recorded.
#include "PageProv54.h"

#include "MeasurementHelpers.h"
#include "QuilbrexStrings.h"
#include "Rounding.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quilbrex {

namespace {

// Lets the user find a receiver's sensitivity by hand while the generator and the voltmeter work
// on one frequency. Starting a run sets up both instruments; after that a tick polls the relay
// inputs for D2, reads the voltmeter and shows the value, while the arrow keys and up-downs change
// m_dLevel and send it at once, independently of the ticks. Record copies m_dReading into the
// cells. m_nStep is 1 from ResetResults to OnStopRun and decides the cells' colours. A stop can
// arrive during an instrument exchange, so OnTick tests m_bBusy and IsRunning() again after it.
constexpr int kSelVRange = 2;
constexpr double kStartLevel = 0.5;  // V, whatever the level's edit shows
constexpr double kLeastLevel = 0.001;
constexpr double kLeastStep = 0.001;
constexpr double kGreatestStep = 1.0;
// Until the count reaches this number the last good value stays on the screen, so a single missed
// reading does not make the display flicker.
constexpr int kMissesShown = 5;
constexpr double kRangeSettleSeconds = 1.0;
constexpr unsigned kCheckFailed = 32869;
constexpr const char* kNotMeasured = "не изм.";

// Volts into 75 Ω as dBm.
double Dbm(double volts) { return halvorsk::ConvertVTodB(volts, 4, 75, 1, 400); }

}  // namespace

CPageProv54::CPageProv54(CHostConnection* host)
    : CPageProv(IDD, 4, {CPageTimerRule::MeasureTime(kHfMeter, 0.5), 10, {UM_SELV, UM_HFGEN, UM_RELAYS}, IDC_RUN}, 20, host)
{
    setWindowTitle(QStringLiteral("Проверка чувствительности"));
}

// The edits for level and step and the record button start disabled, and EnableManual opens them
// for the length of a run. The last group begins at 210, below the sheet's height of 200, and is
// hidden as well.
void CPageProv54::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    constexpr plat::UINT disabled = plat::WS_DISABLED;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    plat::BuildDialogTemplate(*this, {330, 200, {
        {DialogControl::group, IDC_FRAME, {4, 4, 322, 192}},
        {DialogControl::group, plat::IDC_STATIC, {12, 12, 160, 50}, "Чувствительность"},
        {DialogControl::label, plat::IDC_STATIC, {20, 26, 72, 8}, "Уровень сигнала"},
        {DialogControl::edit, IDC_SENSITIVITY_DBM, {96, 24, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {144, 26, 20, 8}, "дБм"},
        {DialogControl::edit, IDC_SENSITIVITY_V, {96, 42, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {144, 44, 20, 8}, "В"},
        {DialogControl::group, plat::IDC_STATIC, {180, 12, 138, 50}, "Дискретные входы"},
        {DialogControl::frame, IDC_CONTACT_D2, {190, 28, 24, 16}},
        {DialogControl::label, 1138, {218, 32, 14, 8}, "D2"},
        {DialogControl::group, plat::IDC_STATIC, {12, 68, 160, 50}, "Селективный вольтметр"},
        {DialogControl::edit, IDC_SELV_DBM, {20, 82, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {74, 84, 20, 8}, "дБм"},
        {DialogControl::edit, IDC_SELV_V, {20, 100, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {74, 102, 20, 8}, "В"},
        {DialogControl::group, plat::IDC_STATIC, {180, 68, 138, 50}, "Выдаём с ВЧ генератора"},
        {DialogControl::label, plat::IDC_STATIC, {188, 84, 16, 8}, "U"},
        {DialogControl::edit, IDC_LEVEL, {206, 82, 50, 12}, "", nullptr, disabled},
        {DialogControl::upDown, IDC_LEVEL_SPIN, {258, 81, 10, 14}},
        {DialogControl::label, plat::IDC_STATIC, {272, 84, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {188, 102, 16, 8}, "шаг"},
        {DialogControl::edit, IDC_STEP, {206, 100, 50, 12}, "", nullptr, disabled},
        {DialogControl::upDown, IDC_STEP_SPIN, {258, 99, 10, 14}},
        {DialogControl::label, IDC_PRESS_START, {12, 128, 306, 10},
         "Нажмите кнопку \"Пуск\" на лицевой панели ROR-O", nullptr, hidden},
        {DialogControl::button, IDC_RUN, {12, 174, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {68, 177, 12, 8}, "|"},
        {DialogControl::button, IDC_RECORD, {86, 174, 50, 14}, "Записать", nullptr, disabled},
        // The control-signal check by command, which the page neither shows nor runs.
        {DialogControl::group, plat::IDC_STATIC, {12, 210, 306, 40}, "Контроль", nullptr, hidden},
        {DialogControl::combo, 1278, {20, 222, 80, 40}, "", nullptr, hidden},
        {DialogControl::combo, 1297, {104, 222, 60, 40}, "D1\nD2\nD3\nD4\nD5\nD6\nD7\nD8\nD9\nD10\nD11\nD12\nD13\nD14\nD15\nD16", nullptr, hidden},
        {DialogControl::edit, IDC_FIRST_CELL + 2, {168, 222, 40, 12}, "", nullptr, hidden},
        {DialogControl::edit, IDC_FIRST_CELL + 3, {212, 222, 40, 12}, "", nullptr, hidden},
        {DialogControl::frame, 1130, {256, 222, 24, 16}, "", nullptr, hidden},
        {DialogControl::frame, 1131, {284, 222, 24, 16}, "", nullptr, hidden},
        {DialogControl::button, IDC_HIDDEN_START, {20, 238, 50, 14}, "Старт", nullptr, hidden},
    }});
}

void CPageProv54::DoDataExchange(plat::CDataExchange* pDX)
{
    CPageProv::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_STEP, m_dStep);
    plat::DDX_Text(pDX, IDC_LEVEL, m_dLevel);
}

// Clicks not handled here go on to the base. Losses of focus are claimed here, and other
// notifications are refused without asking the base, so a control that needs a further
// notification needs its own case.
plat::BOOL CPageProv54::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    switch (plat::HIWORD(wParam)) {
    case plat::BN_CLICKED:
        if (id == IDC_RECORD)
            Record(m_nPoint, m_dReading);
        // The hidden group's start (1179) does nothing.
        return id == IDC_RECORD || id == IDC_HIDDEN_START ? plat::TRUE : CPageProv::OnPageCommand(wParam, lParam);
    case plat::EN_KILLFOCUS:
        // The fields are saved already.
        if (id == IDC_LEVEL)
            OnKillFocusLevel();
        else if (id == IDC_STEP)
            UpdateDataGuarded(plat::FALSE);
        else if (id == IDC_SENSITIVITY_V)
            OnKillFocusSensitivity();
        return plat::TRUE;
    default:
        return plat::FALSE;
    }
}

void CPageProv54::OnFirstActivation()
{
    // The order fixes the indices: D2 has to stay third, because OnTick and OnStopRun address it
    // as m_contact[2].
    const plat::UINT places[] = {1130, 1131, IDC_CONTACT_D2};
    for (size_t i = 0; i < m_contact.size(); ++i) {
        contact::CContact& indicator = m_contact[i];
        CreateContactOverControl(&indicator, places[i]);
        indicator.SetOnOffContact(contact::CContact::kIdle);
        // A watched input: D2's bit 1 drawn as the closed contact.
        indicator.SetBoType(0);
        indicator.SetNumber(0);
        // A disabled widget gets no mouse or key input from Qt, so the indicator can be watched
        // but not operated.
        indicator.setEnabled(false);
        indicator.setVisible(places[i] == IDC_CONTACT_D2);
    }
    // The arrow keys act wherever the focus is on the page.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    QPalette warning = GetDlgItem(IDC_PRESS_START)->palette();
    warning.setColor(QPalette::WindowText, QColor(255, 0, 0));
    GetDlgItem(IDC_PRESS_START)->setPalette(warning);
}

void CPageProv54::ResetResults()
{
    // Takes the typed step and level into the members first; a later write-back would otherwise
    // replace them with the old values.
    UpdateDataGuarded(plat::TRUE);
    for (int i = 0; i < 4; ++i)
        m_strCell[size_t(i)] = kNotMeasured;
    EnableManual(true);
    // Set before PaintCells, which colours the cells according to this value.
    m_nStep = 1;
    m_nBadTicks = 0;
    PaintCells();
}

double CPageProv54::ControlFrequency() const
{
    return HeaderReader().ControlFrequency();
}

void CPageProv54::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    // One frequency goes to both the generator and the selective voltmeter, so the meter listens
    // exactly where the signal is sent.
    const double f = ControlFrequency();
    SendMessageToFrame(UM_HFGEN, CMD_OFF, PART_FREQ_U);
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{kStartLevel});
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{f});
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    // The prompt waits for the first tick, which has read D2 and updated the red line before the
    // box opens.
    m_bAskStart = true;
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(kSelVRange, 0, f, Records().MeasureTimeCode(kSelVMeter)));
}

// A tick that runs to its end clears m_bBusy itself. The early returns after a failed check leave
// the flag alone, since the run has already been stopped by then.
void CPageProv54::OnTick()
{
    int d2 = 0;
    if (!ReadAlarmContact(d2))
        return;
    if (m_bAskStart) {
        // Cancel releases the tick before it ends the run through OnStartStop. OK merely closes
        // this tick, and the voltmeter is first read on the next one.
        if (plat::AfxMessageBox(kPressStart, plat::MB_OKCANCEL) == plat::IDCANCEL) {
            m_bBusy = 0;
            OnStartStop();
            return;
        }
        m_bAskStart = false;
        m_bBusy = 0;
        return;
    }
    m_contact[2].SetOnOffContact(short(d2));
    m_contact[2].repaint();
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!m_bBusy || !IsRunning())
        return;
    m_dReading = Records().SelVLevel();
    // Zero counts as a missing value, just like a negative one. When AutoRange reports a change,
    // the reading is not shown and the next tick measures again on the new range.
    if (m_dReading > 0.0) {
        if (AutoRange(UM_SELV, m_dReading, CMD_READ_U, kRangeSettleSeconds))
            m_nBadTicks = 0;
        else
            ShowReading();
    } else {
        MissReading();
    }
    m_bBusy = 0;
}

bool CPageProv54::ReadAlarmContact(int& d2)
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!m_bBusy || !IsRunning())
        return false;
    d2 = halvorsk::GetBit(Records().Inputs(), 2);
    // The request to press the button is visible while D2 reads 0 and disappears as soon as it
    // reads 1.
    ShowDlgItem(IDC_PRESS_START, d2 == 0);
    return true;
}

// Writes straight to the voltmeter's edits and leaves the cells alone, so a recorded sensitivity
// stays put while the live value moves on.
void CPageProv54::ShowReading()
{
    ShowText(IDC_SELV_V, "%0.4f", m_dReading);
    ShowText(IDC_SELV_DBM, "%0.2f", Dbm(m_dReading));
}

void CPageProv54::MissReading()
{
    // Misses one to four leave the old text and wait; the fifth writes "не изм." and restarts the
    // count.
    if (++m_nBadTicks >= kMissesShown) {
        SetDlgItemText(IDC_SELV_V, kNotMeasured);
        SetDlgItemText(IDC_SELV_DBM, kNotMeasured);
        m_nBadTicks = 0;
        return;
    }
    // Dividing milliseconds by 500 gives twice the measuring time in seconds: 500 ms becomes a
    // wait of 1.0.
    WaitStillBusy(MeterTimeMs(kSelVMeter) / 500.0);
}

// With a level of 0.5 V and a step of 0.1 V, a delta of 1 reaches OnDeltaPosLevel as -1 and gives
// 0.5 + 0.1 = 0.6 V.
void CPageProv54::OnDeltaPos(int id, int delta)
{
    // The up arrow of an up-down raises: the handlers count a step up as -1.
    if (id == IDC_LEVEL_SPIN)
        OnDeltaPosLevel(-delta);
    else if (id == IDC_STEP_SPIN)
        OnDeltaPosStep(-delta);
}

void CPageProv54::OnDeltaPosLevel(int d)
{
    m_dLevel -= d * m_dStep;
    SendLevel();
}

void CPageProv54::SendLevel()
{
    // The order of the limits matters: the floor comes first, so a generator maximum below it
    // wins, and the outer 0.0 keeps a negative maximum from becoming a negative level. A typed 0
    // becomes 0.001.
    m_dLevel = std::max(std::min(std::max(m_dLevel, kLeastLevel), double(m_pSetup->m_dHGenUMax)), 0.0);
    // The limited value goes back into the edit before it is sent, so the screen and the generator
    // agree.
    UpdateDataGuarded(plat::FALSE);
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
}

void CPageProv54::OnDeltaPosStep(int d)
{
    // The scale uses the size of d and the next line its sign: 0.1 with d = 2 becomes 0.001, and
    // with d = -1 becomes 1. Going further either way is caught by the clamp.
    const double scale = std::pow(10.0, std::abs(d));
    m_dStep = tessaprim::dRound(d > 0 ? m_dStep / scale : m_dStep * scale, 3);
    m_dStep = std::clamp(m_dStep, kLeastStep, kGreatestStep);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv54::OnKillFocusLevel()
{
    // A typed level is held to the arrows' limits: the generator never gets less than 1 mV
    // or more than its maximum.
    SendLevel();
}

void CPageProv54::Record(int point, double volts)
{
    // Tests the member, not the text on the screen: during the first misses an older value is
    // still displayed, but m_dReading is already zero or below and the failure box appears. The
    // cells then keep what they had.
    if (volts > 0.0) {
        m_strCell[1] = plat::Format("%0.4f", volts);
        m_strCell[0] = plat::Format("%0.2f", Dbm(volts));
    } else {
        plat::AfxMessageBox(kCheckFailed);
    }
    // The base gets the point in both cases, after the cells are written; without a reading it
    // receives a value of zero or below.
    CPageProv::Record(point, volts);
}

void CPageProv54::OnKillFocusSensitivity()
{
    // Only a recorded voltage gives a level in dBm: "не изм." would read as 0 V and give the
    // floor of the conversion.
    const double volts = std::atof(m_strCell[1].c_str());
    if (volts <= 0.0)
        return;
    // The recorded voltage becomes the current reading again, so pressing the record button before
    // the next tick would keep this value.
    m_dReading = volts;
    m_strCell[0] = plat::Format("%0.3f", Dbm(m_dReading));
    UpdateDataGuarded(plat::FALSE);
}

bool CPageProv54::PreTranslateKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: {
        // Leaving the edit raises EN_KILLFOCUS, and that is what limits and sends a typed level.
        // With the focus elsewhere the key is left to its normal handling.
        const QWidget* focus = focusWidget();
        if (focus != GetDlgItem(IDC_LEVEL) && focus != GetDlgItem(IDC_STEP))
            return false;
        NextDlgCtl();
        return true;
    }
    case Qt::Key_Up:
        OnDeltaPosLevel(-1);
        return true;
    case Qt::Key_Down:
        OnDeltaPosLevel(1);
        return true;
    // Left makes the step ten times finer, 0.1 to 0.01, and Right ten times coarser.
    case Qt::Key_Left:
        OnDeltaPosStep(1);
        return true;
    case Qt::Key_Right:
        OnDeltaPosStep(-1);
        return true;
    default:
        return false;
    }
}

// The filter sees a key before the focused child does, so in the edits the arrows change the
// values instead of moving the caret. Keys that arrive at the page itself come through
// keyPressEvent.
bool CPageProv54::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && PreTranslateKey(static_cast<QKeyEvent*>(e)->key()))
        return true;
    return CPageProv::eventFilter(watched, e);
}

void CPageProv54::keyPressEvent(QKeyEvent* e)
{
    if (PreTranslateKey(e->key()))
        e->accept();
    else
        CPageProv::keyPressEvent(e);
}

void CPageProv54::OnStopRun()
{
    m_contact[2].SetOnOffContact(contact::CContact::kIdle);
    m_contact[2].repaint();
    // Writes the members back, so text typed but not yet taken over is replaced by the value in
    // force.
    UpdateDataGuarded(plat::FALSE);
    m_nStep = 0;
    EnableDlgItem(IDC_RECORD, false);
    EnableDlgItem(IDC_STEP, false);
    EnableDlgItem(IDC_LEVEL, false);
    ShowDlgItem(IDC_PRESS_START, false);
    SetDlgItemText(IDC_SELV_V, {});
    SetDlgItemText(IDC_SELV_DBM, {});
    PaintCells();
    // Drops a prompt still pending when the run is stopped before it was answered.
    m_bAskStart = false;
}

void CPageProv54::EnableManual(bool enable)
{
    EnableDlgItem(IDC_STEP, enable);
    EnableDlgItem(IDC_LEVEL, enable);
    EnableDlgItem(IDC_RECORD, enable);
}

void CPageProv54::PaintCells()
{
    for (int id : {IDC_SENSITIVITY_DBM, IDC_SENSITIVITY_V}) {
        QWidget* cell = GetDlgItem(id);
        // Outside a run an empty palette removes the colouring and the edit inherits its normal
        // look again.
        if (m_nStep == 1)
            m_colours.Paint(cell, CPointColours::blue, plat::RGB(255, 255, 255));
        else
            cell->setPalette(QPalette());
    }
}

void CPageProv54::ShowText(int id, const char* format, double value)
{
    SetDlgItemText(id, QString::fromStdString(plat::Format(format, value)));
}

}  // namespace quilbrex
