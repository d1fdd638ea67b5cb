// CPageProv82: the first pass, the sweep's points and the results from the graph.
#include "PageProv82.h"

#include "Line3dB.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <cmath>

namespace second_line {

namespace {

// Sweeps a band with the HF generator and plots, for each frequency, the ratio in dB of the HF
// multimeter's voltage to the selective voltmeter's. OnTick carries the run: it reads both meters,
// drops or repeats readings without a value, lets the ranges move, and only then records a point
// and tunes the next one. m_nStep divides the run into a ranging pass at the centre and the sweep
// itself. Points go through m_points into m_strCell and the graph together, so a reopened page can
// redraw them, and OnStopRun takes the results from that curve.
constexpr int kFirstPointCell = 9;
constexpr int kStoredPoints = 70;
// Stored points below it are cells never filled.
constexpr double kLowestStoredFrequency = 20000.0;

CStoredCurveRule PointRule()
{
    // The 70 points take two cells each, 140 in all, which fills cells 9 to 148 of the page's 150;
    // the results in cells 4 to 6 lie below them.
    return {kFirstPointCell, kStoredPoints, "не изм.", "%0.3f", false, false, kLowestStoredFrequency};
}

}  // namespace

CPageProv82::CPageProv82(CHostConnection* host)
    : CWorkingBandPage(IDD, kCells, {UM_HFMULT, UM_HFGEN, UM_SELV}, kCells, host), m_points(PointRule())
{
}

void CPageProv82::BuildTemplate()
{
    using plat::DialogControl;
    plat::DialogTemplate tmpl = WorkingBandTemplate({"Неравномерность АЧХ (норма ±0.75 дБ)",
                                                     "Затухание линейной части ПРМ при отстройке (норма >15 дБ)",
                                                     "-20 кГц", "+20 кГц"});
    const plat::DialogItem hfMultimeter[] = {
        {DialogControl::label, plat::IDC_STATIC, {258, 76, 132, 8}, "Измерено ВЧ мультиметром"},
        {DialogControl::edit, IDC_HFMULT, {258, 86, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {304, 88, 8, 8}, "В"},
    };
    tmpl.items.insert(tmpl.items.end(), std::begin(hfMultimeter), std::end(hfMultimeter));
    plat::BuildDialogTemplate(*this, tmpl);
}

void CPageProv82::OnFirstActivation()
{
    TakeBand();
    PlaceGraph();
    ClearGraph();
    // The points must be back in the graph before its ends are read below, since the X range comes
    // from the first and last of them.
    m_points.Redraw(m_strCell, m_graph);
    double first = 0, last = 0, y = 0;
    if (const int count = m_graph.GetCountPoints(); count > 0) {
        m_graph.GetAtPoint(0, first, y);
        m_graph.GetAtPoint(count - 1, last, y);
    }
    m_graph.SetMinMaxX(first, last);
    FitGraphToCurve();
    m_graph.ShowGraph();
    ShowBand();
}

bool CPageProv82::ValidateStart()
{
    // The base check comes first, so a refused start leaves the stored points of the last run in
    // place.
    if (!CWorkingBandPage::ValidateStart())
        return false;
    // The points of an earlier run would otherwise stay behind a shorter one.
    m_points.ResetCells(m_strCell);
    return true;
}

void CPageProv82::ResetResults()
{
    ClearGraph();
    m_graph.ShowGraph();
    m_dLevel = kLevel;
    m_dFreq = Centre();
    m_nStep = 1;
    m_dFirstAtt = -9999.0;
    m_points.Start();
}

void CPageProv82::SwitchOnInstruments()
{
    SwitchOnGenerator();
    const int hfTime = int(Records().MeasureTimeCode(kHfMult));
    SendMessageToFrame(UM_HFMULT, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 3);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SwitchOnSelectiveVoltmeter(2);
    // Started last, when the generator and both meters have had their switch-on commands.
    StartSweep();
}

void CPageProv82::OnTick()
{
    if (!TickWait())
        return;
    // The order matters: readings are accepted before they steer a range, and a moved range ends
    // the tick, so a point is not recorded from a reading that made a range move.
    if (!ReadMeters() || !AcceptReadings() || RangeMeters())
        return;
    if (m_nStep == 1) {
        FirstPass();
        return;
    }
    RecordPoint();
    NextPoint(NextStep());
}

bool CPageProv82::ReadMeters()
{
    if (!RequestReadingSettled(UM_SELV, MeteringWait(kSelV, 200.0)))
        return false;
    m_dSelV = Records().SelVLevel();
    if (!RequestReadingSettled(UM_HFMULT, MeteringWait(kHfMult, 400.0)))
        return false;
    m_dHfU = Records().HfVoltage();
    return true;
}

bool CPageProv82::AcceptReadings()
{
    // A negative reading means no value. While BadReading() still allows a retry the tick ends
    // with the busy flag cleared, and the next tick measures the same frequency again.
    if ((m_dSelV < 0.0 || m_dHfU < 0.0) && !BadReading()) {
        m_bBusy = 0;
        return false;
    }
    GoodReading();
    return true;
}

bool CPageProv82::RangeMeters()
{
    // The || stops at the first meter that moves, so at most one range changes here and both
    // meters are read again on the next tick.
    if (AutoRange(UM_SELV, m_dSelV, CMD_READ_U) || AutoRange(UM_HFMULT, m_dHfU, CMD_READ_U)) {
        m_bBusy = 0;
        return true;
    }
    if (m_nStep != 1)
        return false;
    // At the centre the selective voltmeter's range is settled twice before the sweep.
    if (!RequestReadingSettled(UM_SELV, MeteringWait(kSelV, 400.0)))
        return true;
    m_dSelV = Records().SelVLevel();
    if (AutoRange(UM_SELV, m_dSelV, CMD_READ_U)) {
        m_bBusy = 0;
        return true;
    }
    // Negated because true means "end the tick" here, while AcceptReadings returns true to go on.
    return !AcceptReadings();
}

void CPageProv82::FirstPass()
{
    m_nStep = 2;
    // m_dF1 is in kHz, m_dFreq in Hz. The busy flag is cleared only after the wait below, so the
    // sweep's first reading is not taken while the new frequency settles.
    m_dFreq = m_dF1 * 1000.0;
    ShowGenerator();
    SetStepFrequency();
    if (!WaitStillBusy(1.0))
        return;
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

void CPageProv82::RecordPoint()
{
    // 1 V against 0.1 V gives 20 dB. A zero in either reading gives an infinity or NaN, which the
    // check below drops.
    m_dAtt = 20.0 * std::log10(m_dHfU / m_dSelV);
    SetDlgItemText(IDC_HFMULT, QString::fromStdString(plat::Format("%0.3f", m_dHfU)));
    // A reading still without a value after the retries makes no point.
    if (!std::isfinite(m_dAtt))
        return;
    ShowPoint();
    m_points.AddPoint(m_strCell, m_graph, m_dFreq, m_dAtt);
    m_graph.ShowGraph();
}

double CPageProv82::NextStep() const
{
    // The zone includes both its ends: with the centre at 100000 Hz, 97500 and 102500 are still
    // followed by a 250 Hz step, and 102750 by kStep.
    return std::fabs(m_dFreq - Centre()) <= kFineZone ? kFineStep : kStep;
}

void CPageProv82::OnStopRun()
{
    CWorkingBandPage::OnStopRun();
    m_nStep = 0;
    FitGraphToCurve();
    WriteUnevenness();
    if (m_graph.GetCountPoints() > 0)
        WriteDetuningAndBandwidth();
}

double CPageProv82::ValueAt(double frequency)
{
    double value = 0, unused = 0;
    // The line stays at this frequency after the call, so whoever needs another reading from it
    // must place it again.
    m_graph.SetLine3dB(false, frequency);
    m_graph.GetParam(value, unused, unused, unused);
    return value;
}

void CPageProv82::WriteDetuningAndBandwidth()
{
    m_graph.m_nLineMode = 1;
    const double c = Centre();
    // The results are counted from 3 dB below the centre's value: with 10 dB at the centre the
    // reference is 7, and 28 dB at a detuned frequency is written as 21.000.
    const double reference = ValueAt(c) - 3.0;
    for (const auto& [cell, frequency] : {std::pair{6, c + kDetuning}, std::pair{5, c - kDetuning}}) {
        const double value = ValueAt(frequency);
        m_graph.SetMarker(value - 3.0, 0, 0);
        m_strCell[size_t(cell)] = plat::Format("%0.3f", value - reference);
    }
    double unused = 0, width = 0;
    m_graph.SetLine3dB(false, graph::CLine3dB::kBand);
    m_graph.GetParam(unused, unused, unused, width);
    // Without both 3 dB crossings the curve gives no width.
    if (width > 0.0)
        m_strCell[4] = plat::Format("%0.3f", width / 1000.0);
    m_graph.m_nLineMode = 0;
}

}  // namespace second_line
