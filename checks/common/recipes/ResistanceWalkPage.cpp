// The input resistance walk: a point a tick, R = U / I.
#include "ResistanceWalkPage.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ResistanceText.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

// Walks the input resistance over a list of frequencies, with a voltage and current pair for each
// point. The first Points() cells hold the frequencies in kHz, and ResultCell gives the cell of a
// point's resistance. StartWalk clears the results and sets m_dFreq, which SwitchOnInstruments
// then sends out; after that OnTick reads, moves ranges, records and lets m_walk advance, with
// Retune setting up the next frequency. m_bNorm carries the verdicts to PaintCells, which colours
// the cells during and after the run.
constexpr int kSelVRange = 4;
constexpr double kSettleSeconds = 1.5;

// The "---" written for a cleared point falls under the last test. A real resistance cannot, as it
// is never below 0.
bool Unmeasured(const std::string& text) { return text.empty() || text[0] == 'T' || text[0] == '-'; }

}  // namespace

// The level is copied out of walk before the move, and the members after it use m_walkRule
// instead, so the order of declaration has to match. m_bNorm starts at 1 for every point: a point
// that is not judged counts as within the norm.
CResistanceWalkPage::CResistanceWalkPage(plat::UINT templateId, int nCells, CCheckPageRule rule, int capacity,
                                         CResistanceWalkRule walk, CHostConnection* host)
    : CCheckPage(templateId, nCells, std::move(rule), capacity, host), m_dLevel(walk.dLevel),
      m_walkRule(std::move(walk)), m_bNorm(size_t(m_walkRule.nPoints), 1), m_walk(*this, {m_walkRule.nPoints, 0, m_walkRule.walked})
{
}

double CResistanceWalkPage::CellNumber(int cell) const { return ::CellNumber(m_strCell[size_t(cell)]); }

void CResistanceWalkPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CCheckPage::DoDataExchange(pDX);
    // An id of 0 means the dialog has no level field, and the rule's level then stays in force.
    if (m_walkRule.ids.nLevel != 0)
        plat::DDX_Text(pDX, m_walkRule.ids.nLevel, m_dLevel);
}

plat::BOOL CResistanceWalkPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Next, Back and Record (where the dialog has them) do nothing: the page walks by itself.
    const int id = int(plat::LOWORD(wParam));
    const CCheckPageIds& ids = m_rule.ids;
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id != 0
        && (id == ids.nNext || id == ids.nBack || id == ids.nRecord))
        return plat::TRUE;
    return CCheckPage::OnPageCommand(wParam, lParam);
}

std::vector<std::string> CResistanceWalkPage::Frequencies() const
{
    return {m_strCell.begin(), m_strCell.begin() + Points()};
}

plat::BOOL CResistanceWalkPage::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (!m_walkRule.bFrequencyEditClears || plat::HIWORD(wParam) != plat::EN_KILLFOCUS)
        return CCheckPage::OnCommand(wParam, lParam);
    // The frequencies are compared before and after the base handles the edit, so merely leaving a
    // field without a change keeps the measured resistances.
    const std::vector<std::string> before = Frequencies();
    CCheckPage::OnCommand(wParam, lParam);
    if (Frequencies() != before)
        ClearResistances();
    UpdateDataGuarded(plat::FALSE);
    return plat::TRUE;
}

void CResistanceWalkPage::ClearResistances()
{
    for (int k = 0; k < Points(); ++k)
        m_strCell[size_t(ResultCell(k))] = "---";
    m_graph.ClearColl();
    FitResistanceAxis();
    m_graph.ShowGraph();
}

void CResistanceWalkPage::FitResistanceAxis()
{
    if (!m_walkRule.bFitResistanceAxis)
        return;
    // The bounds start inverted so that the first cell replaces both: results of 85.1 and 123 give
    // an axis from 85.1 to 123.
    double min = 1e13, max = -1e13;
    for (int k = 0; k < Points(); ++k) {
        min = std::min(min, CellNumber(ResultCell(k)));
        max = std::max(max, CellNumber(ResultCell(k)));
    }
    m_graph.SetMinMaxY(min, max);
}

