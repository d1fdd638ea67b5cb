// CPageProv101: the level sweep over the receiver, its fine section round the current's fall,
// the input resistance and the characteristic points.
#include "PageProv101.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace wistrop {

namespace {

// Sweeps the HF generator's level upward and turns the recorded curve into the receiver's
// characteristic points. SwitchOnInstruments starts the sweep, and each OnTick reads the output
// current and input voltage at one level, hands the current to m_sweep and lets NextLevel move on
// or end the run. The helpers that return bool share one convention: false means this tick is
// over, the level not advanced. m_bBusy is cleared on those exits except where WaitStillBusy
// itself returned false. OnStopRun then has Evaluate work from the graph's points, which are the
// only record of the curve.
constexpr int kLfMultimeter = 1;
constexpr double kStartLevel = 1.3;  // V
constexpr double kCoarseStep = 0.05;
// 5 steps of 0.05 V put the bound 0.25 V past the mark: a mark at 2.0 V gives a bound of 2.25 V.
constexpr double kBoundSteps = 5.0;  // the bound lies this many coarse steps past the knee's mark
constexpr double kStepPastBound = 0.5;
constexpr double kHighestLevel = 7.0;
constexpr double kResistanceFrom = 0.6;  // V at the input
constexpr double kLineImpedance = 75.0;  // Ом
constexpr double kLowestResistance = 150.0;
constexpr int kStoredPairs = 61;
// Each pair takes two cells, voltage then current, so the four points fill 14 to 21. The 61 stored
// pairs reach from cell 14 to 135, inside the page's 150.
constexpr int kFirstPair = 14, kKneePair = 16, kLastPair = 18, kBlockingPair = 20;

// The 14 shown cells are 0 to 13, and BuildTemplate has to give each of them an edit control,
// hidden or not.
CPageProvRule Page101Rule()
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kHfMeter, 0.5);
    rule.instruments = {UM_LFMULT, UM_HFMULT, UM_SELV, UM_HFGEN};
    rule.nShownCells = 14;
    return rule;
}

// For double, min() is the smallest positive normal value and not the most negative one, which is
// what keeps zeros out of the drawing.
CStoredCurveRule Page101CurveRule()
{
    // A fresh protocol's texts read as 0 and draw nothing.
    return {kFirstPair, kStoredPairs, "-999999", "%0.3f", true, true, std::numeric_limits<double>::min()};
}

// The current's fall by a tenth: back 1.5 steps, 5 mV steps to half a step past the fall.
CSweepRefinementRule Page101RefinementRule()
{
    // With the 0.05 V coarse step this goes back 0.075 V and ends 0.025 V past the fall, a stretch
    // of 0.1 V in 5 mV steps. A current below 0.9 of the one compared with counts as the fall.
    return {std::nullopt, {CSweepChange::Direction::fall, 0.9}, 0.5, 1.5, 0.0, 0.005};
}

// A local copy of one graph point: u is the input voltage, i the output current.
struct Page101Point {
    double u = 0.0, i = 0.0;
};

}  // namespace

// The first four calls only store the reading and leave value as it was. The fifth sorts all five
// and replaces value by the mean of the middle three: 1.0, 1.2, 1.1, 5.0 and 0.9 give (1.0 + 1.1 +
// 1.2) / 3 = 1.1, so one outlier on either side has no effect. The count stays at 4 afterwards;
// NextLevel must set it to 0 before another level is sampled, or the next reading would be
// averaged with the old ones.
bool CPageProv101::Samples::Add(double& value)
{
    values[size_t(count)] = value;
    if (count < 4) {
        ++count;
        return false;
    }
    halvorsk::SortDoubleMass(values.data(), 5);
    value = (values[1] + values[2] + values[3]) / 3.0;
    return true;
}

// The refinement rule is fixed for the page's life; the start level and coarse step are given anew
// to m_sweep.Start for each run.
CPageProv101::CPageProv101(CHostConnection* host)
    : CCurvePage(IDD, kCells, Page101Rule(), Page101CurveRule(), kCells, host), m_sweep(Page101RefinementRule())
{
    setWindowTitle(QStringLiteral("Проверка"));
}

