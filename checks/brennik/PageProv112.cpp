// CPageProv112: the selectivity's three points and two attenuations.
#include "PageProv112.h"

#include "MeasurementHelpers.h"
#include "PageControls.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brennik {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_DISABLED;
using plat::WS_HIDDEN;

// Cell 0 holds the typed frequency in kHz and cell 6 the typed level in V. Cells 1 to 5 carry the
// numbers of the points: 1, 2 and 4 are voltages, 3 and 5 the attenuations computed from points 2
// and 4.
constexpr int kPage112Cells = 7;
constexpr int kLevelCell = 6;
constexpr int IDC_AT_WORK = 1126;
constexpr int IDC_DETUNED = 1127;
constexpr int IDC_PLUS = 1128;
constexpr int IDC_MINUS = 1129;
constexpr int IDC_CAPTION = 1217;
constexpr unsigned IDS_CAPTION = 1217;  // "Измеряем %s"
constexpr double kDetuneHz = 3000.0;
// TakeReading moves m_nPoint to 6 after the last attenuation, and OnTick ends the run once the
// point is past this value.
constexpr int kLastPoint = 5;
// Misses are counted in a row. The test in OnTick is "more than", so ten are tolerated and the
// eleventh moves the point on.
constexpr int kMissesBeforeSkip = 10;

