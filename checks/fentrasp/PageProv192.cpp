// CPageProv192: the 19 points, their readings and the power graph.
#include "PageProv192.h"

#include "FentraspPageRule.h"
#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <cstdlib>

namespace fentrasp {

namespace {

// Steps a generator through 19 frequencies, reads voltage and current at each, and stores and
// plots their product. PrepareRun resets the walk and the graph, and SwitchOnInstruments tunes
// point 1. From then on a tick reads the point already tuned, records it through RecordPoint and
// lets the walk tune the next one with SendFrequency. Points count from 1 and cells from 0, so a
// point owns the three cells from 3 · (point - 1), in the order U, I, P.
constexpr int kLevelMv = 775;
constexpr int kPage192MeasuredVoltage = 1057, kPage192MeasuredCurrent = 1058;
constexpr int kPage192GeneratorLevel = 1059, kPage192GeneratorFrequency = 1060;
constexpr int kGraph = 1213;
constexpr const char* kNotMeasured = "не изм.";

CCheckPageRule Page192PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    // The same number as the spin label in PowerDialog; the two must change together.
    rule.ids.nSpin = 1170;
    rule.dStartWaitTimes = 10.0;  // two waits of five measurement times
    rule.nStartWaitMeter = kHfMeter;
    rule.instruments = {UM_LFGEN, UM_HFMULT};
    return rule;
}

// Points 3 to 16 are numbered 1 to 14 in front of their frequency: point 3 reads "1: 1380" and
// point 16 "14: 2940". Point 17 reads "к: 3120", the remaining four just the frequency.
std::string PointLabel(int point)
{
    if (point >= 3 && point <= 16)
        return plat::Format("%d: %0.0f", point - 2, CPageProv192::Frequency(point));
    if (point == 17)
        return plat::Format("к: %0.0f", CPageProv192::Frequency(point));
    return plat::Format("%0.0f", CPageProv192::Frequency(point));
}

plat::DialogTemplate PowerDialog()
{
    using plat::DialogControl;
    const CCheckPageIds ids = CCheckPageIds::Dastrel();
    // The dialog items are given c_str() pointers into these strings, so static storage keeps the
    // pointers valid after the function returns.
    static const std::array<std::string, CPageProv192::kPoints> labels = [] {
        std::array<std::string, CPageProv192::kPoints> made;
        for (int point = 1; point <= CPageProv192::kPoints; ++point)
            made[size_t(point - 1)] = PointLabel(point);
        return made;
    }();
    plat::DialogTemplate d{420, 262, {
        {DialogControl::group, ids.nFrame, {4, 4, 412, 254}, "Частотная характеристика выходной мощности"},
        {DialogControl::label, plat::IDC_STATIC, {10, 16, 44, 8}, "F, Гц"},
        {DialogControl::label, plat::IDC_STATIC, {56, 16, 40, 8}, "U, В", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {98, 16, 40, 8}, "I, А", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {140, 16, 40, 8}, "P, Вт", nullptr, plat::SS_CENTER},
        {DialogControl::label, kGraph, {190, 16, 220, 180}, ""},
        {DialogControl::group, plat::IDC_STATIC, {190, 200, 220, 32}, "Измерено ВЧ мультиметром / НЧ генератор"},
        {DialogControl::edit, kPage192MeasuredVoltage, {196, 214, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {242, 216, 8, 8}, "В"},
        {DialogControl::edit, kPage192MeasuredCurrent, {252, 214, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {298, 216, 8, 8}, "А"},
        {DialogControl::edit, kPage192GeneratorLevel, {308, 214, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {350, 216, 8, 8}, "В"},
        {DialogControl::edit, kPage192GeneratorFrequency, {360, 214, 34, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {396, 216, 12, 8}, "Гц"},
        {DialogControl::button, ids.nStartStop, {10, 238, 50, 14}, "Старт"},
        {DialogControl::label, 1170, {66, 241, 16, 8}, ""},
    }};
    for (int point = 1; point <= CPageProv192::kPoints; ++point) {
        // Rows are 11 units apart: point 19 starts at 224 and its edits end at 234, just above the
        // start button at 238.
        const int y = 26 + (point - 1) * 11;
        const int cell = 3 * (point - 1);
        d.items.push_back({DialogControl::label, plat::IDC_STATIC, {10, y + 2, 44, 8}, labels[size_t(point - 1)].c_str()});
        for (int k = 0; k < 3; ++k)
            d.items.push_back({DialogControl::edit, ids.Cell(cell + k), {56 + 42 * k, y, 40, 10}, "", nullptr, plat::ES_READONLY});
    }
    return d;
}

// The whole text has to be one number: "12.5" passes, while an empty cell, "не изм." or a number
// with text after it does not.
bool HoldsNumber(const std::string& text)
{
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end != text.c_str() && *end == '\0';
}

}  // namespace

CPageProv192::CPageProv192(CHostConnection* host, plat::UINT templateId)
    : CCheckPage(templateId, kCells, Page192PageRule(), 70, host), m_walk(*this, {kPoints, 1})
{
    setWindowTitle(QString::fromStdString(plat::LoadString(149)));
}

// The point must lie in 1 to 19, as the last branch indexes a table of three without a check.
// Points 1 and 2 give 500 and 1000 Hz, 3 to 16 climb by 120 from 1380 to 2940, and 17 to 19 come
// from the table.
double CPageProv192::Frequency(int point)
{
    if (point <= 2)
        return 500.0 * point;
    if (point <= 16)
        return 1380.0 + 120.0 * (point - 3);
    static constexpr double kOutside[] = {3120.0, 3500.0, 4000.0};
    return kOutside[point - 17];
}

void CPageProv192::BuildTemplate() { plat::BuildDialogTemplate(*this, PowerDialog()); }

void CPageProv192::OnFirstActivation()
{
    CreateHiddenGraphOverControl(&m_graph, kGraph);
    m_graph.SetStateMarker(0.7, -1, -1);
    m_graph.ClearCollInscription(2);
    AddFrequencyInscriptions(m_graph);
    short axis = 2;
    double limit = 0.001;
    // Each unit is paired with the power in watts that makes a thousand of it: 0.001 W for мкВт, 1
    // W for мВт, 1000 W for Вт and so on.
    for (const char* unit : {"мкВт", "мВт", "Вт", "кВт", "МВт", "ГВт"}) {
        m_graph.AddInscriptionToColl(unit, 7, 3, limit, axis);
        limit *= 1000.0;
    }
    m_graph.SetMinMaxY(0, 1);
    // A first cell beginning with T skips the redraw, so the graph keeps the 0 to 1 range set just
    // above.
    if (m_strCell[0].rfind('T', 0) != 0)
        ReplotStored();
    m_graph.show();
    m_graph.ShowGraph();
}

// Used by both the stored graph and a new run, so the two share the x axis from 500 to 4000 Hz.
void CPageProv192::ClearGraph()
{
    m_graph.ClearColl();
    m_graph.SetMinMaxY(0, 0);
    m_graph.SetMarker(-99999, 0, 0);
    m_graph.SetMinMaxX(Frequency(1), Frequency(kPoints));
}

// Points whose power cell holds no number are left out.
void CPageProv192::ReplotStored()
{
    ClearGraph();
    for (int point = 1; point <= kPoints; ++point) {
        // The third cell of the row: index 2 for point 1, 56 for point 19.
        const std::string& power = m_strCell[size_t(3 * point - 1)];
        if (!HoldsNumber(power))
            continue;
        double x = Frequency(point), y = std::atof(power.c_str());
        m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    }
}

void CPageProv192::PrepareRun()
{
    m_walk.Start();
    ClearGraph();
    m_graph.ShowGraph();
}

void CPageProv192::SwitchOnInstruments()
{
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(Records().MeasureTimeCode(kLfMeter)));
    // OnTick tunes after it has read, so the first point has to be set before the first tick.
    SendFrequency(1);
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, kLevelMv);
    SetDlgItemText(kPage192GeneratorLevel, QString::fromStdString(plat::Format("%0.3f", kLevelMv / 1000.0)));
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    // Both the voltage and the current part are ranged and switched on here, because a tick reads
    // the two together.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 5);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    Repaint();
}

void CPageProv192::SendFrequency(int point)
{
    // The command takes hundredths of a hertz: 500 Hz is sent as 50000.
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, int(Frequency(point) * 100.0));
    SetDlgItemText(kPage192GeneratorFrequency, QString::fromStdString(plat::Format("%0.0f", Frequency(point))));
}

void CPageProv192::OnStopRun()
{
    // Cleared before Repaint so that no row is marked as current; the table keeps its results.
    m_nPoint = 0;
    for (int id : {kPage192MeasuredVoltage, kPage192MeasuredCurrent, kPage192GeneratorLevel,
                   kPage192GeneratorFrequency})
        SetDlgItemText(id, QString());
    Repaint();
}

void CPageProv192::OnTick()
{
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    SendMessageToFrame(UM_HFMULT, CMD_READ_I, 0);
    // Dividing milliseconds by 200 gives five measurement times in seconds: 400 ms make a wait of
    // 2 s. A failed wait leaves the tick without recording.
    if (!WaitStillBusy(MeterTimeMs(kHfMeter) / 200.0))
        return;
    RecordPoint(m_nPoint, Records().HfVoltage(), Records().HfCurrent());
    // The walk counts rows from 0, hence row + 1. Clearing m_bBusy afterwards frees the page for
    // the next tick; a walk that was stopped leaves the flag alone.
    switch (m_walk.Advance([this](int row) { SendFrequency(row + 1); }, MeterTimeMs(kLfMeter) / 200.0)) {
    case CRowWalk::Next::pastLast:
        OnStartStop();
        m_bBusy = 0;
        return;
    case CRowWalk::Next::stopped:
        return;
    case CRowWalk::Next::retuned:
        Repaint();
        m_bBusy = 0;
        return;
    }
}

// A negative voltage or current is no reading: it and the power read "не изм." and nothing is
// plotted.
void CPageProv192::RecordPoint(int point, double volts, double amperes)
{
    const size_t cell = size_t(3 * (point - 1));
    const bool measured = volts >= 0.0 && amperes >= 0.0;
    m_strCell[cell] = volts >= 0.0 ? plat::Format("%0.1f", volts) : kNotMeasured;
    m_strCell[cell + 1] = amperes >= 0.0 ? plat::Format("%0.3f", amperes) : kNotMeasured;
    m_strCell[cell + 2] = measured ? plat::Format("%0.3f", volts * amperes) : kNotMeasured;
    SetDlgItemText(kPage192MeasuredVoltage, QString::fromStdString(m_strCell[cell]));
    SetDlgItemText(kPage192MeasuredCurrent, QString::fromStdString(m_strCell[cell + 1]));
    UpdateDataGuarded(plat::FALSE);
    if (!measured)
        return;
    // The live point uses the unrounded product, whereas ReplotStored has just the three decimals
    // kept in the cell.
    double x = Frequency(point), y = volts * amperes;
    m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    m_graph.ShowGraph();
}

void CPageProv192::Repaint()
{
    const int point = m_nPoint;
    std::vector<int> live = {kPage192MeasuredVoltage, kPage192MeasuredCurrent, kPage192GeneratorLevel,
                             kPage192GeneratorFrequency};
    if (point >= 1) {
        live.push_back(m_rule.ids.Cell(3 * point - 2));
        live.push_back(m_rule.ids.Cell(3 * point - 1));
    }
    m_painter.Paint(*this, m_rule.ids.nFirstCell, kCells, {}, point >= 1 ? 3 * (point - 1) : -1, live);
}

}  // namespace fentrasp
