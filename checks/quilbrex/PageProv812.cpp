// CPageProv812: the older sweep, every second tick, and its results from the plotted points.
#include "PageProv812.h"

#include "BandEdgeSearch.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace quilbrex {

namespace {

// Steps a frequency across the band, turns each accepted voltmeter reading into an attenuation and
// plots it, then works out results from the plotted points when the run stops. ResetResults sets
// the start frequency and the tick phase, SwitchOnInstruments starts the sweep, OnTick adds a
// point and calls NextPoint, and OnStopRun reads the points back. WriteBandwidth and WriteDetuning
// work from the graph alone, so it is cleared at the start and must stay filled until OnStopRun is
// done.
constexpr double kSmallestReading = 0.001;  // V

std::vector<std::pair<double, double>> Points(graph::CGraphWnd& graph)
{
    std::vector<std::pair<double, double>> points(size_t(graph.GetCountPoints()));
    for (int i = 0; i < int(points.size()); ++i)
        graph.GetAtPoint(i, points[size_t(i)].first, points[size_t(i)].second);
    return points;
}

}  // namespace

CPageProv812::CPageProv812(CHostConnection* host)
    : CWorkingBandPage(IDD, kCells, {UM_HFGEN, UM_SELV}, 50, host)
{
}

// The floor keeps a zero or negative reading out of the conversion: -1 counts as 0.001 V. OnTick
// therefore tests m_dSelV itself beside the attenuation.
double CPageProv812::Attenuation(double level, double selV, double r1, double r2)
{
    return halvorsk::ConvertVTodB(std::max(selV, kSmallestReading), 5, r1, level, r2);
}

void CPageProv812::BuildTemplate()
{
    using plat::DialogControl;
    plat::DialogTemplate tmpl = WorkingBandTemplate({"Неравномерность АЧХ (норма +0.75 дБ)",
                                                     "Затухание линейной части ПРМ при остройке (норма >15 дБ)",
                                                     "+20 кГц", "-20 кГц"});
    const plat::DialogItem resistances[] = {
        {DialogControl::label, plat::IDC_STATIC, {12, 108, 12, 8}, "R1"},
        {DialogControl::edit, IDC_R1, {26, 106, 36, 12}},
        {DialogControl::label, plat::IDC_STATIC, {64, 108, 14, 8}, "Ом"},
        {DialogControl::label, plat::IDC_STATIC, {90, 108, 12, 8}, "R2"},
        {DialogControl::combo, IDC_R2, {104, 106, 40, 12}, "399\n75", nullptr, plat::CBS_DROPDOWN},
        {DialogControl::label, plat::IDC_STATIC, {146, 108, 14, 8}, "Ом"},
    };
    tmpl.items.insert(tmpl.items.end(), std::begin(resistances), std::end(resistances));
    plat::BuildDialogTemplate(*this, tmpl);
}

// R1 travels as text and becomes a number where it is used; R2 is exchanged as a number.
void CPageProv812::DoDataExchange(plat::CDataExchange* pDX)
{
    CWorkingBandPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_R1, m_strR1);
    plat::DDX_Text(pDX, IDC_R2, m_dR2);
}

plat::BOOL CPageProv812::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && plat::LOWORD(wParam) == IDC_FIRST_CELL) {
        OnKillFocusFrequency();
        return plat::TRUE;
    }
    return CWorkingBandPage::OnPageCommand(wParam, lParam);
}

void CPageProv812::OnFirstActivation()
{
    TakeBand();
    PlaceGraph();
    m_graph.SetMinMaxY(0, 1);
    m_graph.ShowGraph();
    OnKillFocusFrequency();
}

