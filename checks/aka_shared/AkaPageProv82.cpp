// aka::CPageProv82: the line filter's range, sweep and band.
#include "AkaPageProv82.h"

#include "BandEdgeSearch.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace aka {

namespace {

// Sweeps the generator across a span centred on the test frequency, works out the filter's
// attenuation at each step from two voltmeters and derives the band edges from the resulting
// curve. The test frequency in cell 0 selects one of five ranges, which supplies the resistance
// R1, the norm and the width of the sweep. ResetResults prepares the span, OnTick reads, records
// and steps on, and the stop evaluates the points held by the graph. Units differ: m_dFreq and the
// ranges are in Hz, while the frequency cells, m_dBand and the graph limits m_dF1 and m_dF2 are in
// kHz.
constexpr int kFirstPointCell = 8;
constexpr int kStoredPoints = 70;
constexpr double kEdgeLevel = 3.0;  // dB above the attenuation at the test frequency
constexpr const char* kUnmeasured = "не изм.";

// Cells never filled ("T…") read as 0 and are not drawn.
CStoredCurveRule PointRule() { return {kFirstPointCell, kStoredPoints, "-9999", "%0.3f", true, true, 1.0}; }

QString Text(const char* format, double value) { return QString::fromStdString(plat::Format(format, value)); }

}  // namespace

// The rows must stay in order of rising upper limit, because SelectRange takes the first whose
// limit reaches the frequency. A frequency in a gap goes to the next row: 60200 Hz gets the
// second.
const CLineFilterRange CPageProv82::kRanges[5] = {
    {36000, 60000, 75, 3000, 5000},     {60500, 120000, 75, 4000, 6000},    {120500, 300000, 75, 11500, 14500},
    {300500, 400000, 75, 17500, 22500}, {401000, 2500000, 75, 22000, 28000},
};

CPageProv82::CPageProv82(CLineFilterRule rule, CHostConnection* host)
    : CWorkingBandPage(IDD, kCells, {UM_HFMULT, UM_HFGEN, UM_SELV}, kCells, host), m_filter(rule),
      m_points(PointRule())
{
    setWindowTitle(QStringLiteral("Измерение ЛФ"));
    // The slower of the two meters sets the pace.
    m_rule.timer = CPageTimerRule::MeasureTime(kHfMult, 1.0, kSelV);
    m_rule.setupControls = {IDC_FIRST_CELL, IDC_R2};
    // A usable test frequency, the bottom of the first range, until the first activation puts the
    // header's in its place.
    m_strCell[0] = "36";
}

// With R1 and R2 equal the first term is 0, so u2 = 2 and u1 = 1 give 0 dB, and u2 = 20 gives 20
// dB. Holding u1 at dLeastHfReading or above keeps a reading near zero from blowing up the
// quotient. The logarithms need m_dR2 and u2 above zero.
double CPageProv82::Attenuation(double u1, double u2) const
{
    return 10.0 * std::log10(m_dR2 / Range().dR1) + 20.0 * std::log10(u2 / (2.0 * std::max(u1, m_filter.dLeastHfReading)));
}

CBandRange CPageProv82::BandRange() const
{
    return {Range().dLower, Range().dUpper, Range().dNormLow, Range().dNormHigh};
}

// Text that is no number reads as 0, which SelectRange then raises to the lowest working
// frequency.
double CPageProv82::TestFrequency() const { return std::atof(m_strCell[0].c_str()) * 1000.0; }

