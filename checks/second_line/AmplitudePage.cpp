// CAmplitudePage: the eleven points and the three meters' single range change.
#include "AmplitudePage.h"

#include "ZemilMessages.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The measurement-time codes' elements of the set-up: the HF generator's and multimeter's, the
// LF multimeter's, the selective voltmeter's.

CPageProvRule AmplitudePageRule(CAmplitudeRule::Ranging ranging)
{
    const CPageTimerRule timer = ranging == CAmplitudeRule::Ranging::automatic
                                     ? CPageTimerRule::MeasureTime(kLfMeter, 0.5, kHfMeter, kSelVMeter)
                                     : CPageTimerRule::MeasureTime(kHfMeter, 0.5);
    return {timer, 10, {UM_LFMULT, UM_HFGEN, UM_HFMULT, UM_SELV}};
}

constexpr const char* kNotMeasured = "---";

}  // namespace

// The base is initialised first and reads rule.ranging before the rule is moved into m_rule. After
// that only m_rule may be used, as for the title.
CAmplitudePage::CAmplitudePage(CAmplitudeRule rule, CHostConnection* host)
    : CPageProv(IDD, 3 * kPoints, AmplitudePageRule(rule.ranging), 44, host), m_rule(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_rule.title));
    // Starts at 1 and so leaves cell 0 as the base set it; OnFirstActivation looks at that cell's
    // first character.
    for (int i = 1; i < m_nCells; ++i)
        m_strCell[size_t(i)].clear();
}

void CAmplitudePage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_rule.dialog); }

void CAmplitudePage::SetupGraph(graph::CGraphWnd& graph, plat::UINT placeholder, const char* yName)
{
    CreateGraphOverControl(&graph, placeholder);
    graph.SetStateMarker(0.7, -1, -1);
    graph.ClearCollInscription(3);
    const std::pair<const char*, double> units[] = {{"мкВ", 0.001}, {"мВ", 1}, {"В", 1000}, {"кВ", 1e6}, {"МВ", 1e9}, {"ГВ", 1e12}};
    for (short axis : {1, 2})
        for (const auto& [text, limit] : units)
            graph.AddInscriptionToColl(text, 4, 1, limit, axis);
    graph.SetNameAxisX(QStringLiteral("Uвх"));
    graph.SetNameAxisY(QString::fromUtf8(yName));
    graph.SetMinMaxY(0, 1);
}

void CAmplitudePage::ResetGraph(graph::CGraphWnd& graph)
{
    graph.ClearColl();
    graph.SetMinMaxY(0, 0.5);
    graph.SetStateMarker(-99999.0, -1, -1);
    graph.SetMinMaxX(0, 1);
    graph.update();
}

void CAmplitudePage::OnFirstActivation()
{
    SetupGraph(m_graphLf, IDC_GRAPH_LF, "Uлф");
    SetupGraph(m_graphHf, IDC_GRAPH_HF, "Uвч");
    // Stored results are drawn again unless cell 0 begins with 'T'.
    if (m_strCell[0].empty() || m_strCell[0].front() != 'T') {
        ResetGraph(m_graphLf);
        ResetGraph(m_graphHf);
        for (int p = 0; p < kPoints; ++p) {
            // The first column and the one from kFirstLf hold millivolts and are divided by 1000:
            // "250.000" gives 0.25. The column from kFirstHf is in volts already and is taken as
            // it is.
            double x = std::atof(m_strCell[size_t(p)].c_str()) / 1000.0;
            double lf = std::atof(m_strCell[size_t(kFirstLf + p)].c_str()) / 1000.0;
            double hf = std::atof(m_strCell[size_t(kFirstHf + p)].c_str());
            m_graphLf.AddPointToColl(x, lf, 1, 1, 0, 0);
            m_graphHf.AddPointToColl(x, hf, 1, 1, 0, 0);
        }
    }
}

bool CAmplitudePage::ValidateStart()
{
    // Gets m_dBandFreq, from which SwitchOnInstruments works out the test frequency, so it has to
    // succeed before the instruments are switched on.
    return HeaderChannel(m_rule.bandEdge, m_dBandFreq);
}

void CAmplitudePage::ResetResults()
{
    m_nPoint = 0;
    m_dLevel = m_rule.levels[0];
    // Gives each meter its one range change back for the new run, in step with the starting ranges
    // that SwitchOnInstruments sends.
    m_bRangeLf = m_bRangeHf = m_bRangeSel = false;
    if (m_rule.ranging == CAmplitudeRule::Ranging::automatic) {
        // RecordPoint skips a meter without a value, so its cell keeps this mark. The threshold
        // mode leaves the old texts until each point overwrites them.
        std::fill(m_strCell.begin(), m_strCell.begin() + m_nCells, std::string(kNotMeasured));
        UpdateDataGuarded(plat::FALSE);
    }
}