// Cell 0 holds kHz and m_dFreq Hz, so "100.5" becomes 100500. The cell is parsed again after
// ClampBand, so that m_dFreq agrees with the text as it stands then.
void CPageProv812::OnKillFocusFrequency()
{
    const double old = m_dFreq;
    UpdateDataGuarded(plat::TRUE);
    m_dFreq = std::atof(m_strCell[0].c_str()) * 1000.0;
    // The results belong to the frequency they were measured at.
    if (std::fabs(m_dFreq - old) > 0.01)
        ClearResults();
    ClampBand();
    m_dFreq = std::atof(m_strCell[0].c_str()) * 1000.0;
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv812::ClampBand()
{
    const double low = m_dHFreqMin / 1000.0, high = m_dHFreqMax / 1000.0;
    // Each edge is clamped by itself, in kHz: with a range ending at 1000, a band of 998 to 1002
    // becomes 998 to 1000. std::clamp needs low not above high.
    const double f1 = std::clamp(m_dF1, low, high), f2 = std::clamp(m_dF2, low, high);
    if (f1 == m_dF1 && f2 == m_dF2)
        return;
    m_dF1 = f1;
    m_dF2 = f2;
    ShowBand();
}

bool CPageProv812::ValidateStart()
{
    if (!CWorkingBandPage::ValidateStart())
        return false;
    // atof gives 0 for an empty or non-numeric R1, so such text is refused like a zero.
    if (std::atof(m_strR1.c_str()) > 0.0 && m_dR2 > 0.0)
        return true;
    plat::AfxMessageBox("Сопротивления R1 и R2 должны быть больше 0 Ом", plat::MB_ICONERROR);
    return false;
}

void CPageProv812::ResetResults()
{
    ClearGraph();
    m_graph.ShowGraph();
    m_dLevel = kLevel;
    m_dFreq = m_dF1 * 1000.0;
    m_dFirstAtt = -9999.0;
    // The first tick measures nothing.
    m_bSkip = true;
}

void CPageProv812::SwitchOnInstruments()
{
    SwitchOnGenerator();
    SwitchOnSelectiveVoltmeter(5);
    StartSweep();
}

void CPageProv812::OnTick()
{
    if (!TickWait())
        return;
    // The flag starts true: the first tick flips it to false and leaves, the second flips it back
    // and measures. A retry therefore also comes two ticks later.
    m_bSkip = !m_bSkip;
    if (!m_bSkip) {
        m_bBusy = 0;
        return;
    }
    if (!RequestReadingSettled(UM_SELV, MeteringWait(kSelV, 400.0)))
        return;
    m_dSelV = Records().SelVLevel();
    if (AutoRange(UM_SELV, m_dSelV, CMD_READ_U)) {
        m_bBusy = 0;
        return;
    }
    m_dAtt = Attenuation(m_dLevel, m_dSelV, std::atof(m_strR1.c_str()), m_dR2);
    // BadReading is asked only about a negative reading or attenuation. While it answers false the
    // same frequency is tried again; once it answers true the value is plotted as it stands.
    if ((m_dSelV < 0.0 || m_dAtt < 0.0) && !BadReading()) {
        m_bBusy = 0;
        return;
    }
    GoodReading();
    ShowPoint();
    // The point has to be added before NextPoint, while m_dFreq is still the frequency measured.
    m_graph.AddPointToColl(m_dFreq, m_dAtt, 1, 1, 0, 0);
    m_graph.ShowGraph();
    NextPoint(kStep);
}

void CPageProv812::OnStopRun()
{
    CWorkingBandPage::OnStopRun();
    m_bSkip = false;
    WriteUnevenness();
    if (m_graph.GetCountPoints() == 0)
        return;
    WriteBandwidth();
    WriteDetuning();
}

// The edges are in Hz and the cell in kHz: 97000 and 103000 give "6.000".
void CPageProv812::WriteBandwidth()
{
    CBandEdgeRule rule;
    rule.dLimit = kEdgeLevel;
    rule.direction = CBandEdgeRule::Direction::rising;
    rule.walk = CBandEdgeRule::Walk::outwards;
    // An edge not found leaves the width unmeasured.
    if (const CBandEdges edges = FindBandEdges(m_graph, Centre(), rule); edges.Found())
        m_strCell[4] = plat::Format("%0.3f", (edges.dUpper - edges.dLower) / 1000.0);
}

void CPageProv812::WriteDetuning()
{
    const auto points = Points(m_graph);
    const double c = Centre();
    std::optional<double> reference;
    for (const auto& [x, y] : points)
        if (std::fabs(x - c) <= kCentreWindow)
            reference = y;
    // Without the centre's point there is nothing to measure the detuning against.
    if (!reference)
        return;
    // The point taken is the first at or above the wanted frequency, which relies on the points
    // ascending. If the sweep ended below that frequency, the cell keeps its text.
    for (const auto& [cell, from] : {std::pair{5, c - kDetuning}, std::pair{6, c + kDetuning}}) {
        const auto point =
            std::find_if(points.begin(), points.end(), [from = from](const auto& p) { return p.first >= from; });
        if (point != points.end())
            m_strCell[size_t(cell)] = plat::Format("%0.3f", *reference - point->second);
    }
}

}  // namespace quilbrex
