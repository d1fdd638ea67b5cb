// CPageProv51: the sweep, its points on the graph and in the cells, the evaluation at the stop.
#include "PageProv51.h"

#include "GraphInscriptions.h"
#include "TeskEdit.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace yarvendel {

namespace {

// The points take three cells each from cell 0 on, the evaluation has cells 30 to 34, and the last
// two hold the generator's level and the verdict. The points must stay below cell 30.
constexpr int kPage51Cells = 37;
constexpr int kHfRange = 4, kPage51LfRange = 2, kPage51SelVRange = 4;
// The pause after each change of the generator's frequency, the first one included, before the
// meters are read.
constexpr double kRetuneWait = 1.5;  // s
// Counted for each point separately: nine misses repeat the reading, the tenth gives the point up.
constexpr int kMissLimit = 10;
// The voltage of 1 mW in 600 Ω, the square root of 0.6.
constexpr double kReference = 0.7745966692414834;  // V, 0 dBн
// Keeps the logarithm finite at 0 V: the lowest level that Level can return is about -117.8 dB.
constexpr double kFloor = 1e-6;  // V

CPageProvRule Page51Rule()
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kHfMeter, 0.5);
    rule.instruments = {UM_HFMULT, UM_LFMULT, UM_LFGEN};
    return rule;
}

QWidget* NewParameterEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

// A stored number: a cell that begins as one.
bool HoldsNumber(const std::string& cell) { return !cell.empty() && std::strchr("0123456789.+-", cell[0]); }

}  // namespace

CPageProv51::CPageProv51(CHostConnection* host) : CPageProv(IDD, kPage51Cells, Page51Rule(), 50, host)
{
    setWindowTitle(QStringLiteral("Проверка"));
    // The page makes its own pause after the start, the fixed kRetuneWait in AfterStartWait.
    m_rule.dStartWaitTimes = 0.0;
    // UM_SELV is absent from the rule's instruments because the run sends it no command; it is
    // named only for the closing.
    m_rule.closingInstruments = {UM_SELV};
}

// 0.7746 V gives 0, a tenth of it gives -20 and twice as much about +6.02.
double CPageProv51::Level(double volts) { return 20.0 * std::log10(std::max(volts, kFloor) / kReference); }

// The step divides the span by the number of gaps, one fewer than the points. The last point is
// set to the end itself, so rounding in the step cannot move it. A start above the end gives a
// falling sweep, and equal ends repeat one frequency.
std::array<double, CPageProv51::kPoints> CPageProv51::SweepFrequencies(double start, double end)
{
    std::array<double, kPoints> frequencies{};
    const double step = (end - start) / (kPoints - 1);
    for (int k = 0; k < kPoints - 1; ++k)
        frequencies[size_t(k)] = start + k * step;
    frequencies[kPoints - 1] = end;
    return frequencies;
}

