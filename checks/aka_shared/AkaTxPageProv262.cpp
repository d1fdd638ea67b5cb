// CPageProv262: the sweep, its stored points and the four results.
#include "AkaTxPageProv262.h"

#include "CommandValue.h"
#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace aka::tx {

namespace {

// Taken off both ends of the instrument's range by AllowedMin() and AllowedMax(). It equals
// kSweepMargin but is a separate limit: this one bounds where the sweep may go, the other how far
// it reaches past the band.
constexpr double kAllowedMargin = 10000.0;  // Hz inside the instrument's HF range
constexpr double kSweepMargin = 10000.0;    // Hz beyond the band's edges
constexpr double kTickWait = 0.5;           // s
constexpr int kPage262NoValueLimit = 10;
constexpr int kNarrowBand = 1;              // 1740 Hz
constexpr double kLoadOhm = 75.0;
// StoreResults() writes a result below this level as the text " < -40" instead of a number. The
// stored point keeps its full value.
constexpr double kResultFloor = -40.0;      // dBm

constexpr unsigned kBandNotFilled = 32858;

// Shown to the user as text only. The results are stored without being compared with these limits.
constexpr const char* kNorms = "Нормы при отстройках от края номинальной полосы:\n- на 8 кГц не более -34 дБм\n"
                               "- на 4 кГц не более -24 дБм ";

}  // namespace

CPageProv262::CPageProv262(int pageIndex, CHostConnection* host)
    : CPageProv(IDD, kCells,
                {.timer = CPageTimerRule::MeasureTime(kSelVMeter, 1.0), .nBadReadingLimit = kPage262NoValueLimit,
                 .instruments = {UM_SELV}},
                kCells, host)
{
    // The rule's own start wait is set to zero; SwitchOnInstruments() waits for the voltmeter
    // itself.
    m_rule.dStartWaitTimes = 0.0;
    // Switched off as the page closes, as a precaution: it never works with them.
    m_rule.closingInstruments = {UM_HFMULT, UM_HFGEN};
    m_rule.switchedOffOnly = {UM_HFMULT, UM_HFGEN};
    // The title is more than a caption: ValidateStart() puts it into the prompt as the name of the
    // signal to send.
    setWindowTitle(pageIndex == 0 ? QStringLiteral("КЧ1") : QStringLiteral("ПА1"));
    m_strCell[0] = "36";
}

double CPageProv262::AllowedMin() const { return m_pSetup->m_dHFreqMin.Get() + kAllowedMargin; }

double CPageProv262::AllowedMax() const { return m_pSetup->m_dHFreqMax.Get() - kAllowedMargin; }

