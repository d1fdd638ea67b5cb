// The input resistance page: a point a tick, R = U / I.
#include "InputResistancePage.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ResistanceText.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <cstdlib>

namespace {

// Measures resistance at a row of typed frequencies, with the generator, the HF multimeter as
// ammeter and the selective voltmeter tuned together. ResetResults takes over the typed values,
// SwitchOnInstruments sets up the first point, and each OnTick then reads, changes range or
// records and moves on. m_walk decides whether another point follows and calls Retune for it. The
// cells hold frequencies in kHz first and results in ohms after them, and PaintCells colours them
// from m_nPoint and the norm flags.
constexpr int kHfMeter = 2;    // the HF multimeter's measurement time
constexpr int kSelVMeter = 3;  // the selective voltmeter's
constexpr int kSelVRange = 4;
constexpr double kSettleSeconds = 1.5;

CPageProvRule Rule()
{
    return {CPageTimerRule::MeasureTime(kHfMeter, 0.5), 10, {UM_HFMULT, UM_HFGEN, UM_SELV}};
}

}  // namespace

CInputResistancePage::CInputResistancePage(plat::UINT templateId, CInputResistanceRule rule, CHostConnection* host)
    : CPageProv(templateId, 2 * rule.nPoints, Rule(), 2 * rule.nPoints, host),
      m_bNorm(size_t(2 * rule.nPoints), 1), m_dLevel(rule.dLevel), m_resistance(rule), m_walk(*this, {rule.nPoints, 0})
{
}

void CInputResistancePage::CheckNorm(int cell, double ohms)
{
    // Frequency cells, cells past the last result and points that are not judged keep their flag.
    if (cell < ResultCell(0) || cell >= ResultCell(Points()) || !IsJudged(cell - ResultCell(0)))
        return;
    // Both limits belong to the norm, so a value equal to either one passes.
    m_bNorm[size_t(cell)] = ohms >= m_resistance.dNormMin && ohms <= m_resistance.dNormMax;
}

// atof gives 0 for a text that does not begin with a number.
double CInputResistancePage::CellNumber(int cell) const { return std::atof(m_strCell[size_t(cell)].c_str()); }

void CInputResistancePage::DoDataExchange(plat::CDataExchange* pDX)
{
    CPageProv::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_dLevel);
}

plat::BOOL CInputResistancePage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // "Дальше" (and the ids of the buttons this dialog lacks) do nothing: the page walks by itself.
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id >= IDC_NEXT && id <= IDC_NEXT + 2)
        return plat::TRUE;
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CInputResistancePage::PlaceGraph()
{
    CreateHiddenGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetTypeProw(4);
    m_graph.SetStateMarker(-1, -1, -1);
    m_graph.ClearColl();
    m_graph.ClearCollInscription(-1);
    AddFrequencyInscriptions(m_graph);
    AddImpedanceInscriptions(m_graph);
    m_graph.SetMinMaxY(0, 1);
    m_graph.show();
    m_graph.ShowGraph();
}

void CInputResistancePage::ShowStoredPoint(int point, double x)
{
    // A text beginning with 'T' is not a measured value, so it is neither judged nor plotted.
    const std::string& text = m_strCell[size_t(ResultCell(point))];
    if (!text.empty() && text[0] == 'T')
        return;
    double r = CellNumber(ResultCell(point));
    CheckNorm(ResultCell(point), r);
    m_graph.AddPointToColl(x, r, 1, 1, 0, 0);
}

void CInputResistancePage::ResetResults()
{
    // The frequencies and the level as typed.
    UpdateDataGuarded(plat::TRUE);
    m_walk.Start();
    for (int k = 0; k < Points(); ++k) {
        // This has to follow the exchange above, which would otherwise overwrite the dashes with
        // the old results from the dialog.
        m_strCell[size_t(ResultCell(k))] = "---";
        m_bNorm[size_t(ResultCell(k))] = 1;
    }
    EnableSetup(false);
    // Typed in kHz and used in Hz: "80" becomes 80000.0. SwitchOnInstruments sends this value, so
    // it must be set by then.
    m_dFreq = CellNumber(0) * 1000.0;
}