void CResistanceWalkPage::PlaceGraph()
{
    CreateGraphOverControl(&m_graph, m_walkRule.ids.nGraph);
    m_graph.SetTypeProw(4);
    m_graph.SetStateMarker(-1, -1, -1);
    m_graph.ClearColl();
    m_graph.ClearCollInscription(-1);
    AddFrequencyInscriptions(m_graph);
    AddImpedanceInscriptions(m_graph);
    m_graph.SetMinMaxY(0, 1);
}

void CResistanceWalkPage::ShowStoredPoint(int point, double x)
{
    const std::string& text = m_strCell[size_t(ResultCell(point))];
    if (Unmeasured(text))
        return;
    // The value comes back from the cell's text, so it has only the figures written there, and the
    // verdict is formed again from it.
    double r = CellNumber(ResultCell(point));
    JudgePoint(point, r);
    m_graph.AddPointToColl(x, r, 1, 1, 0, 0);
}

void CResistanceWalkPage::JudgePoint(int point, double ohms)
{
    const std::optional<CResistanceNorm>& norm = m_walkRule.norm;
    // Both limits belong to the norm. Without a norm, or for a point the rule does not judge, the
    // earlier flag stays as it was.
    if (norm && m_walkRule.judged && m_walkRule.judged(point))
        m_bNorm[size_t(point)] = ohms >= norm->dMin && ohms <= norm->dMax;
}

bool CResistanceWalkPage::StartWalk()
{
    // Nothing has been cleared yet at this point, so a start that is refused leaves the old
    // results in place.
    if (!m_walk.Start())
        return false;
    for (int k = 0; k < Points(); ++k) {
        m_strCell[size_t(ResultCell(k))] = "---";
        m_bNorm[size_t(k)] = 1;
    }
    // The cells hold kHz and the instruments take Hz: 100 becomes 100000.
    m_dFreq = CellNumber(m_walk.Row()) * 1000.0;
    return true;
}

void CResistanceWalkPage::SwitchOnInstruments()
{
    const int tizm = int(Records().MeasureTimeCode(kHfMeter));
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    if (m_walkRule.ids.nLevel != 0)
        ShowNumber(m_walkRule.ids.nLevel, m_walkRule.levelFormat, m_dLevel);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    ShowNumber(m_walkRule.ids.nGenFreq, "%0.0f", m_dFreq);
    SendMessageToFrame(UM_HFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 1);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    const auto request = Records().RequestSelV(kSelVRange, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter));
    // The rule chooses what the voltmeter's switch-on carries: the request with range, frequency
    // and measurement time, or a plain 0.
    if (m_walkRule.selvOn == CResistanceWalkRule::SelVOn::recordAddress)
        SendMessageToFrame(UM_SELV, CMD_ON, request);
    else
        SendMessageToFrame(UM_SELV, CMD_ON, 0);
    PaintCells();
    WaitStillBusy(kSettleSeconds);
}

void CResistanceWalkPage::OnTick()
{
    double volts = 0.0, amperes = 0.0;
    // ReadPoint has already released the tick if it needs to be read again; after a stop the flag
    // is left alone.
    if (!ReadPoint(volts, amperes))
        return;
    // The pair read on the old range is not recorded. The walk does not advance either, so the
    // next tick reads the same point again.
    if (m_point.MoveRange(volts, amperes)) {
        m_bBusy = 0;
        return;
    }
    RecordPoint(volts, amperes);
    // Retune is handed over as a callback; the switch only decides how the tick ends. At the end
    // of the walk m_bBusy is cleared before the stop, while a stop during the advance returns
    // without touching it.
    switch (m_walk.Advance([this](int point) { Retune(point); }, kSettleSeconds)) {
    case CRowWalk::Next::pastLast:
        m_bBusy = 0;
        OnStartStop();
        return;
    case CRowWalk::Next::stopped:
        return;
    case CRowWalk::Next::retuned:
        m_bBusy = 0;
        return;
    }
}

