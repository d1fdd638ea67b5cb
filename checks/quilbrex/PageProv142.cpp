// CPageProv142: the eleven points and the three meters' single range change.
#include "PageProv142.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <cstdlib>
#include <string>

namespace quilbrex {

namespace {

// Raises the HF generator through eleven rising levels at one fixed frequency and records what
// three meters read at each, as a table row and a point on each of two graphs. ValidateStart,
// ResetResults and SwitchOnInstruments prepare a run; OnTick then measures the row m_nPoint and
// moves on only when all three readings are accepted. TakeReading raises a meter's range at most
// once a run, which suits levels that only rise. Stored cells are plotted when the page is first
// opened. The levels are in volts.
constexpr double kLevels[CPageProv142::kPoints] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr double kTestOffset = 3060.0;  // Hz above F0
// A reading strictly above its meter's threshold sets off that meter's range change, so 0.12 V
// from the HF meter does and 0.10 V does not.
constexpr double kLfThreshold = 3.3, kHfThreshold = 0.11, kSelThreshold = 0.11;  // V
// The 33 cells are three columns of eleven: 0-10 the input in mV, 11-21 the selective voltmeter in
// mV, 22-32 the LF multimeter in volts.
constexpr int kFirstLf = 11, kFirstHf = 22;
constexpr int kHfGen = 2, kLfMult = 1, kSelV = 3;

CPageProvRule Rule()
{
    return {CPageTimerRule::MeasureTime(2, 0.5), 10, {UM_LFMULT, UM_HFGEN, UM_HFMULT, UM_SELV}};
}

QString Text(double value) { return QString::fromStdString(plat::Format("%0.3f", value)); }

}  // namespace

CPageProv142::CPageProv142(CHostConnection* host) : CPageProv(IDD, 33, Rule(), 44, host)
{
    setWindowTitle(QStringLiteral("Амплитудная характеристика"));
    // Cell 0 is left with the text it already has, because OnFirstActivation looks at its first
    // letter to tell whether to plot the cells.
    for (int i = 1; i < m_nCells; ++i)
        m_strCell[size_t(i)].clear();
}

void CPageProv142::BuildTemplate()
{
    using plat::DialogControl;
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 412, 282}},
        {DialogControl::label, plat::IDC_STATIC, {14, 16, 40, 8}, "Uвх, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {58, 16, 40, 8}, "Uлф, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {102, 16, 40, 8}, "Uвч, В", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {156, 16, 80, 8}, "ВЧ генератор"},
        {DialogControl::edit, IDC_GEN_LEVEL, {156, 26, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {202, 28, 14, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {222, 16, 90, 8}, "Селективный вольтметр"},
        {DialogControl::edit, IDC_SELV, {222, 26, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {268, 28, 14, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {156, 44, 60, 8}, "ВЧ мультиметр"},
        {DialogControl::edit, IDC_HF_MULT, {156, 54, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {202, 56, 14, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {222, 44, 60, 8}, "НЧ мультиметр"},
        {DialogControl::edit, IDC_LF_MULT, {222, 54, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {268, 56, 14, 8}, "В"},
        {DialogControl::frame, IDC_GRAPH_LF, {156, 74, 250, 94}},
        {DialogControl::frame, IDC_GRAPH_HF, {156, 172, 250, 94}},
        {DialogControl::button, IDC_START_STOP, {14, 268, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {70, 271, 12, 8}, "|"},
    };
    for (int p = 0; p < kPoints; ++p) {
        // Rows are 20 units apart, so p = 3 lies at y = 88 and owns cells 3, 14 and 25.
        const int y = 28 + 20 * p;
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + p, {14, y, 40, 12}});
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + kFirstLf + p, {58, y, 40, 12}});
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + kFirstHf + p, {102, y, 40, 12}});
    }
    plat::BuildDialogTemplate(*this, {420, 290, items});
}

void CPageProv142::SetupGraph(graph::CGraphWnd& graph, plat::UINT placeholder, const char* yName)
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

// Runs before stored points are plotted and again at each start, so that points of two
// measurements do not share one graph.
void CPageProv142::ResetGraph(graph::CGraphWnd& graph)
{
    graph.ClearColl();
    graph.SetMinMaxY(0, 0.5);
    graph.SetStateMarker(-99999.0, -1, -1);
    graph.SetMinMaxX(0, 1);
    graph.update();
}

void CPageProv142::OnFirstActivation()
{
    SetupGraph(m_graphLf, IDC_GRAPH_LF, "Uлф");
    SetupGraph(m_graphHf, IDC_GRAPH_HF, "Uвч");
    if (m_strCell[0].empty() || m_strCell[0].front() != 'T') {
        ResetGraph(m_graphLf);
        ResetGraph(m_graphHf);
        for (int p = 0; p < kPoints; ++p) {
            // Back to the volts OnTick plots: "50.000" mV becomes 0.05. The third column is
            // already in volts and is not divided. atof reads an empty cell as 0.
            double x = std::atof(m_strCell[size_t(p)].c_str()) / 1000.0;
            double lf = std::atof(m_strCell[size_t(kFirstLf + p)].c_str()) / 1000.0;
            double hf = std::atof(m_strCell[size_t(kFirstHf + p)].c_str());
            m_graphLf.AddPointToColl(x, lf, 1, 1, 0, 0);
            m_graphHf.AddPointToColl(x, hf, 1, 1, 0, 0);
        }
    }
}