void CPageProv82::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    const auto label = [](const char* text, plat::DialogRect rect) {
        return plat::DialogItem{DialogControl::label, plat::IDC_STATIC, rect, text};
    };
    // A style passed in replaces the read-only default instead of adding to it, so the hidden
    // edits name both flags.
    const auto edit = [](int id, plat::DialogRect rect, plat::UINT style = plat::ES_READONLY) {
        return plat::DialogItem{DialogControl::edit, id, rect, "", nullptr, style};
    };
    plat::DialogTemplate tmpl{400, 270, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 262}},
        edit(IDC_FIRST_CELL, {0, 0, 10, 10}, hidden | readOnly),
        label("Полоса частот канала", {12, 16, 90, 8}),
        edit(IDC_FREQ_LOW, {104, 14, 36, 12}),
        label("-", {142, 16, 6, 8}),
        edit(IDC_FREQ_HIGH, {150, 14, 36, 12}),
        label("кГц", {188, 16, 16, 8}),
        {DialogControl::group, IDC_RESULTS, {10, 32, 236, 102}, "Рачетные значения и нормы, в кГц"},
        label("для диапазона", {16, 46, 80, 8}),
        edit(IDC_FIRST_CELL + 1, {100, 44, 70, 12}),
        label("Fн", {16, 62, 80, 8}),
        edit(IDC_FIRST_CELL + 2, {100, 60, 56, 12}),
        label("Fв", {16, 78, 80, 8}),
        edit(IDC_FIRST_CELL + 3, {100, 76, 56, 12}),
        label("f (полоса)", {16, 94, 80, 8}),
        edit(IDC_FIRST_CELL + 4, {100, 92, 56, 12}),
        label("Норма", {160, 94, 26, 8}),
        edit(IDC_FIRST_CELL + 5, {186, 92, 54, 12}),
        label("F0ср", {16, 110, 80, 8}),
        edit(IDC_FIRST_CELL + 6, {100, 108, 56, 12}),
        label("Рабочее затухание на частоте передачи", {12, 140, 150, 8}),
        edit(IDC_FIRST_CELL + kTestAttCell, {164, 138, 50, 12}),
        label("дБ", {216, 140, 14, 8}),
        {DialogControl::group, plat::IDC_STATIC, {252, 10, 140, 142}, ""},
        label("Выдаем ВЧ генератором", {258, 18, 132, 8}),
        edit(IDC_LEVEL, {258, 28, 44, 12}),
        label("В", {304, 30, 8, 8}),
        edit(IDC_FREQUENCY, {318, 28, 46, 12}),
        label("кГц", {366, 30, 18, 8}),
        label("Измерено ВЧ Мультиметром", {258, 44, 132, 8}),
        edit(IDC_HF_READING, {258, 54, 44, 12}),
        label("В", {304, 56, 8, 8}),
        edit(IDC_SELV, {318, 54, 46, 12}, hidden | readOnly),
        label("Затухание", {258, 72, 50, 8}),
        edit(IDC_ATTENUATION, {312, 70, 44, 12}),
        label("дБ", {358, 72, 16, 8}),
        label("R1", {258, 92, 12, 8}),
        edit(IDC_R1, {272, 90, 36, 12}),
        label("Ом", {310, 92, 14, 8}),
        label("R2", {258, 110, 12, 8}),
        edit(IDC_R2, {272, 108, 36, 12}),
        label("Ом", {310, 110, 14, 8}),
        {DialogControl::frame, IDC_GRAPH, {12, 158, 378, 84}},
        {DialogControl::button, IDC_START_STOP, {12, 246, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {68, 249, 12, 8}, "|"},
    }};
    for (int id : {1176, 1177, 1178})
        tmpl.items.push_back({DialogControl::button, id, {0, 0, 10, 10}, "", nullptr, hidden | plat::WS_DISABLED});
    plat::BuildDialogTemplate(*this, tmpl);
}

void CPageProv82::DoDataExchange(plat::CDataExchange* pDX)
{
    CWorkingBandPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_R2, m_dR2);
}

// A lower edge of 100 kHz is shown as the channel 100 to 104 with the test frequency at 102. The
// order matters, because SelectRange reads the controls back and compares the frequency with
// m_dFreq.
void CPageProv82::OnFirstActivation()
{
    m_dBand = HeaderReader().Hz(CHeaderField::bandLower) / 1000.0;
    m_strCell[0] = plat::Format("%0.0f", m_dBand + 2.0);
    SetDlgItemText(IDC_FREQ_LOW, Text("%0.0f", m_dBand));
    SetDlgItemText(IDC_FREQ_HIGH, Text("%0.0f", m_dBand + 4.0));
    // Puts the new cell 0 into its edit; otherwise SelectRange would read the old text back over
    // it.
    UpdateDataGuarded(plat::FALSE);
    PlaceGraph();
    // Makes SelectRange see no change of frequency, so the stored results are not reset when the
    // page is opened.
    m_dFreq = TestFrequency();
    SelectRange();
    ResetGraph();
    m_points.Redraw(m_strCell, m_graph);
    m_graph.ShowGraph();
}