void CInputResistancePage::SwitchOnInstruments()
{
    const int tizm = int(Records().MeasureTimeCode(kHfMeter));
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowNumber(IDC_LEVEL, "%0.0f", m_dLevel);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    ShowNumber(IDC_GEN_FREQ, "%0.0f", m_dFreq);
    SendMessageToFrame(UM_HFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 1);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    // The voltmeter is tuned to the same m_dFreq as the generator; Retune later moves both
    // together.
    SendMessageToFrame(UM_SELV, CMD_ON,
                       Records().RequestSelV(kSelVRange, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter)));
    PaintCells();
    WaitStillBusy(kSettleSeconds);
}

void CInputResistancePage::OnTick()
{
    double volts = 0.0, amperes = 0.0;
    if (!ReadPoint(volts, amperes))
        return;
    // After a range change the values just read are dropped, and the next tick reads the same
    // point again.
    if (m_point.MoveRange(volts, amperes)) {
        m_bBusy = 0;
        return;
    }
    // Recording comes before Advance because RecordPoint finds its cell through m_nPoint, which
    // must still be the point just read.
    RecordPoint(volts, amperes);
    switch (m_walk.Advance([this](int point) { Retune(point); }, kSettleSeconds)) {
    case CRowWalk::Next::pastLast:
        m_bBusy = 0;
        OnStartStop();
        return;
    // The run has ended during the settling wait, so nothing more is done for this tick.
    case CRowWalk::Next::stopped:
        return;
    case CRowWalk::Next::retuned:
        m_bBusy = 0;
        return;
    }
}

bool CInputResistancePage::ReadPoint(double& volts, double& amperes)
{
    if (!m_point.Read(volts, amperes))
        return false;
    // A negative value in either quantity stands for a missing reading; zero counts as a reading.
    if (volts >= 0.0 && amperes >= 0.0) {
        GoodReading();
        return true;
    }
    // Nine ticks without a value are read again; the tenth goes on with what it read.
    if (!BadReading()) {
        m_bBusy = 0;
        return false;
    }
    GoodReading();
    return true;
}

void CInputResistancePage::RecordPoint(double volts, double amperes)
{
    // Shown in milliamperes: 0.0123 A appears as 12.3.
    ShowNumber(IDC_CURRENT, "%0.1f", amperes * 1000.0);
    ShowNumber(IDC_VOLTAGE, "%0.3f", volts);
    double r = CResistancePoint::Resistance(volts, amperes);
    m_graph.AddPointToColl(m_dFreq, r, 1, 1, 0, 0);
    m_graph.ShowGraph();
    const int cell = ResultCell(m_nPoint);
    m_strCell[size_t(cell)] = ResistanceText(r);
    CheckNorm(cell, r);
    UpdateDataGuarded(plat::FALSE);
    // A text wider than its edit shows its first digits, not its last decimals.
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_FIRST_CELL + cell)))
        edit->setCursorPosition(0);
}

void CInputResistancePage::Retune(int point)
{
    m_dFreq = CellNumber(point) * 1000.0;
    // Moves the blue mark to the new point before the settling wait that follows in the walk.
    PaintCells();
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    ShowNumber(IDC_GEN_FREQ, "%0.0f", m_dFreq);
}

void CInputResistancePage::OnStopRun()
{
    // Points count from 0 on this page, so this returns to the first one.
    m_nPoint = 0;
    for (int id : {IDC_CURRENT, IDC_VOLTAGE, IDC_GEN_FREQ})
        SetDlgItemText(id, QString());
    EnableSetup(true);
    PaintCells();
}

void CInputResistancePage::EnableSetup(bool enable)
{
    // Only the frequencies and the level are locked during a run, since ResetResults has already
    // read them.
    for (int k = 0; k < Points(); ++k)
        EnableDlgItem(IDC_FIRST_CELL + k, enable);
    EnableDlgItem(IDC_LEVEL, enable);
}

void CInputResistancePage::PaintCells()
{
    for (int i = 0; i < m_nCells; ++i) {
        QWidget* cell = GetDlgItem(IDC_FIRST_CELL + i);
        if (!cell)
            continue;
        // The point being measured is blue even if its flag is 0; red shows once the run has moved
        // on.
        if (IsRunning() && i == ResultCell(m_nPoint))
            m_colours.Paint(cell, CPointColours::blue, plat::RGB(255, 255, 255));
        else if (!m_bNorm[size_t(i)])
            m_colours.Paint(cell, CPointColours::red, plat::RGB(255, 255, 255));
        else
            cell->setPalette(QPalette());
    }
}

void CInputResistancePage::ShowNumber(int id, const char* format, double value)
{
    SetDlgItemText(id, QString::fromStdString(plat::Format(format, value)));
}