bool CResistanceWalkPage::ReadPoint(double& volts, double& amperes)
{
    if (!m_point.Read(volts, amperes))
        return false;
    // Only a negative value counts as a miss; zero volts or amperes are a reading.
    if (volts >= 0.0 && amperes >= 0.0) {
        GoodReading();
        return true;
    }
    // The misses short of the rule's are read again; the last goes on without a value.
    if (!BadReading()) {
        m_bBusy = 0;
        return false;
    }
    // A value may still be negative here. RecordPoint checks for that, and the walk moves on with
    // the point left at "---".
    return true;
}

void CResistanceWalkPage::RecordPoint(double volts, double amperes)
{
    ShowNumber(m_walkRule.ids.nCurrent, "%0.1f", amperes * 1000.0);
    ShowNumber(m_walkRule.ids.nVoltage, "%0.3f", volts);
    // A meter still without a value leaves the point unmeasured: no huge or zero resistance.
    if (volts < 0.0 || amperes < 0.0)
        return;
    // The current is in amperes here; the factor of 1000 above is only for the field on the page.
    double r = CResistancePoint::Resistance(volts, amperes);
    m_graph.AddPointToColl(m_dFreq, r, 1, 1, 0, 0);
    m_graph.ShowGraph();
    // 85.14 is written as 85.1; 1234.4 becomes 1234.400000 or 1234, as the rule asks.
    m_strCell[size_t(ResultCell(m_nPoint))] = ResistanceText(r, m_walkRule.largeResistance);
    // The unrounded value is judged: 123.4 lies outside a norm that ends at 123 although its cell
    // reads 123.
    JudgePoint(m_nPoint, r);
    UpdateDataGuarded(plat::FALSE);
    // A text wider than its edit shows its first digits, not its last decimals.
    if (auto* edit = qobject_cast<QLineEdit*>(CellEdit(ResultCell(m_nPoint))))
        edit->setCursorPosition(0);
}

void CResistanceWalkPage::Retune(int point)
{
    // The frequency is read from its cell only now, when the point's turn comes.
    m_dFreq = CellNumber(point) * 1000.0;
    PaintCells();
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    // The voltmeter has to follow the generator, as it measures selectively at the frequency it is
    // tuned to.
    SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    ShowNumber(m_walkRule.ids.nGenFreq, "%0.0f", m_dFreq);
}

void CResistanceWalkPage::OnStopRun()
{
    m_nPoint = 0;
    const CResistanceWalkIds& ids = m_walkRule.ids;
    for (int id : {ids.nCurrent, ids.nVoltage, ids.nGenFreq})
        SetDlgItemText(id, QString());
    // The verdicts in m_bNorm are not reset by a stop, so points outside the norm can stay red
    // until the next start.
    PaintCells();
}

void CResistanceWalkPage::SetCurrentPoint(int) { PaintCells(); }

void CResistanceWalkPage::PaintCells()
{
    const bool running = IsRunning();
    for (int k = 0; k < Points(); ++k) {
        QWidget* cell = CellEdit(ResultCell(k));
        if (!cell)
            continue;
        // The order of the tests sets the priority: during a run the current point is blue even if
        // it was judged bad, and a bad point is red rather than in the face colour.
        if (running && k == m_nPoint)
            m_colours.Paint(cell, CPointColours::blue, plat::RGB(255, 255, 255));
        else if (!m_bNorm[size_t(k)])
            m_colours.Paint(cell, CPointColours::red, plat::RGB(255, 255, 255));
        else if (running && m_walkRule.bFaceWhileRunning)
            m_colours.Paint(cell, CPointColours::face, plat::RGB(0, 0, 0));
        else
            cell->setPalette(QPalette());
    }
}

void CResistanceWalkPage::ShowNumber(int id, const char* format, double value)
{
    SetDlgItemText(id, QString::fromStdString(plat::Format(format, value)));
}