void CPageProv82::SelectRange()
{
    const double old = m_dFreq;
    UpdateDataGuarded(plat::TRUE);
    m_dFreq = TestFrequency();
    // A change of more than 0.01 Hz makes the former results meaningless, so they are reset.
    // Callers that want them kept set m_dFreq to the test frequency beforehand.
    if (std::fabs(m_dFreq - old) > 0.01)
        FillNormTexts();
    if (m_dFreq > WorkingMax() || m_dFreq < WorkingMin()) {
        m_dFreq = std::clamp(m_dFreq, WorkingMin(), WorkingMax());
        m_strCell[0] = plat::Format("%0.3f", m_dFreq / 1000.0);
    }
    // Taken again from the cell, so that the field agrees with the text after rounding to three
    // decimals of a kHz.
    m_dFreq = TestFrequency();
    // Past the last range the range stays as it was.
    for (int i = 0; i < int(std::size(kRanges)); ++i) {
        if (kRanges[i].dUpper >= m_dFreq) {
            m_nRange = i;
            break;
        }
    }
    WriteRangeCells(m_strCell, BandRange());
    SetDlgItemText(IDC_R1, Text("%0.0f", Range().dR1));
    UpdateDataGuarded(plat::FALSE);
}

// Cell 0, the test frequency, stays. The general mark goes in first, since the range's texts and
// the curve's reset are then written over it.
void CPageProv82::FillNormTexts()
{
    for (int cell = 1; cell < kCells; ++cell)
        m_strCell[size_t(cell)] = kUnmeasured;
    WriteRangeCells(m_strCell, BandRange());
    m_points.ResetCells(m_strCell);
}

// The span reaches the norm's upper limit to either side: a test frequency of 102 kHz lies in the
// second range, 6000 Hz, and gives 96 to 108 kHz.
void CPageProv82::ResetGraph()
{
    const double halfSpan = Range().dNormHigh;
    m_dF1 = (TestFrequency() - halfSpan) / 1000.0;
    m_dF2 = (TestFrequency() + halfSpan) / 1000.0;
    ClearGraph();
}

bool CPageProv82::ValidateStart()
{
    // A band edge of 0 means there is no channel to measure. Refusing here, before FillNormTexts,
    // leaves the stored results untouched.
    if (m_dBand == 0.0) {
        plat::AfxMessageBox(m_filter.nBandRefusal, plat::MB_ICONERROR);
        return false;
    }
    UpdateDataGuarded(plat::TRUE);
    FillNormTexts();
    // The edits show the reset cells, which the range's choice reads back.
    UpdateDataGuarded(plat::FALSE);
    return true;
}

void CPageProv82::ResetResults()
{
    // A former sweep leaves m_dFreq at its last point; without this line SelectRange would take
    // the difference for a new test frequency.
    m_dFreq = TestFrequency();
    SelectRange();
    ResetGraph();
    m_graph.ShowGraph();
    m_points.Start();
    m_dLevel = kSweepLevel;
    // Sized so that point kSteps / 2 falls on the test frequency, which RecordPoint relies on. The
    // halving is a whole-number division, so kSteps should be even for the sweep to end
    // symmetrically.
    m_dStep = Range().dNormHigh / double(kSteps / 2);
    // Marks the attenuation at the test frequency as not yet measured; OnStopRun tests for it
    // before it writes the band.
    m_dTestAtt = -9999.0;
    m_dFirstFreq = TestFrequency() - Range().dNormHigh;
    m_nIndex = 0;
    m_dFreq = m_dFirstFreq;
    m_bSettle = false;
}

void CPageProv82::SwitchOnInstruments()
{
    const int hfTime = int(Records().MeasureTimeCode(kHfMult));
    SendMessageToFrame(UM_HFMULT, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 4);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SwitchOnGenerator();
    SwitchOnSelectiveVoltmeter(4);
    StartSweep();
    // The first tick after the start only reads.
    m_bSettle = true;
}

// On false the two fields may stem from different moments, since the HF value is stored before the
// selective voltmeter is asked. OnTick therefore uses the pair only on true.
bool CPageProv82::ReadMeters()
{
    if (!RequestReadingSettled(UM_HFMULT, MeteringWait(kHfMult, 500.0)))
        return false;
    m_dHfU = Records().HfVoltage();
    if (!RequestReadingSettled(UM_SELV, MeteringWait(kSelV, 400.0)))
        return false;
    m_dSelV = Records().SelVLevel();
    return true;
}