void CPageProv262::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    // The hidden IDC_GRAPH frame only marks the rectangle that the graph window is later laid
    // over. The four result fields take cells 3 to 6 in the order of rising frequency: -8, -4, +4,
    // +8 kHz.
    plat::BuildDialogTemplate(*this, {400, 232, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 224}},
        {DialogControl::frame, IDC_GRAPH, {12, 14, 376, 112}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::group, 1200, {12, 128, 376, 96}},
        {DialogControl::label, plat::IDC_STATIC, {20, 141, 8, 8}, "F"},
        {DialogControl::edit, IDC_LOW_RANGE, {30, 139, 30, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {64, 141, 6, 8}, "-"},
        {DialogControl::edit, IDC_HIGH_RANGE, {72, 139, 30, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {106, 141, 20, 8}, "кГц"},
        {DialogControl::group, plat::IDC_STATIC, {20, 156, 216, 28}, "Измерено селективным вольтметром"},
        {DialogControl::edit, IDC_LEVEL_V, {26, 167, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {68, 169, 12, 8}, "В,"},
        {DialogControl::edit, IDC_LEVEL_DBM, {82, 167, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {124, 169, 34, 8}, "дБм, на"},
        {DialogControl::edit, IDC_FREQ_KHZ, {160, 167, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {208, 169, 20, 8}, "кГц"},
        {DialogControl::label, IDC_NORM, {20, 188, 216, 32}, kNorms},
        {DialogControl::group, 1207, {244, 136, 136, 52}, "Результаты в дБм"},
        {DialogControl::label, plat::IDC_STATIC, {250, 150, 26, 8}, "-8кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + 3, {278, 148, 36, 12}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::label, plat::IDC_STATIC, {250, 168, 26, 8}, "-4 кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + 4, {278, 166, 36, 12}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::label, plat::IDC_STATIC, {318, 150, 26, 8}, "+4 кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + 5, {344, 148, 32, 12}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::label, plat::IDC_STATIC, {318, 168, 26, 8}, "+8 кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + 6, {344, 166, 32, 12}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::button, IDC_START_STOP, {250, 202, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {306, 205, 12, 8}, "|"},
    }});
}

void CPageProv262::DoDataExchange(plat::CDataExchange* pDX)
{
    // Only cells 3 to 6 have a control. The points from kFirstPoint on reach the screen through
    // the graph instead.
    for (int i = 3; i <= 6; ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
    plat::DDX_Text(pDX, IDC_LOW_RANGE, m_strLowRange);
    plat::DDX_Text(pDX, IDC_HIGH_RANGE, m_strHighRange);
    plat::DDX_Text(pDX, IDC_LEVEL_V, m_strLevelV);
    plat::DDX_Text(pDX, IDC_LEVEL_DBM, m_strLevelDbm);
    plat::DDX_Text(pDX, IDC_FREQ_KHZ, m_strFreqKHz);
}

// The graph shows attenuations in dB without the 3 dB line, with headroom above its highest point.
void CPageProv262::OnFirstActivation()
{
    const CHeaderReader header = HeaderReader();
    // The header's hertz become kHz for the labels. For a band of 100 to 104 kHz the range fields
    // show 92 and 112 and cell 0 gets 102; m_dF1 and m_dF2 then go back to hertz for the sweep.
    const double f1 = header.Hz(CHeaderField::bandLower) / 1000.0, f2 = header.Hz(CHeaderField::bandUpper) / 1000.0;
    m_strLowRange = plat::Format("%0.0f", f1 - 8.0);
    m_strCell[0] = plat::Format("%0.0f", f1 + 2.0);
    m_strHighRange = plat::Format("%0.0f", f2 + 8.0);
    m_dF1 = f1 * 1000.0;
    m_dF2 = f2 * 1000.0;
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(0.7, -1, -1);
    AddFrequencyInscriptions(m_graph);
    m_graph.m_bDbFlag = true;
    m_graph.m_nYStyle = 4;
    // The band edges must be set by now, as ClearGraph() takes the frequency axis from them.
    ClearGraph();
    m_graph.SetMinMaxY(0, 1);
    RedrawStoredPoints();
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv262::ClearGraph()
{
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.m_nLineMode = 0;
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, 0);
    // The axis spans the whole sweep: a band of 100 to 104 kHz gives 90 to 114 kHz.
    m_graph.SetMinMaxX(m_dF1 - kSweepMargin, m_dF2 + kSweepMargin);
    m_graph.AddInscriptionToColl("дБм", 7, 3, 1000.0, 2);
}

// The first 60 stored points; the axis narrowed to them when they lie in the allowed band.
void CPageProv262::RedrawStoredPoints()
{
    // Both start below any real frequency, so a negative `first` means that no point was found
    // yet.
    double first = -1.0, largest = -1.0;
    for (int i = 0; i < kRedrawnPoints; ++i) {
        double x = std::atof(m_strCell[size_t(kFirstPoint + 2 * i)].c_str());
        double y = std::atof(m_strCell[size_t(kFirstPoint + 1 + 2 * i)].c_str());
        // An unused pair holds kNoPoint, which is negative, and is passed over here.
        if (x < 0.0)
            continue;
        if (first < 0.0)
            first = x;
        largest = std::max(largest, x);
        m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    }
    // `first` is the first point found, not a computed minimum. That works because the sweep
    // stores its points in rising frequency. Requiring largest > first keeps a single point from
    // giving an axis of zero width.
    if (first >= 0.0 && first >= AllowedMin() && largest <= AllowedMax() && largest > first)
        m_graph.SetMinMaxX(first, largest);
    m_graph.ShowGraph();
    m_graph.update();
}

bool CPageProv262::ValidateStart()
{
    // This tests the edges of the band itself. StepOn() tests each frequency of the sweep
    // separately.
    if (m_dF1 < AllowedMin() || m_dF2 > AllowedMax()) {
        plat::AfxMessageBox(kBandNotFilled, plat::MB_OK | plat::MB_ICONERROR);
        return false;
    }
    plat::AfxMessageBox(plat::Format("В режиме теста подайте сигнал %s", windowTitle().toStdString().c_str()),
                        plat::MB_OK);
    return true;
}

void CPageProv262::ResetResults()
{
    UpdateDataGuarded(plat::TRUE);
    // The seven cells before kFirstPoint get the "not measured" text, the point cells the negative
    // marker that RedrawStoredPoints() recognises. Without this a shorter sweep would leave points
    // of an earlier one behind its own.
    for (int i = 0; i < kCells; ++i)
        m_strCell[size_t(i)] = i < kFirstPoint ? "не изм." : kNoPoint;
    // The sweep's starting frequency. SwitchOnInstruments() tunes the voltmeter to it, so the
    // reset has to come first.
    m_dFreq = m_dF1 - kSweepMargin;
    ClearGraph();
    m_graph.ShowGraph();
    m_graph.update();
    m_noValue.Hit();
}

void CPageProv262::SwitchOnInstruments()
{
    m_nPoints = 0;
    SendMessageToFrame(UM_SELV, CMD_ON,
                       Records().RequestSelV(4, kNarrowBand, m_dFreq, Records().MeasureTimeCode(kSelVMeter)));
    m_strFreqKHz = plat::Format("%0.3f", m_dFreq / 1000.0);
    UpdateDataGuarded(plat::FALSE);
    // Twice the measuring time, in seconds. The sweep flags are set only after it, so a run that
    // ends during the wait is not marked as sweeping.
    if (!WaitStillBusy(MeterTimeMs(kSelVMeter) / 500.0))
        return;
    m_bSweeping = true;
    m_bFirstReading = true;
}

void CPageProv262::OnTick()
{
    // StepOn() retunes the voltmeter at the end of a tick; this wait gives it time at the new
    // frequency before the next reading is asked for.
    if (!WaitStillBusy(kTickWait))
        return;
    SendMessageToFrame(UM_SELV, CMD_READ_U, m_bFirstReading ? -9999 : 0);
    // Milliseconds divided by 400 give 2.5 times the measuring time in seconds: 400 ms waits 1 s.
    if (!WaitStillBusy(MeterTimeMs(kSelVMeter) / 400.0))
        return;
    m_dReading = Records().SelVLevel();
    const bool noValue = m_dReading < 0.0;
    if (noValue && !BadReading()) {
        m_bBusy = 0;
        return;
    }
    if (!noValue)
        GoodReading();
    // The first reading that gets this far is thrown away; exchange() clears the flag so that this
    // happens once per run, and AutoRange() is not asked about it. After a range change the
    // reading is dropped too. In both cases the frequency stays, and the next tick measures it
    // again.
    if (std::exchange(m_bFirstReading, false) || (!noValue && AutoRange(UM_SELV, m_dReading, CMD_READ_U))) {
        m_bBusy = 0;
        return;
    }
    // The tenth reading without a value moves on without a point.
    if (!noValue) {
        StorePoint();
        StoreResults();
        UpdateDataGuarded(plat::FALSE);
    }
    // StepOn() returns false after it has stopped the run itself, and then m_bBusy is left alone.
    // It is not called at all when the run ended earlier in the tick.
    if (m_bBusy && StepOn())
        m_bBusy = 0;
}

void CPageProv262::StorePoint()
{
    m_dLevel = halvorsk::ConvertVTodB(m_dReading, 4, kLoadOhm, 1.0, 400.0);
    m_strLevelDbm = plat::Format("%0.3f", m_dLevel);
    m_strLevelV = plat::Format("%0.3f", m_dReading);
    double x = m_dFreq, y = m_dLevel;
    m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    // Point n takes cells 7 + 2n and 8 + 2n, so the last one, n = 70, takes 147 and 148. Later
    // points are still drawn but not stored. A 4 kHz band gives 24 kHz / 500 Hz + 1 = 49 points
    // and stays well below the limit.
    if (m_nPoints < kStoredPoints) {
        m_strCell[size_t(kFirstPoint + 2 * m_nPoints)] = plat::Format("%0.5f", m_dFreq);
        m_strCell[size_t(kFirstPoint + 1 + 2 * m_nPoints)] = plat::Format("%0.5f", m_dLevel);
        ++m_nPoints;
    }
    m_graph.ShowGraph();
}

void CPageProv262::StoreResults()
{
    // The order must match cells 3 to 6 and their fields in the dialog. With a band of 100 to 104
    // kHz the targets are 92, 96, 108 and 112 kHz.
    const double at[] = {m_dF1 - 8000.0, m_dF1 - 4000.0, m_dF2 + 4000.0, m_dF2 + 8000.0};
    // A target takes the sweep point less than 250 Hz away. As the points lie 500 Hz apart, the
    // strict comparison keeps two of them from matching the same target.
    for (int k = 0; k < 4; ++k)
        if (std::abs(m_dFreq - at[k]) < kStep / 2.0)
            m_strCell[size_t(3 + k)] = m_dLevel < kResultFloor ? " < -40" : plat::Format("%0.3f", m_dLevel);
}

bool CPageProv262::StepOn()
{
    // Outside a sweep nothing is advanced, and the caller simply clears m_bBusy.
    if (!m_bSweeping)
        return true;
    m_dFreq += kStep;
    // The end of the sweep is tested before the allowed range, so a sweep that has covered its
    // whole span stops without the warning below. The frequency f2 + 10 kHz itself is still
    // measured.
    if (m_dFreq > m_dF2 + kSweepMargin) {
        OnStartStop();
        return false;
    }
    if (m_dFreq < AllowedMin() || m_dFreq > AllowedMax()) {
        plat::AfxMessageBox(plat::Format("Частота на выходе вышла за границы рабочего диапазона (%0.1f...%0.1f Гц), "
                                         "\nпроверьте правильность подключения",
                                         AllowedMin(), AllowedMax()),
                            plat::MB_OK);
        OnStartStop();
        return false;
    }
    m_strFreqKHz = plat::Format("%0.3f", m_dFreq / 1000.0);
    // Only the frequency is sent; the bandwidth and measuring time requested in
    // SwitchOnInstruments() are not sent again.
    SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    UpdateDataGuarded(plat::FALSE);
    return true;
}

void CPageProv262::OnStopRun()
{
    // Clears the state of the run and the live readings. The results and the stored points stay in
    // their cells, and the axis returns to the full span of the sweep.
    m_bSweeping = false;
    m_bFirstReading = false;
    m_nPoints = 0;
    m_graph.SetMinMaxX(m_dF1 - kSweepMargin, m_dF2 + kSweepMargin);
    m_graph.ShowGraph();
    m_graph.update();
    m_strLevelV.clear();
    m_strLevelDbm.clear();
    m_strFreqKHz.clear();
}

}  // namespace aka::tx