bool CPageProv142::ValidateStart()
{
    // Also leaves the band frequency in m_dBandFreq, from which SwitchOnInstruments computes the
    // generator's frequency.
    return HeaderReader().Channel(CHeaderField::bandLower, m_dBandFreq);
}

void CPageProv142::ResetResults()
{
    m_nPoint = 0;
    m_dLevel = kLevels[0];
    // Cleared for each run, since SwitchOnInstruments puts the LF and HF meters back on range 2
    // and TakeReading must be free to raise them again.
    m_bRangeLf = m_bRangeHf = m_bRangeSel = false;
}

void CPageProv142::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfGen)));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
    // Needed before both the generator's frequency and the selective voltmeter's request: a band
    // frequency of 100000 Hz gives 103060 Hz for the two of them.
    m_dFreq = m_dBandFreq + kTestOffset;
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kLfMult)));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfGen)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_RESTART_FREQ, 0);
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(2, 0, m_dFreq, Records().MeasureTimeCode(kSelV)));
    ResetGraph(m_graphLf);
    ResetGraph(m_graphHf);
    Repaint();
    WaitStillBusy(3.0);
}

bool CPageProv142::TakeReading(plat::UINT meter, double threshold, bool& ranged, double& value)
{
    SendMessageToFrame(meter, CMD_READ_U, 0);
    value = meter == UM_LFMULT ? Records().LfVoltage() : meter == UM_HFMULT ? Records().HfVoltage() : Records().SelVLevel();
    // Ends the tick without a result; the next one reads at the same level on range 3. With the
    // flag set this branch is closed for the rest of the run.
    if (!ranged && value > threshold) {
        ranged = true;
        SendMessageToFrame(meter, CMD_SET_RANGE_U, 3);
        if (WaitStillBusy(2.0))
            m_bBusy = 0;
        return false;
    }
    // The first readings after a range change may have no value yet: asked for again.
    if (ranged && value <= 0.0 && !BadReading()) {
        // The row is repeated until BadReading() returns true; then the zero is accepted as the
        // reading.
        m_bBusy = 0;
        return false;
    }
    GoodReading();
    return true;
}

void CPageProv142::OnTick()
{
    const int p = m_nPoint;
    double a = 0.0, b = 0.0, d = 0.0;
    // A false return leaves m_nPoint alone, so the next tick starts again with the LF meter for
    // the same row.
    if (!TakeReading(UM_LFMULT, kLfThreshold, m_bRangeLf, a))
        return;
    SetDlgItemText(IDC_LF_MULT, Text(a));
    SetDlgItemText(IDC_FIRST_CELL + kFirstHf + p, Text(a));
    if (!TakeReading(UM_HFMULT, kHfThreshold, m_bRangeHf, b))
        return;
    SetDlgItemText(IDC_HF_MULT, Text(b * 1000.0));
    SetDlgItemText(IDC_FIRST_CELL + p, Text(b * 1000.0));
    // Both graphs take the measured input b as x, not the level set on the generator.
    m_graphHf.AddPointToColl(b, a, 1, 1, 0, 0);
    if (!TakeReading(UM_SELV, kSelThreshold, m_bRangeSel, d))
        return;
    SetDlgItemText(IDC_SELV, Text(d * 1000.0));
    SetDlgItemText(IDC_FIRST_CELL + kFirstLf + p, Text(d * 1000.0));
    m_graphLf.AddPointToColl(b, d, 1, 1, 0, 0);
    UpdateDataGuarded(plat::TRUE);
    // The last row ends the run here, before m_nPoint could become 11 and index past the end of
    // kLevels.
    if (p + 1 == kPoints) {
        OnStartStop();
        return;
    }
    m_nPoint = p + 1;
    m_dLevel = kLevels[m_nPoint];
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
    Repaint();
    if (WaitStillBusy(2.0))
        m_bBusy = 0;
}

void CPageProv142::OnStopRun()
{
    m_nPoint = 0;
    // Only the live readouts are emptied; the table keeps its results.
    for (int id : {IDC_GEN_LEVEL, IDC_SELV, IDC_HF_MULT, IDC_LF_MULT})
        SetDlgItemText(id, QString());
    Repaint();
}

void CPageProv142::ShowLevel()
{
    SetDlgItemText(IDC_GEN_LEVEL, Text(m_dLevel * 1000.0));
}

void CPageProv142::Repaint()
{
    for (int p = 0; p < kPoints; ++p)
        for (int column : {0, kFirstLf, kFirstHf})
            if (QWidget* edit = GetDlgItem(IDC_FIRST_CELL + column + p)) {
                // Only the row being measured is blue: point 4 colours cells 4, 15 and 26.
                const bool now = IsRunning() && p == m_nPoint;
                m_colours.Paint(edit, now ? CPointColours::blue : CPointColours::face,
                                now ? plat::RGB(255, 255, 255) : plat::RGB(0, 0, 0));
            }
}

}  // namespace quilbrex