void CPageProv82::OnTick()
{
    if (!TickWait() || !ReadMeters())
        return;
    // The flag flips with every completed reading, so one is thrown away and the next is used:
    // after the start the first is dropped, the second recorded, the third dropped at the new
    // frequency, and so on. A range change or a missing value also costs a dropped reading before
    // the next attempt.
    if (std::exchange(m_bSettle, !m_bSettle)) {
        m_bBusy = 0;
        return;
    }
    // Two separate statements, because joining the calls with || would skip the second meter
    // whenever the first had changed its range.
    const bool hfMoved = AutoRange(UM_HFMULT, m_dHfU, CMD_READ_U, 0.0);
    const bool selVMoved = AutoRange(UM_SELV, m_dSelV, CMD_READ_U, 0.0);
    if (hfMoved || selVMoved) {
        if (WaitStillBusy(2.0))
            m_bBusy = 0;
        return;
    }
    if (m_dHfU < 0.0 || m_dSelV < 0.0) {
        // Still without a value at the last try: no point here, the sweep goes on.
        if (BadReading())
            NextPoint();
        else
            m_bBusy = 0;
        return;
    }
    GoodReading();
    RecordPoint();
    NextPoint();
}

void CPageProv82::RecordPoint()
{
    m_dAtt = Attenuation(m_dHfU, m_dSelV);
    SetDlgItemText(IDC_ATTENUATION, Text("%0.3f", m_dAtt));
    SetDlgItemText(IDC_HF_READING, Text("%0.3f", m_dHfU));
    SetDlgItemText(IDC_SELV, Text("%0.3f", m_dSelV));
    // Half a step of tolerance absorbs rounding and still lets only the middle point match. If
    // that point gets no reading, m_dTestAtt keeps its mark and no band is written.
    if (std::fabs(m_dFreq - TestFrequency()) < m_dStep / 2.0) {
        m_dTestAtt = m_dAtt;
        m_strCell[size_t(kTestAttCell)] = plat::Format("%0.3f", m_dAtt);
    }
    m_points.AddPoint(m_strCell, m_graph, m_dFreq, m_dAtt);
    m_graph.ShowGraph();
}

void CPageProv82::NextPoint()
{
    UpdateDataGuarded(plat::FALSE);
    m_dLevel = kSweepLevel;
    // Once the sweep is off, the generator must not be set to another frequency.
    if (!m_bSweep) {
        m_bBusy = 0;
        return;
    }
    // Calculated from the index rather than by adding to the previous frequency, so rounding
    // errors do not pile up. Indices 0 to kSteps are used, that is kSteps + 1 points at most.
    m_dFreq = m_dFirstFreq + double(++m_nIndex) * m_dStep;
    if (m_nIndex > kSteps || LeftWorkingRange(m_dFreq)) {
        OnStartStop();
        return;
    }
    ShowGenerator();
    SetStepFrequency();
    m_bBusy = 0;
}

void CPageProv82::OnStopRun()
{
    CWorkingBandPage::OnStopRun();
    SetDlgItemText(IDC_HF_READING, QString());
    // Cleared at every stop, since a run may end between a dropped reading and a used one.
    m_bSettle = false;
    // Without the attenuation at the test frequency the 3 dB line has nothing to stand on.
    if (m_dTestAtt > -9998.0)
        WriteBand();
}

void CPageProv82::WriteBand()
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < m_graph.GetCountPoints(); ++i) {
        double x = 0, y = 0;
        m_graph.GetAtPoint(i, x, y);
        points.emplace_back(x, y);
    }
    if (points.empty())
        return;
    const auto lowest = std::min_element(points.begin(), points.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    CBandEdgeRule rule;
    rule.dLimit = m_dTestAtt + kEdgeLevel;
    rule.direction = CBandEdgeRule::Direction::rising;
    const CBandEdges edges = FindBandEdges(points, lowest->first, rule);
    // An edge that is not above zero is not written, and its cell keeps the text it had; cell 3
    // takes the upper edge and cell 2 the lower, both in kHz.
    if (edges.dUpper > 0.0)
        m_strCell[3] = plat::Format("%0.3f", edges.dUpper / 1000.0);
    if (edges.dLower > 0.0)
        m_strCell[2] = plat::Format("%0.3f", edges.dLower / 1000.0);
    WriteBandCells(m_strCell, edges);
}

}  // namespace aka