void CPageProv51::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY, hidden = plat::WS_HIDDEN, disabled = plat::WS_DISABLED;
    // The list is a variable, not a constant, because the edits of the cells that are not shown
    // are appended below. The hidden group IDC_GRAPH only marks the place over which
    // OnFirstActivation creates the graph.
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 425, 279}},
        {DialogControl::group, IDC_STATIC, {12, 12, 150, 62}, "Выдаем НЧ генератором"},
        {DialogControl::label, IDC_STATIC, {20, 26, 36, 8}, "Fнач"},
        {DialogControl::custom, IDC_START, {60, 24, 50, 12}, "", nullptr, 0, NewParameterEdit},
        {DialogControl::label, IDC_STATIC, {114, 26, 20, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {20, 42, 36, 8}, " Fкон"},
        {DialogControl::custom, IDC_END, {60, 40, 50, 12}, "", nullptr, 0, NewParameterEdit},
        {DialogControl::label, IDC_STATIC, {114, 42, 20, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {20, 58, 36, 8}, "U ген."},
        {DialogControl::custom, IDC_LEVEL, {60, 56, 50, 12}, "", nullptr, 0, NewParameterEdit},
        {DialogControl::label, IDC_STATIC, {114, 58, 20, 8}, "В"},
        {DialogControl::group, IDC_STATIC, {168, 12, 120, 46}, "Вход \"Транзит\""},
        {DialogControl::edit, IDC_INPUT_LEVEL, {176, 24, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {240, 26, 20, 8}, "В"},
        {DialogControl::edit, IDC_INPUT_FREQUENCY, {176, 40, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {240, 42, 20, 8}, "Гц"},
        {DialogControl::group, IDC_STATIC, {294, 12, 126, 30}, "ВЧ мультиметр"},
        {DialogControl::edit, IDC_OUTPUT, {302, 24, 70, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {376, 26, 20, 8}, "В"},
        {DialogControl::group, IDC_STATIC, {12, 80, 408, 68}, "Расчётные значения"},
        {DialogControl::label, IDC_STATIC, {20, 94, 100, 8}, "Неравномерность АЧХ"},
        {DialogControl::edit, IDC_FIRST_CELL + 30, {124, 92, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {178, 94, 20, 8}, "дБн"},
        {DialogControl::label, IDC_STATIC, {20, 112, 100, 8}, "Минимальное значение"},
        {DialogControl::edit, IDC_FIRST_CELL + 31, {124, 110, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {178, 112, 60, 8}, "дБн, на частоте"},
        {DialogControl::edit, IDC_FIRST_CELL + 32, {240, 110, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {294, 112, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {20, 130, 100, 8}, "Максимальное значение"},
        {DialogControl::edit, IDC_FIRST_CELL + 33, {124, 128, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {178, 130, 60, 8}, "дБн, на частоте"},
        {DialogControl::edit, IDC_FIRST_CELL + 34, {240, 128, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {294, 130, 14, 8}, "Гц"},
        {DialogControl::group, IDC_GRAPH, {12, 154, 408, 102}, "", nullptr, hidden},
        {DialogControl::button, IDC_START_STOP, {12, 262, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {78, 266, 12, 8}, "|"},
        {DialogControl::button, 1176, {360, 262, 60, 16}, "Дальше", nullptr, hidden | disabled},
    };
    // The points, the generator's level and the verdict are kept for the protocol only.
    for (int cell = 0; cell < kPage51Cells; ++cell)
        if (cell < kUnevennessCell || cell >= kLevelCell)
            items.push_back({DialogControl::edit, IDC_FIRST_CELL + cell, {12, 290, 20, 12}, "", nullptr, readOnly | hidden});
    // The dialog is 287 units high and the appended edits lie at 290, so they are out of its area
    // as well as hidden.
    plat::BuildDialogTemplate(*this, {433, 287, std::move(items)});
}

// Besides the base class's fields, the three parameters travel here in both directions:
// ResetResults reads what was typed, and StorePoint's update writes the members back.
void CPageProv51::DoDataExchange(plat::CDataExchange* pDX)
{
    CPageProv::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_dLevel);
    plat::DDX_Text(pDX, IDC_START, m_dStart);
    plat::DDX_Text(pDX, IDC_END, m_dEnd);
}

void CPageProv51::OnFirstActivation()
{
    CreateHiddenGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(-1, -1, -1);
    // Points and inscriptions are cleared apart. Later runs call only ClearColl, so the
    // inscriptions added here stay for the life of the page.
    m_graph.ClearColl();
    m_graph.ClearCollInscription(-1);
    AddFrequencyInscriptions(m_graph);
    m_graph.AddInscriptionToColl(" дБн", 7, 2, 1000, 2);
    m_graph.SetV_dBn(1);
    m_graph.SetMinMaxY(0, 1);
    // A provisional range; PrepareRun replaces it with the ends of the sweep.
    m_graph.SetMinMaxX(0, 1);
    ReplotStoredPoints();
}

// Rows that hold "не опр." or a placeholder are left out.
void CPageProv51::ReplotStoredPoints()
{
    // Row j has its frequency in cell 3j, the volts in 3j + 1 and the level in 3j + 2, so row 2 is
    // read from cells 6 and 8. HoldsNumber looks at the first character only: "-3.10" passes, "не
    // опр." does not.
    for (int j = 0; j < kPoints; ++j) {
        const std::string& frequency = m_strCell[size_t(3 * j)];
        const std::string& level = m_strCell[size_t(3 * j + 2)];
        if (!HoldsNumber(frequency) || !HoldsNumber(level))
            continue;
        double x = std::atof(frequency.c_str()), y = std::atof(level.c_str());
        m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    }
    m_graph.show();
    m_graph.ShowGraph();
}

void CPageProv51::ResetResults()
{
    // The typed level and ends are taken over first, because PrepareRun builds the sweep from
    // these members.
    UpdateDataGuarded(plat::TRUE);
    m_nPoint = 0;
    m_nMisses = 0;
    // Points left from an earlier run would otherwise enter this run's extremes.
    m_measured.clear();
    for (int cell = 0; cell < kPage51Cells; ++cell)
        m_strCell[size_t(cell)] = "не опр.";
    m_graph.ClearColl();
    m_graph.ShowGraph();
}

// Must come before SwitchOnInstruments, whose TuneGenerator already takes the first frequency from
// the table filled here. The parameters are locked because the table is computed once per run;
// OnStopRun unlocks them.
void CPageProv51::PrepareRun()
{
    EnableParameters(false);
    m_strCell[kLevelCell] = plat::Format("%0.2f", m_dLevel);
    m_dFreq = m_dStart;
    m_frequencies = SweepFrequencies(m_dStart, m_dEnd);
    m_graph.SetMinMaxX(m_dStart, m_dEnd);
    m_graph.ShowGraph();
}

void CPageProv51::SwitchOnInstruments()
{
    const long hfTime = Records().MeasureTimeCode(kHfMeter);
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(hfTime));
    // The generator is set to the first point before the meters are switched on, so AfterStartWait
    // serves as this point's settling time.
    TuneGenerator();
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(hfTime));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, kHfRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kLfMeter)));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, kPage51LfRange);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_FREQ_U);
    // The voltmeter's request is kept ready; the page never switches it on.
    Records().RequestSelV(kPage51SelVRange, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter));
}

// The first point's counterpart of the wait in NextPoint. The result is not needed, since nothing
// follows here that a stop would have to prevent.
void CPageProv51::AfterStartWait() { WaitStillBusy(kRetuneWait); }

// m_nPoint must be below kPoints. m_dFreq keeps the point's frequency until the next call, and
// StorePoint files the reading under it.
void CPageProv51::TuneGenerator()
{
    m_dFreq = m_frequencies[size_t(m_nPoint)];
    // The level is sent in whole millivolts and the frequency in whole hundredths of a hertz, with
    // finer fractions cut off: 0.5 V goes out as 500 and 1033.337 Hz as 103333.
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, int(m_dLevel * 1000.0));
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, int(m_dFreq * 100.0));
    SetDlgItemText(IDC_INPUT_FREQUENCY, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
}

