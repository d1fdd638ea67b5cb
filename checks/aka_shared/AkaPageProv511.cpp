// CPageProv511: the pass band, the norm of the points inside it and the page's dialog.
#include "AkaPageProv511.h"

#include "PageProv.h"
#include "TeskEdit.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <algorithm>

namespace aka {

namespace {

// Gives the shared resistance walk what is particular to this check: thirteen points, a fixed norm
// and the band that decides which points the norm applies to. The first activation reads the band
// from the header, fills fresh cells with frequencies around its centre and draws the stored
// curve. A run takes over the typed values, then locks their edits until the stop. The norm's test
// calls back into the page, so the band has to be known before points are judged.
constexpr int kBelowCentre = 6;  // kHz below the centre where the points begin
constexpr const char* kNormNote = "Номинальное значение входного сопротивления должно составлять (75±15) Ом в полосе "
                                  "пропускания 4% от частоты настройки (но не менее 5,5  кГц)";

QWidget* NewTeskEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

}  // namespace

// The base is constructed before this page's own fields, so WalkRule may only keep the pointer it
// gets here and must not read the band through it. Of the 26 cells the first 13 are frequencies
// and the other 13 resistances.
CPageProv511::CPageProv511(CInputResistanceRule rule, CHostConnection* host)
    : CResistanceWalkPage(IDD, 2 * kPoints,
                          SecondLinePageRule({CPageTimerRule::MeasureTime(2, 0.5), 10, {UM_HFMULT, UM_HFGEN, UM_SELV}}),
                          2 * kPoints, WalkRule(this, rule.large), host)
{
    setWindowTitle(QStringLiteral("Измерение входного сопротивления"));
}

// The rule's judged points read the page's band: it is known from the first activation on.
CResistanceWalkRule CPageProv511::WalkRule(CPageProv511* page, LargeResistance large)
{
    CResistanceWalkRule rule;
    rule.largeResistance = large;
    rule.nPoints = kPoints;
    rule.ids = {IDC_CURRENT, IDC_VOLTAGE, IDC_GEN_FREQ, IDC_GRAPH, IDC_LEVEL};
    rule.dLevel = 6.0;
    rule.levelFormat = "%g";
    rule.bFrequencyEditClears = true;
    rule.norm = CResistanceNorm{60.0, 90.0};
    // The cell is in kHz and the band in Hz, hence the factor. With a pass band of 99250 .. 104750
    // Hz the points 100 to 104 kHz are judged, 99 and 105 are not.
    rule.judged = [page](int point) {
        const double hz = page->CellNumber(point) * 1000.0;
        return hz > page->m_dPassLow && hz < page->m_dPassHigh;
    };
    return rule;
}

void CPageProv511::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 425, 279}},
        {DialogControl::frame, IDC_GRAPH, {63, 11, 252, 141}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::label, plat::IDC_STATIC, {12, 164, 44, 8}, "F, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {12, 182, 44, 8}, "Rвх, Ом"},
        {DialogControl::label, plat::IDC_STATIC, {12, 200, 410, 16}, kNormNote},
        {DialogControl::group, plat::IDC_STATIC, {12, 222, 150, 30}, "ВЧ генератор"},
        {DialogControl::label, plat::IDC_STATIC, {18, 236, 8, 8}, "U"},
        {DialogControl::custom, IDC_LEVEL, {28, 234, 30, 12}, "", nullptr, 0, NewTeskEdit},
        {DialogControl::label, plat::IDC_STATIC, {60, 236, 10, 8}, "B,"},
        {DialogControl::label, plat::IDC_STATIC, {76, 236, 8, 8}, "F"},
        {DialogControl::edit, IDC_GEN_FREQ, {86, 234, 46, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {136, 236, 12, 8}, "Гц"},
        {DialogControl::group, plat::IDC_STATIC, {168, 222, 84, 30}, "ВЧ амперметр"},
        {DialogControl::label, plat::IDC_STATIC, {174, 236, 8, 8}, "I"},
        {DialogControl::edit, IDC_CURRENT, {184, 234, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {232, 236, 14, 8}, "mА"},
        {DialogControl::group, plat::IDC_STATIC, {258, 222, 112, 30}, "Селективный вольтметр"},
        {DialogControl::label, plat::IDC_STATIC, {264, 236, 8, 8}, "U"},
        {DialogControl::edit, IDC_VOLTAGE, {274, 234, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {322, 236, 8, 8}, "В"},
        {DialogControl::button, IDC_START_STOP, {12, 262, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {68, 265, 12, 8}, "|"},
        {DialogControl::button, IDC_NEXT, {68, 262, 50, 14}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
    };
    // A column per point, the frequency above its resistance, whose id lies kPoints further on.
    // The last column starts at 396 and ends at 423, just inside the frame's 429; more points need
    // a wider dialog.
    for (int k = 0; k < kPoints; ++k) {
        const int x = 60 + 28 * k;
        items.push_back({DialogControl::custom, IDC_FIRST_CELL + k, {x, 162, 27, 12}, "", nullptr, 0, NewTeskEdit});
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + kPoints + k, {x, 180, 27, 12}, "", nullptr, readOnly});
    }
    plat::BuildDialogTemplate(*this, {433, 287, items});
}

void CPageProv511::DoDataExchange(plat::CDataExchange* pDX)
{
    CResistanceWalkPage::DoDataExchange(pDX);
    // Tested for the saving direction alone, so filling the controls from the cells does not bring
    // up the message.
    if (pDX->m_bSaveAndValidate && pDX->m_bFailed)
        plat::AfxMessageBox("Введите число.", plat::MB_ICONEXCLAMATION);
}

// A band of 100 to 104 kHz is 4 kHz wide, less than 5.5, so it becomes 99.25 to 104.75 kHz about
// the centre of 102. The widening uses the header's own centre and therefore comes before
// ChannelOrUnfilled may replace it.
void CPageProv511::TakeBand()
{
    const double low = HeaderReader().Hz(CHeaderField::bandLower);
    const double high = HeaderReader().Hz(CHeaderField::bandUpper);
    m_dCentre = (low + high) / 2.0;
    m_dPassLow = low;
    m_dPassHigh = high;
    if (high - low < kNarrowestBand) {
        m_dPassLow = m_dCentre - kNarrowestBand / 2.0;
        m_dPassHigh = m_dCentre + kNarrowestBand / 2.0;
    }
    // A header never filled in: the points around 100 kHz, none of them judged.
    m_dCentre = HeaderReader().ChannelOrUnfilled(m_dCentre);
}

void CPageProv511::OnFirstActivation()
{
    PlaceGraph();
    m_graph.ShowGraph();
    TakeBand();
    // The first cell alone tells a fresh sheet by its leading "T"; otherwise all stored cells are
    // kept. For a centre of 102 kHz the frequencies become 96, 97 and so on to 108.
    if (!m_strCell[0].empty() && m_strCell[0][0] == 'T') {
        for (int k = 0; k < kPoints; ++k) {
            m_strCell[size_t(k)] = plat::Format("%0.0f", m_dCentre / 1000.0 - kBelowCentre + k);
            m_strCell[size_t(ResultCell(k))] = "---";
        }
    }
    UpdateDataGuarded(plat::FALSE);
    // The axis spans 6 kHz either side of the centre, the same stretch the default points cover,
    // and follows the header rather than typed frequencies.
    m_graph.SetMinMaxX(m_dCentre - 1000.0 * kBelowCentre, m_dCentre + 1000.0 * kBelowCentre);
    for (int k = 0; k < kPoints; ++k)
        ShowStoredPoint(k, CellNumber(k) * 1000.0);
    m_graph.ShowGraph();
    PaintCells();
}

void CPageProv511::ResetResults()
{
    // The frequencies and the level as typed.
    UpdateDataGuarded(plat::TRUE);
    StartWalk();
    EnableSetup(false);
}

void CPageProv511::OnStopRun()
{
    CResistanceWalkPage::OnStopRun();
    EnableSetup(true);
}

// Covers the frequencies and the level, the fields a user types; the resistances are read-only
// anyway. ResetResults and OnStopRun call it as a pair, so that the setup cannot change in the
// middle of a run.
void CPageProv511::EnableSetup(bool enable)
{
    for (int k = 0; k < Points(); ++k)
        EnableDlgItem(IDC_FIRST_CELL + k, enable);
    EnableDlgItem(IDC_LEVEL, enable);
}

}  // namespace aka