// Relies on ResetResults for the first level and on ValidateStart for the band frequency.
void CAmplitudePage::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
    m_dFreq = m_dBandFreq + m_rule.dTestOffset;
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kLfMeter)));
    // The threshold mode starts at range 2, from which TakeReading goes to 3 once. The automatic
    // mode starts at 3 and leaves further changes to AutoRange.
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, m_rule.ranging == CAmplitudeRule::Ranging::automatic ? 3 : 2);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_RESTART_FREQ, 0);
    // The voltmeter is tuned to the generator's frequency, so m_dFreq has to be worked out before
    // this request.
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(2, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter)));
    ResetGraph(m_graphLf);
    ResetGraph(m_graphHf);
    Repaint();
    WaitStillBusy(3.0);
}

// Reads one meter for ThresholdTick. False means that the point is not finished: the tick ends,
// and the next one starts again with the LF multimeter. Each meter changes range at most once in a
// run.
bool CAmplitudePage::TakeReading(plat::UINT meter, double threshold, bool& ranged, double& value)
{
    SendMessageToFrame(meter, CMD_READ_U, 0);
    value = meter == UM_LFMULT ? Records().LfVoltage() : meter == UM_HFMULT ? Records().HfVoltage() : Records().SelVLevel();
    // With a threshold of 0.5, a reading of 0.6 on the starting range is discarded and the meter
    // goes to range 3. Later readings above 0.5 are accepted, because ranged is then set.
    if (!ranged && value > threshold) {
        ranged = true;
        SendMessageToFrame(meter, CMD_SET_RANGE_U, 3);
        // m_bBusy is released only if the wait ran to its end; otherwise it is left alone.
        if (WaitStillBusy(2.0))
            m_bBusy = 0;
        return false;
    }
    // The first readings after a range change may have no value yet: asked for again.
    if (ranged && value <= 0.0 && !BadReading()) {
        m_bBusy = 0;
        return false;
    }
    // Also reached with a value of zero or less, either before a range change or once BadReading
    // ends the repeats.
    GoodReading();
    return true;
}

void CAmplitudePage::OnTick()
{
    if (m_rule.ranging == CAmplitudeRule::Ranging::automatic)
        AutoRangedTick();
    else
        ThresholdTick();
}

void CAmplitudePage::ThresholdTick()
{
    const int p = m_nPoint;
    double a = 0.0, b = 0.0, d = 0.0;
    if (!TakeReading(UM_LFMULT, m_rule.thresholds.dLf, m_bRangeLf, a))
        return;
    SetDlgItemText(IDC_LF_MULT, ValueText("%0.3f", a));
    // The columns do not follow the meters' names: the LF multimeter's reading goes to the
    // kFirstHf column, the selective voltmeter's to kFirstLf and the HF multimeter's to the first.
    // The HF reading is the x value of both graphs.
    SetDlgItemText(IDC_FIRST_CELL + kFirstHf + p, ValueText("%0.3f", a));
    if (!TakeReading(UM_HFMULT, m_rule.thresholds.dHf, m_bRangeHf, b))
        return;
    // Shown in millivolts: 0.25 V becomes "250.000". The LF reading above stays in volts.
    SetDlgItemText(IDC_HF_MULT, ValueText("%0.3f", b * 1000.0));
    SetDlgItemText(IDC_FIRST_CELL + p, ValueText("%0.3f", b * 1000.0));
    m_graphHf.AddPointToColl(b, a, 1, 1, 0, 0);
    if (!TakeReading(UM_SELV, m_rule.thresholds.dSelV, m_bRangeSel, d))
        return;
    SetDlgItemText(IDC_SELV, ValueText("%0.3f", d * 1000.0));
    SetDlgItemText(IDC_FIRST_CELL + kFirstLf + p, ValueText("%0.3f", d * 1000.0));
    m_graphLf.AddPointToColl(b, d, 1, 1, 0, 0);
    // The readings were written to the edits only; this transfer brings them into m_strCell.
    UpdateDataGuarded(plat::TRUE);
    NextPoint();
}

