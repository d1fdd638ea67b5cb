// CPageProv51: the input resistance across the working band.
#include "PageProv51.h"

#include "PageProv.h"
#include "TeskEdit.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

namespace quilbrex {

namespace {

// Sets up the measurement of input resistance at 13 frequencies around the working band; the base
// class walks the points, and this code gives it the rule, the dialog and the frequencies. The
// first 13 cells hold frequencies in kHz and the next 13 the resistances. OnFirstActivation reads
// the band, fills in the frequencies if none are stored and plots the stored resistances.
// ResetResults takes the typed values for the walk and locks their edits, and OnStopRun unlocks
// them.
constexpr int kPoints = 13;
constexpr int kBelowEdge = 4;  // kHz below the band's edge where the points begin
// The points start 4 kHz below the edge, so index 4 falls on the edge itself; this must follow any
// change of kBelowEdge.
constexpr int kFirstInBand = 4;
constexpr int kInBand = 5;

QWidget* NewTeskEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

CResistanceWalkRule WalkRule()
{
    CResistanceWalkRule rule;
    rule.nPoints = kPoints;
    rule.ids = {CPageProv51::IDC_CURRENT, CPageProv51::IDC_VOLTAGE, CPageProv51::IDC_GEN_FREQ, CPageProv51::IDC_GRAPH,
                CPageProv51::IDC_LEVEL};
    rule.dLevel = 2.0;
    rule.norm = CResistanceNorm{45.0, 125.0};
    // Only indices 4 to 8 are held to the norm: with the edge at 100 kHz, the points at 100 to 104
    // kHz out of 96 to 108.
    rule.judged = [](int point) { return point >= kFirstInBand && point < kFirstInBand + kInBand; };
    rule.selvOn = CResistanceWalkRule::SelVOn::recordAddress;
    return rule;
}

}  // namespace

CPageProv51::CPageProv51(CHostConnection* host)
    : CResistanceWalkPage(IDD, 2 * kPoints, SecondLinePageRule({CPageTimerRule::MeasureTime(2, 0.5), 10,
                                                                {UM_HFMULT, UM_HFGEN, UM_SELV}}),
                          2 * kPoints, WalkRule(), host)
{
    setWindowTitle(QStringLiteral("Измерение входного сопротивления приемника"));
}

void CPageProv51::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 472, 282}},
        {DialogControl::frame, IDC_GRAPH, {60, 12, 404, 150}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::label, plat::IDC_STATIC, {12, 172, 44, 8}, "F, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {12, 190, 44, 8}, "Rвх, Ом"},
        {DialogControl::label, plat::IDC_STATIC, {12, 210, 300, 8},
         "Норма входного сопротивления на рабочей полосе частот: от 45 до 125"},
        {DialogControl::group, plat::IDC_STATIC, {12, 224, 136, 30}, "ВЧ генератор"},
        {DialogControl::label, plat::IDC_STATIC, {18, 238, 8, 8}, "U"},
        {DialogControl::custom, IDC_LEVEL, {28, 236, 30, 12}, "", nullptr, 0, NewTeskEdit},
        {DialogControl::label, plat::IDC_STATIC, {60, 238, 8, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {72, 238, 8, 8}, "F"},
        {DialogControl::edit, IDC_GEN_FREQ, {82, 236, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {126, 238, 12, 8}, "Гц"},
        {DialogControl::group, plat::IDC_STATIC, {154, 224, 80, 30}, "ВЧ амперметр"},
        {DialogControl::label, plat::IDC_STATIC, {160, 238, 8, 8}, "I"},
        {DialogControl::edit, IDC_CURRENT, {170, 236, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {214, 238, 14, 8}, "мА"},
        {DialogControl::group, plat::IDC_STATIC, {240, 224, 110, 30}, "Селективный вольтметр"},
        {DialogControl::label, plat::IDC_STATIC, {246, 238, 8, 8}, "U"},
        {DialogControl::edit, IDC_VOLTAGE, {256, 236, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {300, 238, 8, 8}, "В"},
        {DialogControl::button, IDC_START_STOP, {12, 264, 50, 14}, "Старт"},
        {DialogControl::button, IDC_NEXT, {68, 264, 50, 14}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
        {DialogControl::label, IDC_SPIN, {68, 267, 12, 8}, "|"},
    };
    for (int k = 0; k < kPoints; ++k) {
        // Each point is one column: its frequency is typed above and its resistance is read-only
        // below, in cells k and 13 + k.
        const int x = 60 + 31 * k;
        items.push_back({DialogControl::custom, IDC_FIRST_CELL + k, {x, 170, 30, 12}, "", nullptr, 0, NewTeskEdit});
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + kPoints + k, {x, 188, 30, 12}, "", nullptr, readOnly});
    }
    plat::BuildDialogTemplate(*this, {480, 290, items});
}

void CPageProv51::TakeBand()
{
    // A header never filled in: the points around 100 kHz, and the run is not refused.
    m_dBandLow = HeaderReader().ChannelOrUnfilled(HeaderReader().Hz(CHeaderField::bandLower));
}

void CPageProv51::OnFirstActivation()
{
    PlaceGraph();
    m_graph.ShowGraph();
    TakeBand();
    const double firstKHz = m_dBandLow / 1000.0 - kBelowEdge;
    // A leading 'T' in cell 0 marks frequencies not filled in yet; they are set to 96, 97 and so
    // on to 108 for an edge at 100 kHz. Otherwise the stored ones are kept.
    if (!m_strCell[0].empty() && m_strCell[0][0] == 'T') {
        for (int k = 0; k < kPoints; ++k)
            m_strCell[size_t(k)] = plat::Format("%0.0f", firstKHz + k);
        UpdateDataGuarded(plat::FALSE);
    }
    // In hertz, and just the span of the 13 nominal points, so the first and the last lie on the
    // ends of the axis.
    m_graph.SetMinMaxX(m_dBandLow - 4000.0, m_dBandLow + 8000.0);
    // The stored resistances at the nominal kilohertz spacing, whatever the frequency cells hold.
    for (int k = 0; k < kPoints; ++k)
        ShowStoredPoint(k, firstKHz * 1000.0 + 1000.0 * k);
    m_graph.ShowGraph();
    PaintCells();
}

void CPageProv51::ResetResults()
{
    // The frequencies and the level as typed.
    UpdateDataGuarded(plat::TRUE);
    // Comes after the update, so that the cells are current when the walk starts.
    StartWalk();
    // Locked for the run, so that the edits cannot drift away from the values the walk was started
    // with.
    EnableSetup(false);
}

void CPageProv51::OnStopRun()
{
    CResistanceWalkPage::OnStopRun();
    EnableSetup(true);
}

void CPageProv51::EnableSetup(bool enable)
{
    // The resistance edits are left out, as they are read-only in any case.
    for (int k = 0; k < Points(); ++k)
        EnableDlgItem(IDC_FIRST_CELL + k, enable);
    EnableDlgItem(IDC_LEVEL, enable);
}

}  // namespace quilbrex