// The LF multimeter's reading shows in its own window only.
void CPageProv51::OnTick()
{
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(2.0 * MeterTimeMs(kLfMeter) / 1000.0))
        return;
    // The field shows the level set for the generator, not a reading.
    SetDlgItemText(IDC_INPUT_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(2.0 * MeterTimeMs(kHfMeter) / 1000.0))
        return;
    const double volts = Records().HfVoltage();
    // A negative voltage means no reading, while zero is a valid one. Misses one to nine end the
    // tick here, and the next tick measures the same point again. The tenth falls through: nothing
    // is stored, the row keeps "не опр." and the sweep moves on.
    if (volts < 0.0 && ++m_nMisses < kMissLimit) {
        m_bBusy = 0;
        return;
    }
    if (volts >= 0.0)
        StorePoint(volts);
    NextPoint();
}

void CPageProv51::StorePoint(double volts)
{
    SetDlgItemText(IDC_OUTPUT, QString::fromStdString(plat::Format("%0.3f", volts)));
    double x = m_dFreq, y = Level(volts);
    m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    m_graph.ShowGraph();
    // The evaluation works on these unrounded values, not on the two-decimal cells below.
    m_measured.emplace_back(m_dFreq, y);
    // Point 2 fills cells 6, 7 and 8, the layout that ReplotStoredPoints reads back. A reading of
    // 0.7746 V is stored as "0.77" with its level "0.00".
    m_strCell[size_t(3 * m_nPoint)] = plat::Format("%0.2f", m_dFreq);
    m_strCell[size_t(3 * m_nPoint + 1)] = plat::Format("%0.2f", volts);
    m_strCell[size_t(3 * m_nPoint + 2)] = plat::Format("%0.2f", y);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv51::NextPoint()
{
    m_nMisses = 0;
    // After the last point the run ends itself through OnStartStop, and the evaluation follows in
    // OnStopRun.
    if (++m_nPoint >= kPoints) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    TuneGenerator();
    // The busy mark is cleared only after the wait, so that the next tick reads the meter on the
    // new frequency. If the run was stopped meanwhile, the mark is left alone.
    if (WaitStillBusy(kRetuneWait))
        m_bBusy = 0;
}

void CPageProv51::OnStopRun()
{
    m_nPoint = 0;
    EnableParameters(true);
    for (int id : {IDC_INPUT_LEVEL, IDC_INPUT_FREQUENCY, IDC_OUTPUT})
        SetDlgItemText(id, QString());
    // A sweep cut short is judged by the points stored so far. With none stored, Evaluate returns
    // at once and the cells keep "не опр.".
    Evaluate();
}

// The first of equal extremes counts; the unevenness is judged as shown.
void CPageProv51::Evaluate()
{
    if (m_measured.empty())
        return;
    auto lowest = m_measured.front(), highest = m_measured.front();
    for (const auto& point : m_measured) {
        // The comparisons are strict, so a later equal value does not replace the earlier one.
        // Levels of -0.50, 0.20, -1.30 and 0.20 give a minimum of -1.30, a maximum at the second
        // point and an unevenness of 1.50.
        if (point.second < lowest.second)
            lowest = point;
        if (point.second > highest.second)
            highest = point;
    }
    const double unevenness = highest.second - lowest.second;
    m_strCell[kUnevennessCell] = plat::Format("%0.2f", unevenness);
    m_strCell[31] = plat::Format("%0.2f", lowest.second);
    m_strCell[32] = plat::Format("%0.2f", lowest.first);
    m_strCell[33] = plat::Format("%0.2f", highest.second);
    m_strCell[34] = plat::Format("%0.2f", highest.first);
    // Rounded to the two decimals of the cell, so the verdict cannot contradict the number beside
    // it: 1.504 is judged as 1.50.
    const double shown = std::round(unevenness * 100.0) / 100.0;
    m_strCell[kVerdictCell] = shown <= kUnevennessNorm ? "в допуске" : "не в допуске";
    // With the list emptied, another stop without new points leaves this evaluation in place.
    m_measured.clear();
}

void CPageProv51::EnableParameters(bool enable)
{
    for (int id : {IDC_LEVEL, IDC_START, IDC_END})
        EnableDlgItem(id, enable);
}

}  // namespace yarvendel