bool CAmplitudePage::ReadAllMeters(double& lf, double& hf, double& selV)
{
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    // Each value is fetched only after a wait that grows with the meter's measuring time: 200 ms
    // gives 0.5. A wait that fails ends the reading, and the tick drops the point.
    if (!WaitStillBusy(MeterTimeMs(kLfMeter) / 400.0))
        return false;
    lf = Records().LfVoltage();
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(MeterTimeMs(kHfMeter) / 400.0))
        return false;
    hf = Records().HfVoltage();
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!WaitStillBusy(MeterTimeMs(kSelVMeter) / 400.0))
        return false;
    selV = Records().SelVLevel();
    return m_bRunning != 0;
}

void CAmplitudePage::AutoRangedTick()
{
    double a = 0.0, b = 0.0, d = 0.0;
    if (!ReadAllMeters(a, b, d))
        return;
    // Here only a negative value counts as missing and zero is a reading, unlike in TakeReading.
    // The three meters are read again until BadReading gives up, and then the point is recorded
    // without the missing value.
    if ((a < 0.0 || b < 0.0 || d < 0.0) && !BadReading()) {
        m_bBusy = 0;
        return;
    }
    GoodReading();
    // A meter without a value is not ranged on it: its point is left unmeasured instead.
    const std::pair<plat::UINT, double> meters[] = {{UM_SELV, d}, {UM_HFMULT, b}, {UM_LFMULT, a}};
    for (const auto& [meter, value] : meters)
        if (value >= 0.0 && AutoRange(meter, value, CMD_READ_U)) {
            // One range change ends the tick, and the next tick reads all three meters again, so a
            // point never mixes readings from before and after a change. The mark is left alone if
            // the run stopped meanwhile.
            if (m_bRunning)
                m_bBusy = 0;
            return;
        }
    RecordPoint(a, b, d);
    NextPoint();
}

void CAmplitudePage::RecordPoint(double lf, double hf, double selV)
{
    const int p = m_nPoint;
    // Writes the live readout, the stored cell and its edit together, so no transfer from the
    // dialog is needed as in ThresholdTick. An hf of 0.25 is stored as "250.000".
    const auto show = [this](int id, int cell, double value) {
        SetDlgItemText(id, ValueText("%0.3f", value));
        m_strCell[size_t(cell)] = ValueText("%0.3f", value).toStdString();
        SetDlgItemText(IDC_FIRST_CELL + cell, ValueText("%0.3f", value));
    };
    if (lf >= 0.0)
        show(IDC_LF_MULT, kFirstHf + p, lf);
    if (hf >= 0.0)
        show(IDC_HF_MULT, p, hf * 1000.0);
    if (selV >= 0.0)
        show(IDC_SELV, kFirstLf + p, selV * 1000.0);
    // A graph point needs both of its values; one missing meter can leave one graph without a
    // point while the other gets its own.
    if (hf >= 0.0 && lf >= 0.0)
        m_graphHf.AddPointToColl(hf, lf, 1, 1, 0, 0);
    if (hf >= 0.0 && selV >= 0.0)
        m_graphLf.AddPointToColl(hf, selV, 1, 1, 0, 0);
}

void CAmplitudePage::NextPoint()
{
    // Tested before the index moves on, so m_nPoint never passes kPoints - 1, the last level used.
    if (m_nPoint + 1 == kPoints) {
        OnStartStop();
        return;
    }
    m_nPoint = m_nPoint + 1;
    m_dLevel = m_rule.levels[size_t(m_nPoint)];
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
    Repaint();
    // m_bBusy stays set during the wait, so no tick reads the meters right after the level has
    // changed.
    if (WaitStillBusy(2.0))
        m_bBusy = 0;
}

void CAmplitudePage::OnStopRun()
{
    m_nPoint = 0;
    // Only the four live readouts are emptied; the table and the graphs keep the results of the
    // run.
    for (int id : {IDC_GEN_LEVEL, IDC_SELV, IDC_HF_MULT, IDC_LF_MULT})
        SetDlgItemText(id, QString());
    Repaint();
}

void CAmplitudePage::ShowLevel()
{
    SetDlgItemText(IDC_GEN_LEVEL, ValueText("%0.3f", m_dLevel * 1000.0));
}

void CAmplitudePage::Repaint()
{
    for (int p = 0; p < kPoints; ++p)
        for (int column : {0, kFirstLf, kFirstHf})
            if (QWidget* edit = GetDlgItem(IDC_FIRST_CELL + column + p)) {
                // The current point's edits in all three columns are marked, and only during a
                // run. Going through every point also takes the mark off the previous one.
                const bool now = IsRunning() && p == m_nPoint;
                m_colours.Paint(edit, now ? CPointColours::blue : CPointColours::face,
                                now ? plat::RGB(255, 255, 255) : plat::RGB(0, 0, 0));
            }
}
