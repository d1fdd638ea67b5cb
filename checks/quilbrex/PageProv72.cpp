// CPageProv72: the noise level, the sweep of the band and the strongest interference in it.
#include "PageProv72.h"

#include "GraphInscriptions.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <algorithm>
#include <cstdlib>

namespace quilbrex {

namespace {

// Measures the noise of an HF channel once with the wide band, then steps through the working band
// with the narrow one, plotting and storing a point per frequency, and finally reports the
// strongest. m_nStep carries the phase: 1 asks for the transmitter to be off, 2 takes the noise,
// and from 3 on it is the sweep point's index plus 3. A tick takes a reading, keeps it and tunes
// the next frequency. The waits return false when the run was stopped meanwhile, and the callers
// then leave without touching the instruments further.
constexpr double kSearchStart = -99999999999.0;
constexpr double kNarrowStep = 20.0;  // Hz

std::string Text(const char* format, double value) { return plat::Format(format, value); }

}  // namespace

CPageProv72::CPageProv72(CHostConnection* host)
    : CSelVChannelPage(IDD, 8, host), m_dHFreqMin(double(m_pSetup->m_dHFreqMin)),
      m_dHFreqMax(double(m_pSetup->m_dHFreqMax))
{
    setWindowTitle(QStringLiteral("Проверка уровня помех в ВЧ тракте"));
    // Created at full length because DrawStoredSweep walks through all kSweepPoints slots even
    // before a first run has filled them.
    m_strArrays.assign(2, std::vector<std::string>(size_t(kSweepPoints)));
}

// The graph's frame is hidden since it just marks the place where SetupGraph creates the graph.
// The controls at 410 and beyond lie to the right of the sheet's width of 400.
void CPageProv72::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT hidden = plat::WS_HIDDEN, readOnly = plat::ES_READONLY, disabled = plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {400, 256, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 248}},
        {DialogControl::frame, IDC_GRAPH, {10, 14, 380, 120}, "", nullptr, hidden},
        {DialogControl::label, plat::IDC_STATIC, {10, 142, 8, 8}, "F"},
        {DialogControl::edit, IDC_FIRST_CELL + kLowerCell, {20, 140, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {63, 142, 6, 8}, "-"},
        {DialogControl::edit, IDC_FIRST_CELL + kUpperCell, {70, 140, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {113, 142, 16, 8}, "кГц"},
        {DialogControl::group, 1200, {10, 158, 180, 62}, "Измерено селективным вольтметром"},
        {DialogControl::edit, IDC_LEVEL_V, {16, 172, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {63, 174, 54, 8}, "В, на частоте"},
        {DialogControl::edit, IDC_FREQ_KHZ, {118, 172, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {165, 174, 18, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {16, 196, 40, 8}, "Помеха"},
        {DialogControl::edit, IDC_LEVEL_DBM, {63, 194, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {110, 196, 18, 8}, "дБм"},
        {DialogControl::group, 1207, {196, 158, 194, 62}, "Расчетные значения "},
        {DialogControl::label, plat::IDC_STATIC, {202, 172, 110, 8}, "Уровень помех в ВЧ тракте"},
        {DialogControl::edit, IDC_FIRST_CELL + kNoiseCell, {314, 170, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {361, 172, 20, 8}, "дБм"},
        {DialogControl::label, plat::IDC_STATIC, {202, 188, 184, 8}, "Помеха в рабочей полосе на частоте близкой к"},
        {DialogControl::edit, IDC_FIRST_CELL + kInterferenceFreqCell, {202, 202, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {249, 204, 18, 8}, "кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + kInterferenceLevelCell, {270, 202, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {317, 204, 20, 8}, "дБм"},
        {DialogControl::button, IDC_START_STOP, {10, 232, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {66, 235, 12, 8}, "|"},
        // Shown only when the sheet is enlarged, and written by no one.
        {DialogControl::label, plat::IDC_STATIC, {410, 142, 34, 8}, "+20 кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + 5, {446, 140, 40, 12}, "", nullptr, disabled},
        {DialogControl::label, plat::IDC_STATIC, {410, 158, 34, 8}, "-20 кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + 6, {446, 156, 40, 12}, "", nullptr, disabled},
        // The template's controls the page does not use.
        {DialogControl::label, plat::IDC_STATIC, {410, 174, 80, 8}, "Рабочее затухание на полосе передачи", nullptr, hidden},
        {DialogControl::edit, IDC_FIRST_CELL + 7, {446, 186, 40, 12}, "", nullptr, hidden},
        {DialogControl::button, 1176, {410, 204, 40, 14}, "Дальше", nullptr, hidden},
        {DialogControl::button, 1177, {410, 220, 40, 14}, "Назад", nullptr, hidden},
        {DialogControl::button, 1178, {410, 236, 40, 14}, "Записать", nullptr, hidden},
    }});
}

void CPageProv72::DoDataExchange(plat::CDataExchange* pDX)
{
    CSelVChannelPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL_DBM, m_strLevelDbm);
}

void CPageProv72::OnFirstActivation()
{
    // The band edges are kept in kHz but m_dFreq and the graph work in Hz, hence the factor of
    // 1000 wherever they meet: 100 kHz is tuned as 100000.
    m_dBandLowKHz = HeaderReader().KHz(CHeaderField::bandLower);
    m_dBandHighKHz = HeaderReader().KHz(CHeaderField::bandUpper);
    m_dFreq = m_dBandLowKHz * 1000.0;
    ShowBand();
    SetupGraph();
    DrawStoredSweep();
    ShowBand();
}

void CPageProv72::ShowBand()
{
    m_strCell[kLowerCell] = Text("%0.2f", m_dBandLowKHz);
    m_strCell[kUpperCell] = Text("%0.2f", m_dBandHighKHz);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv72::SetupGraph()
{
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(0.7, -1, -1);
    m_graph.ClearCollInscription(3);
    AddVoltageInscriptions(m_graph, 2);
    AddFrequencyInscriptions(m_graph);
    m_graph.SetMinMaxY(0, 0);
    m_graph.SetMinMaxX(0, 0);
    m_graph.SetTypeGraph(2);
    m_graph.ShowGraph();
    m_graph.ClearColl();
}

// The points kept by an earlier run, those within the instrument's HF band with a level; the
// frequency axis over them.
void CPageProv72::DrawStoredSweep()
{
    double lowest = 0.0, highest = 0.0;
    bool any = false;
    for (int k = 0; k < kSweepPoints; ++k) {
        double x = std::atof(SweepFreq()[size_t(k)].c_str());
        double y = std::atof(SweepLevel()[size_t(k)].c_str());
        // An unmeasured slot holds text that atof reads as 0, so with a lower limit of zero or
        // more it is skipped here.
        if (x <= m_dHFreqMin || x >= m_dHFreqMax)
            continue;
        // The first accepted point sets both ends of the axis. A point without a level still
        // widens the axis although it is not drawn.
        lowest = any ? std::min(lowest, x) : x;
        highest = any ? std::max(highest, x) : x;
        any = true;
        if (y > 0)
            m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    }
    // Without a stored point the axis stays as SetupGraph left it.
    if (any)
        m_graph.SetMinMaxX(lowest, highest);
    m_graph.ShowGraph();
}

void CPageProv72::ResetResults()
{
    UpdateDataGuarded(plat::TRUE);
    for (int cell : {kNoiseCell, kInterferenceFreqCell, kInterferenceLevelCell})
        m_strCell[size_t(cell)] = "не изм.";
    // The middle of the band in Hz: edges of 100 and 104 kHz give 102000.
    m_dFreq = (m_dBandLowKHz + (m_dBandHighKHz - m_dBandLowKHz) * 0.5) * 1000.0;
    // Both arrays are refilled whole, otherwise a run stopped early would leave the tail of a
    // previous sweep behind its own points.
    for (auto* array : {&SweepFreq(), &SweepLevel()})
        std::fill(array->begin(), array->end(), kNotMeasured);
    ResetGraph();
    m_nBadTicks = 0;
}

void CPageProv72::ResetGraph()
{
    // ReportStrongest searches the graph's points, so those drawn from an earlier run have to go
    // before a new one starts.
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, 0);
    m_graph.SetMinMaxX(m_dBandLowKHz * 1000.0, m_dBandHighKHz * 1000.0);
    AddVoltageInscriptions(m_graph, 2);
    m_graph.ShowGraph();
    m_graph.update();
}

void CPageProv72::SwitchOnInstruments()
{
    m_nSettleTicks = 0;
    RequestSelV(wideBand);
    SendMessageToFrame(UM_SELV, CMD_OUTPUT_ON, 0);
    m_dSweepStep = kNarrowStep;
    // A placeholder far below a real level until KeepNoise stores the measured one.
    m_dNoiseDbm = -9999.0;
    m_nStep = 1;
    ShowFrequency();
    SettleAfterStart();
    // Set from the start, although the noise comes first: the tick that keeps the noise goes
    // straight on to Advance, which tunes the first sweep frequency.
    m_bSweep = 1;
}

void CPageProv72::OnTick()
{
    if (!MeasuringTick())
        return;
    if (m_nStep == 1) {
        plat::AfxMessageBox(kTransmitterOff, plat::MB_OK);
        // The run can be stopped during this pause; m_nStep then stays 1. Otherwise it becomes 2
        // and the box is not shown again in this run.
        if (!WaitStillBusy(0.5))
            return;
        m_nStep = 2;
    }
    // False means this tick yields no value, either because the run stopped or because the reading
    // must be repeated. In the second case m_bBusy is already cleared, and the frequency stays the
    // same for the next tick.
    if (!TakeReading())
        return;
    if (m_nStep == 2)
        KeepNoise();
    else
        KeepSweepPoint();
    // KeepNoise returns nothing, so a stop during its waits is noticed here by the cleared flag.
    if (!m_bBusy)
        return;
    UpdateDataGuarded(plat::FALSE);
    if (m_bSweep && !Advance())
        return;
    m_bBusy = 0;
}

bool CPageProv72::TakeReading()
{
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!MeteringWait(400.0))
        return false;
    SendMessageToFrame(UM_SELV, CMD_POLL, 0);
    if (!MeteringWait(400.0))
        return false;
    // The readings that follow a range change are thrown away while the meter settles. The test
    // stands after the exchange, so the instrument keeps being read meanwhile.
    if (m_nSettleTicks > 0) {
        --m_nSettleTicks;
        m_bBusy = 0;
        return false;
    }
    m_dReading = Records().SelVLevel();
    const double ranging = Records().SelVPoll();
    // A negative value in either answer is a miss and repeats the point on the next tick. Once the
    // allowed number is reached, the count restarts and the values go on to the range check below.
    if (m_dReading < 0 || ranging < 0) {
        if (++m_nBadTicks < m_rule.noValue.nMisses) {
            m_bBusy = 0;
            return false;
        }
        m_nBadTicks = 0;
    }
    // The range is chosen from the polled value, not from the reading that is stored. A change
    // costs this tick and the three after it.
    if (AutoRange(UM_SELV, ranging, CMD_READ_U)) {
        m_nSettleTicks = 3;
        m_nBadTicks = 0;
        m_bBusy = 0;
        return false;
    }
    m_dReadingDbm = Dbm(m_dReading);
    m_strLevelDbm = Text("%0.3f", m_dReadingDbm);
    m_strLevelV = Text("%0.3f", m_dReading);
    return true;
}

void CPageProv72::KeepNoise()
{
    m_dNoiseDbm = m_dReadingDbm;
    m_strCell[kNoiseCell] = Text("%0.3f", m_dNoiseDbm);
    // From here on the step number counts sweep points. With a lower edge of 100 kHz the frequency
    // below becomes 99980, and Advance then tunes 100000 in the same tick.
    m_nStep = 3;
    // One step below the band, so that the first advance tunes its lower edge.
    m_dFreq = m_dBandLowKHz * 1000.0 - m_dSweepStep;
    // The meter is switched off before it is asked for the narrow band and switched on again
    // afterwards, with a wait after both so the change can take effect.
    SendMessageToFrame(UM_SELV, CMD_OFF, CMD_OFF);
    if (!MeteringWait(400.0))
        return;
    RequestSelV(narrowBand);
    SendMessageToFrame(UM_SELV, CMD_OUTPUT_ON, 0);
    if (!MeteringWait(200.0))
        return;
    m_bSkipTick = 1;
}

void CPageProv72::KeepSweepPoint()
{
    const int k = m_nStep - 3;
    double x = m_dFreq, y = m_dReading;
    m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    // Points past the arrays' length are still drawn, and so still count for the strongest one,
    // but are not stored.
    if (k < kSweepPoints) {
        // Ten decimals, because DrawStoredSweep later turns this text back into numbers for the
        // graph.
        SweepFreq()[size_t(k)] = Text("%0.10f", m_dFreq);
        SweepLevel()[size_t(k)] = Text("%0.10f", m_dReading);
    }
    ++m_nStep;
    m_graph.ShowGraph();
}

bool CPageProv72::Advance()
{
    const double f = m_dFreq + m_dSweepStep;
    // The upper edge itself is still measured: a band of 100 to 104 kHz gives 4000 / 20 + 1 = 201
    // points, and 104020 ends the run.
    if (f > m_dBandHighKHz * 1000.0) {
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    m_dFreq = f;
    // The band comes from the header and may reach beyond the instrument's own limits; the run
    // then ends before the meter is tuned there.
    if (f > m_dHFreqMax || f < m_dHFreqMin) {
        plat::AfxMessageBox(plat::Format("Частота на выходе вышла за границы рабочего диапазона (%0.1f...%0.1f Гц), \n"
                                         "проверьте правильность подключения",
                                         m_dHFreqMin, m_dHFreqMax),
                            plat::MB_OK);
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    ShowFrequency();
    SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    if (!MeteringWait(500.0))
        return false;
    UpdateDataGuarded(plat::FALSE);
    return true;
}

void CPageProv72::OnStopRun()
{
    CSelVChannelPage::OnStopRun();
    m_bSweep = 0;
    m_strLevelDbm.clear();
    // Works for a finished sweep and for one broken off, in which case the strongest of the points
    // so far is reported.
    ReportStrongest();
}

// The strongest point of the graph; a run stopped before its first sweep point leaves the
// cells as they were.
void CPageProv72::ReportStrongest()
{
    // Starts far below a possible level, so the first readable point replaces it. The strict
    // comparison keeps the earlier point when two are equal, which in a rising sweep is the lower
    // frequency.
    double level = kSearchStart, frequency = kSearchStart;
    const int count = m_graph.GetCountPoints();
    for (int i = 0; i < count; ++i) {
        double x = 0.0, y = 0.0;
        if (m_graph.GetAtPoint(i, x, y) && y > level) {
            level = y;
            frequency = x;
        }
    }
    if (count == 0)
        return;
    // The graph holds Hz and volts; the cells take kHz and dBm, so 102340 Hz is written as
    // 102.340.
    m_strCell[kInterferenceFreqCell] = Text("%0.3f", frequency / 1000.0);
    m_strCell[kInterferenceLevelCell] = Text("%0.2f", Dbm(level));
}

}  // namespace quilbrex