const plat::DialogTemplate& Page112Dialog()
{
    // Built once, on the first call, and shared by later calls, so nothing that belongs to one
    // page or one run may go in here.
    static const plat::DialogTemplate dialog = [] {
        // The edits of cells 1 to 5 are disabled because the page fills them itself. Cells 0 and 6
        // stay open, as ValidateStart reads the frequency and the level from them.
        plat::DialogTemplate d{342, 216, {
            {DialogControl::group, kDastrelIds.nFrame, {4, 4, 334, 208}},
            {DialogControl::label, IDC_STATIC, {14, 18, 70, 8}, "Рабочая частота"},
            {DialogControl::edit, kDastrelIds.Cell(0), {86, 16, 60, 12}},
            {DialogControl::label, IDC_STATIC, {150, 18, 20, 8}, "кГц"},
            {DialogControl::group, 1191, {14, 34, 192, 106}, "Измерено НЧ вольтметром"},
            {DialogControl::label, IDC_AT_WORK, {22, 50, 90, 8}, "на рабочей частоте"},
            {DialogControl::edit, kDastrelIds.Cell(1), {114, 48, 50, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {168, 50, 10, 8}, "В"},
            {DialogControl::group, IDC_DETUNED, {20, 66, 180, 68}, "при отстройке"},
            {DialogControl::label, IDC_PLUS, {28, 84, 46, 8}, "на +3 кГц"},
            {DialogControl::edit, kDastrelIds.Cell(2), {76, 82, 50, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {130, 84, 10, 8}, "В"},
            {DialogControl::edit, kDastrelIds.Cell(3), {140, 82, 40, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {184, 84, 12, 8}, "дБ"},
            {DialogControl::label, IDC_MINUS, {28, 108, 46, 8}, "на  -3 кГц"},
            {DialogControl::edit, kDastrelIds.Cell(4), {76, 106, 50, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {130, 108, 10, 8}, "В"},
            {DialogControl::edit, kDastrelIds.Cell(5), {140, 106, 40, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {184, 108, 12, 8}, "дБ"},
            {DialogControl::group, 1192, {212, 34, 118, 106}, "Параметры для выдачи"},
            {DialogControl::label, IDC_STATIC, {220, 50, 50, 8}, "напряжение"},
            {DialogControl::edit, kDastrelIds.Cell(kLevelCell), {220, 60, 50, 12}},
            {DialogControl::label, IDC_STATIC, {274, 62, 10, 8}, "В"},
            {DialogControl::label, IDC_STATIC, {220, 80, 108, 8}, "Выдаем ВЧ генератором, U = "},
            {DialogControl::label, CPageProv112::IDC_LEVEL, {220, 90, 50, 8}, ""},
            {DialogControl::label, IDC_STATIC, {272, 90, 10, 8}, "В"},
            {DialogControl::label, IDC_STATIC, {220, 104, 108, 8}, "Выдаем ВЧ генератором, F = "},
            {DialogControl::label, CPageProv112::IDC_FREQ, {220, 114, 50, 8}, ""},
            {DialogControl::label, IDC_STATIC, {272, 114, 20, 8}, "кГц"},
            {DialogControl::group, IDC_CAPTION, {14, 144, 316, 38}, ""},
            {DialogControl::label, IDC_STATIC, {22, 160, 110, 8}, "Измерено НЧ Мультиметром"},
            {DialogControl::label, kDastrelIds.nMeasured, {134, 160, 50, 8}, ""},
            {DialogControl::label, IDC_STATIC, {186, 160, 10, 8}, "В"},
        }};
        // The point buttons are on the form but never shown: the page steps by itself.
        AddRunButtons(d.items, kDastrelIds, {.buttons = {{RunButton::startStop},
                                                   {RunButton::back, WS_HIDDEN},
                                                   {RunButton::next, WS_HIDDEN},
                                                   {RunButton::record, WS_HIDDEN | WS_DISABLED}},
                                      .nIndicatorX = 72});
        return d;
    }();
    return dialog;
}

CCheckPageRule Page112Rule()
{
    CCheckPageRule rule;
    rule.ids = kDastrelIds;
    rule.timer = CPageTimerRule::MeasureTime(kLfMeter, 0.5);
    // The relays are listed among the instruments, yet SwitchOnInstruments sends them nothing:
    // only the LF multimeter and the HF generator are set up there.
    rule.instruments = {UM_LFMULT, UM_HFGEN, UM_RELAYS};
    rule.switchedOffOnly = {UM_RELAYS};
    rule.setupControls = {kDastrelIds.Cell(0), kDastrelIds.Cell(kLevelCell)};
    return rule;
}

}  // namespace

CPageProv112::CPageProv112(CHostConnection* host) : CCheckPage(IDD, kPage112Cells, Page112Rule(), 50, host)
{
    setWindowTitle(QStringLiteral("Проверка"));
}

void CPageProv112::BuildTemplate() { plat::BuildDialogTemplate(*this, Page112Dialog()); }

// The two generator labels follow m_strLevel and m_strFreq, so a new text in either shows only
// after the next UpdateDataGuarded(FALSE).
void CPageProv112::DoDataExchange(plat::CDataExchange* pDX)
{
    CCheckPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    plat::DDX_Text(pDX, IDC_FREQ, m_strFreq);
}

long CPageProv112::Code() const { return m_pSetup->m_nTizm[kLfMeter].Get(); }

// Zero in m_dUWork means that the working frequency has no reading yet, and RecordAttenuation
// relies on it. The loop covers cells 1 to 5 only, so the typed frequency and level survive a
// restart.
void CPageProv112::ResetResults()
{
    m_nFailures = 0;
    m_dUWork = m_dUPlus = m_dUMinus = 0.0;
    for (int i = 1; i < kLevelCell; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

// Turns the typed kHz into Hz, so "100.5" becomes 100500. Text that is no number reads as 0 and is
// then brought into the setup's bounds, which is why a start is not refused here.
bool CPageProv112::ValidateStart()
{
    m_dFreq = std::atof(m_strCell[0].c_str()) * 1000.0;
    m_dLevel = std::atof(m_strCell[kLevelCell].c_str());
    ClampGeneratorSetting();
    return true;
}

// Works in V and Hz. It runs at the start and again on each sending tick, because TakeReading
// shifts m_dFreq by whole detunings without looking at the bounds.
void CPageProv112::ClampGeneratorSetting()
{
    m_dLevel = std::min(m_dLevel, double(m_pSetup->m_dHGenUMax));
    m_dLevel = std::max(m_dLevel, double(m_pSetup->m_dHGenUMin));
    m_dFreq = std::min(m_dFreq, double(m_pSetup->m_dHFreqMax));
    m_dFreq = std::max(m_dFreq, double(m_pSetup->m_dHFreqMin));
}

// Only prepares the texts, with the frequency turned back into kHz. SendGeneratorSetting puts them
// on the screen after its wait.
void CPageProv112::ShowGeneratorSetting()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    m_strFreq = plat::Format("%0.3f", m_dFreq / 1000.0);
}

// Starts the run at the working frequency with the meter on range 2; TakeReading changes to range
// 1 for the detuned points.
void CPageProv112::SwitchOnInstruments()
{
    m_nPoint = 1;
    const int code = int(Code());
    SendMessageToFrame(UM_LFMULT, CMD_ON, code);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, code);
    // The generator takes whole hundredths of a hertz and whole millivolts: 100000 Hz goes out as
    // 10000000 and 1.5 V as 1500. The casts drop any remainder instead of rounding it.
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, int(m_dFreq * 100.0));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, int(m_dLevel * 1000.0));
    ShowGeneratorSetting();
}

void CPageProv112::AfterStartWait() { m_bSendGenerator = true; }

// Clearing the flag keeps a later tick from sending to the generator, and the emptied texts blank
// its two labels.
void CPageProv112::OnStopRun()
{
    m_bSendGenerator = false;
    m_strLevel.clear();
    m_strFreq.clear();
}

bool CPageProv112::SendGeneratorSetting()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, int(m_dFreq * 100.0));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, int(m_dLevel * 1000.0));
    // The wait gives the receiver's output time to follow the new setting before the next tick
    // reads it.
    if (!WaitStillBusy(halvorsk::GetTime(Code()) / 200.0))
        return false;
    UpdateDataGuarded(plat::FALSE);
    return true;
}