void CPageProv101::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    const auto cell = [](int i) { return IDC_FIRST_CELL + i; };
    // Cells 0, 1, 6 and 7 hold the first and last points and have hidden edits, so that they pass
    // through the same data exchange as the visible cells.
    plat::BuildDialogTemplate(*this, {433, 322, {
        {DialogControl::group, IDC_FRAME, {4, 4, 425, 314}},
        {DialogControl::frame, kGraphPlaceholder, {12, 12, 409, 180}},
        {DialogControl::group, IDC_STATIC, {12, 198, 112, 52}, "Параметры проверки"},
        {DialogControl::label, IDC_STATIC, {18, 214, 40, 8}, "fо"},
        {DialogControl::edit, cell(13), {60, 212, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 214, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {18, 232, 40, 8}, "U ВЧ ген."},
        {DialogControl::edit, IDC_LEVEL, {60, 230, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 232, 14, 8}, "В"},
        {DialogControl::group, IDC_STATIC, {12, 254, 112, 52}, "Измерено"},
        {DialogControl::label, IDC_STATIC, {18, 270, 40, 8}, "Uвх"},
        {DialogControl::edit, IDC_VOLTAGE, {60, 268, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 270, 14, 8}, "мВ"},
        {DialogControl::label, IDC_STATIC, {18, 288, 40, 8}, "Iпрм"},
        {DialogControl::edit, IDC_CURRENT, {60, 286, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 288, 14, 8}, "мА"},
        {DialogControl::group, IDC_STATIC, {130, 198, 291, 90}, "Расчётные значения"},
        {DialogControl::label, IDC_STATIC, {136, 214, 20, 8}, "Uч"},
        {DialogControl::edit, cell(2), {158, 212, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {204, 214, 10, 8}, "В"},
        {DialogControl::edit, cell(9), {218, 212, 78, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {136, 232, 20, 8}, "Uз"},
        {DialogControl::edit, cell(4), {158, 230, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {204, 232, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {308, 214, 10, 8}, "K"},
        {DialogControl::edit, cell(8), {320, 212, 30, 12}, "", nullptr, readOnly},
        {DialogControl::edit, cell(10), {354, 212, 62, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {136, 252, 20, 8}, "Uвх"},
        {DialogControl::edit, cell(12), {158, 250, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {204, 252, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {218, 252, 14, 8}, "Uо"},
        {DialogControl::edit, cell(3), {234, 250, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {280, 252, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {136, 270, 20, 8}, "Zвх"},
        {DialogControl::edit, cell(11), {158, 268, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {204, 270, 14, 8}, "Ом"},
        {DialogControl::edit, cell(5), {218, 268, 78, 12}, "", nullptr, readOnly},
        {DialogControl::button, IDC_START_STOP, {136, 294, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {202, 298, 20, 8}, "|"},
        {DialogControl::edit, cell(0), {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::edit, cell(1), {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::edit, cell(6), {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::edit, cell(7), {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::edit, 1051, {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::edit, 1052, {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::button, 1176, {0, 0, 10, 10}, "Дальше", nullptr, hidden | plat::WS_DISABLED},
    }});
}

void CPageProv101::OnFirstActivation()
{
    PlaceCurveGraph();
    m_graph.SetTypeProw(4);
    AddVoltageInscriptions(m_graph, 1);
    const std::pair<const char*, double> amperes[] = {{"мкA", 0.001}, {"мA", 1}, {"A", 1000}, {"кA", 1e6}, {"МA", 1e9}, {"ГA", 1e12}};
    for (const auto& [text, limit] : amperes)
        m_graph.AddInscriptionToColl(text, 7, 3, limit, 2);
    m_graph.SetMinMaxY(0, 0.01);
    // Kept as a number for the generator and the selective voltmeter; cell 13 holds only its text,
    // rounded to whole hertz.
    m_dFreq0 = HeaderReader().Hz(CHeaderField::receive);
    m_strCell[13] = plat::Format("%0.0f", m_dFreq0);
    UpdateDataGuarded(plat::FALSE);
    m_graph.SetMinMaxX(0.2, 0.3);
    RedrawKept();
}

void CPageProv101::ResetResults()
{
    // Takes the controls' contents into the cells first, so the texts set below are not
    // overwritten by it.
    UpdateDataGuarded(plat::TRUE);
    // Negative means that no level has been read by the selective voltmeter yet; NextLevel tests
    // for this before it lets the run end at the bound.
    m_dSelV = -99999.0;
    // Stops at 12 because cell 13 is f0, which comes from the protocol's header and not from a
    // run.
    for (int i = 0; i <= 12; ++i)
        m_strCell[size_t(i)] = "не опр.";
    ClearCurve();
    m_samplesU.count = m_samplesI.count = 0;
    m_bReadOk = true;
}

void CPageProv101::SwitchOnInstruments()
{
    // Comes before the generator's commands, which take their level from the sweep's position.
    m_sweep.Start(kStartLevel, kCoarseStep, 0.0);
    m_graph.SetMinMaxY(0, 0.01);
    m_graph.SetMinMaxX(0.2, 0.3);
    // Above the highest level of 7 V, so the current is read at each level until a fall sets the
    // real bound.
    m_dBound = 10.0;
    const int lfTime = int(Records().MeasureTimeCode(kLfMultimeter));
    const int hfTime = int(Records().MeasureTimeCode(kHfMeter));
    SendMessageToFrame(UM_HFGEN, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq0});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_sweep.Position()});
    ClearEdits({IDC_VOLTAGE, IDC_CURRENT, IDC_LEVEL});
    SendMessageToFrame(UM_HFMULT, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 3);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFMULT, CMD_ON, lfTime);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_I, 1);
    // The receiver's output is a direct current.
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_AMMETER);
    const long selTime = Records().MeasureTimeCode(kSelVMeter);
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(3, 0, m_dFreq0, selTime));
    WaitStillBusy(1.0);
}

// The current is read before the voltage, and both must succeed before either is sampled. In the
// fine section four ticks in five end inside FollowCurrent, and the fifth goes on with the two
// means.
void CPageProv101::OnTick()
{
    double current = -9999.0, volts = -9999.0;
    if (!ReadCurrent(current) || !ReadInput(volts))
        return;
    // A tick that ends here has taken no sample and not moved the level, so the next one reads the
    // same level again.
    if (AutoRange(UM_HFMULT, volts, CMD_READ_U)) {
        m_bBusy = 0;
        return;
    }
    const bool fine = m_sweep.Phase() == CSweepRefinement::State::fine;
    if (fine && !m_samplesU.Add(volts))
        volts = -9999.0;
    if (m_dBound > Level() && !FollowCurrent(volts, current))
        return;
    ShowNumber(IDC_VOLTAGE, "%0.2f", volts * 1000.0);
    if (volts > kResistanceFrom && !MeasureInputResistance(volts))
        return;
    // Brings the cells written by MeasureInputResistance to the screen.
    UpdateDataGuarded(plat::FALSE);
    NextLevel();
}

bool CPageProv101::ReadCurrent(double& current)
{
    // At or past the bound no current is read: current keeps the caller's -9999, which OnTick does
    // not use there, and the sweep goes on in 0.5 V steps.
    if (m_dBound <= Level()) {
        m_sweep.SetStep(kStepPastBound);
        return true;
    }
    // After a failed reading the request carries 0 in place of -9999. The wait is four times the
    // meter's time taken in seconds: 500 ms gives 2.0.
    SendMessageToFrame(UM_LFMULT, CMD_READ_I, m_bReadOk ? -9999 : 0);
    if (!WaitStillBusy(MeterTimeMs(kLfMultimeter) / 250.0))
        return false;
    current = Records().LfCurrent();
    m_bReadOk = current >= 0.0;
    if (!m_bReadOk)
        m_bBusy = 0;
    return m_bReadOk;
}

bool CPageProv101::ReadInput(double& volts)
{
    if (!RequestReadingSettled(UM_HFMULT, MeterTimeMs(kHfMeter) / 250.0))
        return false;
    volts = Records().HfVoltage();
    m_bReadOk = volts >= 0.0;
    if (!m_bReadOk) {
        m_bBusy = 0;
        return false;
    }
    ShowNumber(IDC_VOLTAGE, "%0.2f", volts * 1000.0);
    return true;
}

bool CPageProv101::FollowCurrent(double volts, double current)
{
    ShowNumber(IDC_CURRENT, "%0.2f", current * 1000.0);
    const bool fine = m_sweep.Phase() == CSweepRefinement::State::fine;
    // The current of each single reading has been shown above; from the fifth on, current holds
    // the mean, which is shown again below.
    if (fine && !m_samplesI.Add(current)) {
        m_bBusy = 0;
        return false;
    }
    // The sweep has found the fall and moved its position back. The new level is sent from here,
    // since NextLevel would advance it first, and the point that showed the fall is not drawn.
    if (m_sweep.Take(current) == CSweepRefinement::Then::steppedBack) {
        m_dBound = m_sweep.Mark() + kBoundSteps * kCoarseStep;
        SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{Level()});
        UpdateDataGuarded(plat::FALSE);
        if (WaitStillBusy(2.0))
            m_bBusy = 0;
        return false;
    }
    ShowNumber(IDC_CURRENT, "%0.2f", current * 1000.0);
    m_graph.AddPointToColl(volts, current, 1, 1, 0, 0);
    m_graph.ShowGraph();
    return true;
}

bool CPageProv101::MeasureInputResistance(double volts)
{
    SendMessageToFrame(UM_SELV, CMD_READ_U, m_bReadOk ? -9999 : 0);
    if (!WaitStillBusy(MeterTimeMs(kSelVMeter) / 250.0))
        return false;
    m_dSelV = Records().SelVLevel();
    if (m_dSelV < 0.0) {
        m_bReadOk = false;
        m_bBusy = 0;
        return false;
    }
    // m_dSelV already holds the reading at this moment, but the result cells are written only from
    // a reading for which AutoRange returns false.
    if (AutoRange(UM_SELV, m_dSelV, CMD_READ_U)) {
        m_bBusy = 0;
        return false;
    }
    // A level of nothing at all gives no resistance.
    if (m_dSelV == 0.0)
        return true;
    // 0.9 V at the input against 0.3 V gives 0.9 * 75 / 0.3 = 225 Ом, which passes; 0.5 V gives
    // 135 Ом, which fails. Each further level overwrites the cells, so the last measured one
    // remains.
    const double resistance = volts * kLineImpedance / m_dSelV;
    m_strCell[11] = plat::Format("%0.2f", resistance);
    m_strCell[12] = plat::Format("%0.3f", volts);
    m_strCell[3] = plat::Format("%0.3f", m_dSelV);
    m_strCell[5] = Verdict(resistance >= kLowestResistance);
    return true;
}

void CPageProv101::NextLevel()
{
    m_sweep.Advance();
    // Past the bound the run still goes on until the selective voltmeter has delivered a level,
    // which needs more than 0.6 V at the input. The 7 V limit ends it in any case, also when no
    // fall was found and the bound is still 10 V.
    if ((Level() > m_dBound && m_dSelV >= 0.0) || Level() > kHighestLevel) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    SetLevel();
    m_samplesU.count = m_samplesI.count = 0;
    const bool fine = m_sweep.Phase() == CSweepRefinement::State::fine;
    // A 5 mV step gets a tenth of the wait given to the larger ones.
    if (WaitStillBusy(fine ? 0.2 : 2.0))
        m_bBusy = 0;
}

void CPageProv101::SetLevel()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{Level()});
    ShowNumber(IDC_LEVEL, "%0.3f", Level());
}

void CPageProv101::OnStopRun()
{
    ClearEdits({IDC_VOLTAGE, IDC_CURRENT, IDC_LEVEL});
    // Also reached with a curve that is cut short; Evaluate then works with the points drawn so
    // far.
    Evaluate();
}

void CPageProv101::WritePoint(int cell, double u, double i)
{
    m_strCell[size_t(cell)] = plat::Format("%0.3f", u);
    m_strCell[size_t(cell + 1)] = plat::Format("%0.3f", i);
}

void CPageProv101::Evaluate()
{
    // The max keeps a negative count from turning into a huge size_t. The copy is needed because
    // the graph's points are cleared further down.
    std::vector<Page101Point> points(size_t(std::max(m_graph.GetCountPoints(), 0)));
    for (size_t k = 0; k < points.size(); ++k)
        m_graph.GetAtPoint(int(k), points[k].u, points[k].i);
    // With no point the result cells keep the texts they had.
    if (points.empty())
        return;
    const size_t n = points.size();
    WritePoint(kFirstPair, points[0].u, points[0].i);
    m_strCell[0] = m_strCell[kFirstPair];
    m_strCell[1] = m_strCell[kFirstPair + 1];
    // The knee: the point before the first fall by more than 5 % that the curve does not
    // rise from at once.
    double knee = -9999.0;
    for (size_t k = 1; k < n; ++k) {
        const Page101Point& before = points[k - 1];
        const bool fall = points[k].i < 0.95 * before.i;
        // With currents 20, 18 and 17.8 the first point is the knee, since 18 is below 19. With
        // 20, 18 and 19.9 the dip is passed over. At the last point there is nothing to rise to,
        // so a fall there counts.
        const bool risesNext = k + 1 < n && points[k + 1].u > 0.0 && points[k + 1].i > points[k].i;
        if (fall && !risesNext) {
            knee = before.u;
            WritePoint(kKneePair, before.u, before.i);
            m_strCell[2] = m_strCell[kKneePair];
            m_strCell[9] = Verdict(before.u >= 0.25 && before.u <= 0.35);
            break;
        }
    }
    WritePoint(kLastPair, points[n - 1].u, points[n - 1].i);
    m_strCell[6] = m_strCell[kLastPair];
    m_strCell[7] = m_strCell[kLastPair + 1];
    // The blocking point: back from the end, the point after the first one still carrying
    // more than 5 % of the first point's current.
    for (size_t k = n - 1; k-- > 0;) {
        if (points[k].i <= 0.05 * points[0].i)
            continue;
        const Page101Point& blocking = points[k + 1];
        WritePoint(kBlockingPair, blocking.u, blocking.i);
        m_strCell[4] = m_strCell[kBlockingPair];
        // Without a knee there is no sensitivity to hold the blocking against.
        if (knee > 0.0) {
            // 0.33 V against a knee at 0.30 V gives 1.10, within the limit of 1.2.
            const double ratio = blocking.u / knee;
            m_strCell[8] = plat::Format("%0.2f", ratio);
            m_strCell[10] = Verdict(ratio <= 1.2);
        }
        break;
    }
    // Cells 22 and 23 follow the blocking point's pair and get the same text that Page101CurveRule
    // names, which closes the list after four pairs.
    m_strCell[22] = m_strCell[23] = "-999999";
    if (points[0].u >= 0.0 && points[n - 1].u >= 0.0)
        m_graph.SetMinMaxX(points[0].u, points[n - 1].u);
    if (points[0].i >= 0.0 && points[n - 1].i >= 0.0)
        m_graph.SetMinMaxY(points[0].i, points[n - 1].i);
    // The measured points go, and the graph is drawn again from the cells, so it shows what the
    // protocol keeps.
    m_graph.ClearColl();
    m_curve.Redraw(m_strCell, m_graph);
    m_graph.ShowGraph();
}

}  // namespace wistrop