// One tick reads the voltage, lets the current point use it, then sends the generator setting for
// the next tick. A return caused by a stop leaves m_bBusy as it is; the normal end clears it.
void CPageProv112::OnTick()
{
    const long code = Code();
    double volts = 0.0;
    if (!ReadLfVoltageSettled(int(code), halvorsk::GetTime(code) / 500.0, volts))
        return;  // stopped meanwhile
    m_dValue = volts;
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    UpdateDataGuarded(plat::FALSE);
    // Zero counts as a miss too, so the voltages passed to TakeReading are above 0 and can be
    // divided by.
    if (volts > 0.0) {
        m_nFailures = 0;
        TakeReading(volts);
    } else if (++m_nFailures > kMissesBeforeSkip) {
        m_nFailures = 0;
        SetCurrentPoint(++m_nPoint);
    }
    if (m_nPoint > kLastPoint) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    // Comes after TakeReading so that a frequency changed there is sent and waited for within the
    // same tick, and the next reading belongs to the new point.
    if (m_bSendGenerator) {
        ClampGeneratorSetting();
        ShowGeneratorSetting();
        if (!SendGeneratorSetting())
            return;
    }
    m_bBusy = 0;
}

// Takes the points in the order 1, 2, 4. Points 3 and 5 are passed within the same call as 2 and
// 4, since their attenuations need no reading of their own.
void CPageProv112::TakeReading(double volts)
{
    switch (m_nPoint) {
    case 1:
        m_dUWork = volts;
        Record(1, volts);
        SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 1);
        m_dFreq += kDetuneHz;
        SetCurrentPoint(m_nPoint = 2);
        break;
    case 2:
        m_dUPlus = volts;
        Record(2, volts);
        RecordAttenuation(m_nPoint = 3, volts);
        // Crosses from the upper detuning to the lower one. With a working frequency of 100 kHz
        // inside the bounds, 103000 Hz becomes 97000 Hz.
        m_dFreq -= 2.0 * kDetuneHz;
        SetCurrentPoint(m_nPoint = 4);
        break;
    case 4:
        m_dUMinus = volts;
        Record(4, volts);
        RecordAttenuation(m_nPoint = 5, volts);
        m_nPoint = 6;
        break;
    default:
        break;  // points 3 and 5 are only computed
    }
}

void CPageProv112::RecordAttenuation(int point, double volts)
{
    if (m_dUWork <= 0.0) {
        // The working frequency's point was skipped: there is nothing to compare with.
        m_strCell[size_t(point)] = "не изм.";
        UpdateDataGuarded(plat::FALSE);
        return;
    }
    // With 2 V at the working frequency and 0.02 V detuned, the ratio of 100 gives 40 dB. A
    // detuned output higher than the working one gives a negative figure.
    m_dValue = 20.0 * std::log10(m_dUWork / volts);
    Record(point, m_dValue);
}

void CPageProv112::Record(int point, double value)
{
    // The bounds protect the typed cells 0 and 6 from being overwritten by a result. The base
    // class gets the value whatever the point.
    if (point >= 1 && point < kLevelCell)
        m_strCell[size_t(point)] = plat::Format("%0.3f", value);
    CCheckPage::Record(point, value);
}

// Builds the caption from the dialog's own labels, so point 2 and its attenuation, point 3, both
// read "при отстройке на +3 кГц". Changing those labels changes the caption as well.
void CPageProv112::SetCurrentPoint(int point)
{
    QString caption;
    const auto text = [this](int id) { return GetDlgItem(id) ? GetDlgItemText(id) : QString(); };
    if (point == 1)
        caption = text(IDC_AT_WORK);
    else if (point == 2 || point == 3)
        caption = text(IDC_DETUNED) + " " + text(IDC_PLUS);
    else if (point == 4 || point == 5)
        caption = text(IDC_DETUNED) + " " + text(IDC_MINUS);
    if (point == 0)
        SetDlgItemText(IDC_CAPTION, QString());
    else
        SetDlgItemText(IDC_CAPTION, QString::fromStdString(plat::LoadString(IDS_CAPTION)).replace("%s", caption));
}

}  // namespace brennik
