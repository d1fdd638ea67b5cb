// CChannelFilterPage: the carrier's six points and their norms.
#include "ChannelFilterPage.h"

#include "FilterPageItems.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

namespace {

// Point i has its frequency in cell i and its attenuation in cell kPoints + i. The three tables
// below share the index i and must stay in the same order.
constexpr int kChannelFirstResult = CChannelFilterPage::kPoints;
// kHz from the carrier, and the selective voltmeter's range index, of each point.
constexpr double kOffsets[CChannelFilterPage::kPoints] = {-4.3, -4.0, -3.3, -0.3, 0.0, 0.9};
constexpr int kRanges[CChannelFilterPage::kPoints] = {1, 3, 3, 3, 3, 1};
// Display text only. The limits that decide are in Norm, so a changed norm has to be entered in
// both places.
const char* const kNorms[CChannelFilterPage::kPoints] = {">56", ">13", "<5", "<5", ">13", ">56"};

}  // namespace

CChannelFilterPage::CChannelFilterPage(plat::UINT templateId, CFilterSweepRule rule, CChannelFilterLayout layout,
                                       CCheckPageRule page, CHostConnection* host)
    : CFilterSweepPage(templateId, kCells, rule, std::move(page), host), m_layout(layout)
{
}

CFilterSweepRule CChannelFilterPage::BaseRule()
{
    CFilterSweepRule rule;
    rule.ranging = CFilterSweepRule::Ranging::perPoint;
    rule.dLevel = 3.0;
    rule.dStartDivisor = rule.dReadDivisor = 200.0;
    rule.dRetuneDivisor = 150.0;
    rule.resultFormat = "%0.2f";
    rule.dYMax = 70.0;
    rule.bTuneAhead = true;
    rule.nLevelEdit = 1012;
    rule.nFreqEdit = 1013;
    rule.nReadingEdit = 1014;
    rule.nLowerCell = rule.nCentreCell = rule.nUpperCell = -1;
    return rule;
}

void CChannelFilterPage::BuildTemplate()
{
    using plat::DialogControl;
    std::vector<plat::DialogItem> items = FilterPageItems(m_rule.ids, FilterRule());
    const std::vector<plat::DialogItem> own = {
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 70, 8}, "Частота fнес1"},
        {DialogControl::combo, m_layout.nCarrierCombo, {86, 16, 40, 12}, "88\n108", nullptr, plat::CBS_DROPDOWN},
        {DialogControl::label, plat::IDC_STATIC, {130, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 60, 8}, "Частота, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {80, 36, 60, 8}, "Затухание, дБ"},
        {DialogControl::label, plat::IDC_STATIC, {146, 36, 50, 8}, "Норма, дБ"},
    };
    items.insert(items.end(), own.begin(), own.end());
    for (int row = 0; row < kPoints; ++row) {
        const int y = 48 + 14 * row;
        // The frequencies can be edited by hand while the attenuations next to them are read-only.
        items.push_back({DialogControl::edit, m_rule.ids.Cell(row), {14, y, 60, 12}});
        items.push_back({DialogControl::edit, m_rule.ids.Cell(kChannelFirstResult + row), {80, y, 60, 12}, "", nullptr,
                         plat::ES_READONLY});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {146, y + 2, 30, 8}, kNorms[row]});
    }
    plat::BuildDialogTemplate(*this, {400, 270, items});
}

// Stored values are brought back before the combo's signal is connected. Connected earlier,
// showing the stored carrier would call OnChangeCarrier and overwrite the stored point frequencies
// with freshly calculated ones.
void CChannelFilterPage::OnFirstActivation()
{
    auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(m_layout.nCarrierCombo));
    if (combo && combo->lineEdit())
        combo->lineEdit()->setMaxLength(m_layout.nCarrierLength);
    SetupGraph();
    // Cell 4 is the point with offset 0.0, so its text is the carrier itself. Cell 0 serves as the
    // sign that the frequencies have been filled in.
    if (combo && m_layout.bListStoredCarrier && !IsUnfilled(m_strCell[0]))
        combo->insertItem(0, QString::fromStdString(m_strCell[4]));
    RedrawStored();
    ShowStoredCarrier();
    if (combo)
        connect(combo, &QComboBox::currentTextChanged, this, [this] { OnChangeCarrier(); });
    CheckStoredNorms();
    Repaint();
}

// Two ways, by bRedrawWhenComplete. When set, the axes are always prepared, but the curve is drawn
// only if the last result is there as well as the others. When not set, a filled first frequency
// is enough, without it nothing is done, and the x range is set once more after the points.
void CChannelFilterPage::RedrawStored()
{
    std::vector<std::pair<int, int>> points;
    bool complete = true;
    for (int i = 0; i < kPoints; ++i) {
        points.emplace_back(i, kChannelFirstResult + i);
        complete = complete && !IsUnfilled(m_strCell[size_t(kChannelFirstResult + i)]);
    }
    const bool measured = m_layout.bRedrawWhenComplete ? complete : !IsUnfilled(m_strCell[0]);
    if (!measured && !m_layout.bRedrawWhenComplete)
        return;
    // Cells hold kHz and m_dCarrier holds Hz; GraphRange works from m_dCarrier, so it has to be
    // set first.
    m_dCarrier = std::atof(m_strCell[4].c_str()) * 1000.0;
    double xMin = 0.0, xMax = 0.0, marker = 0.0;
    GraphRange(xMin, xMax, marker);
    PrepareGraph(xMin, xMax, marker);
    if (!measured)
        return;
    RedrawStoredPoints(points);
    if (!m_layout.bRedrawWhenComplete)
        m_graph.SetMinMaxX(xMin, xMax);
}

// Fills the combo from cell 4 as shown on the page, so that the carrier on display and the point
// frequencies agree.
void CChannelFilterPage::ShowStoredCarrier()
{
    auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(m_layout.nCarrierCombo));
    const QString shown = GetDlgItemText(m_rule.ids.Cell(4));
    if (!combo)
        return;
    if (shown.startsWith('T')) {
        // No carrier chosen yet, as the list starts: one shown would not be the points' carrier,
        // and choosing it would change nothing.
        combo->setCurrentIndex(-1);
        return;
    }
    // The cell text has a decimal part that the list entries lack: with a cut of 2, "108.0"
    // becomes "108".
    combo->setEditText(shown.left(shown.size() - m_layout.nCarrierCut));
    // Set by hand because OnChangeCarrier is not connected yet when this runs.
    m_dCarrier = combo->currentText().toDouble() * 1000.0;
}

// Runs on each change of the combo's text, typing included, and replaces the six frequencies, also
// any edited by hand. A carrier of 108 gives 103.7, 104.0, 104.7, 107.7, 108.0 and 108.9 kHz.
void CChannelFilterPage::OnChangeCarrier()
{
    const auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(m_layout.nCarrierCombo));
    if (!combo)
        return;
    const double c = combo->currentText().toDouble();
    for (int i = 0; i < kPoints; ++i) {
        m_strCell[size_t(i)] = plat::Format("%0.1f", c + kOffsets[i]);
        SetDlgItemText(m_rule.ids.Cell(i), QString::fromStdString(m_strCell[size_t(i)]));
    }
    m_dCarrier = c * 1000.0;
}

// Gives 1 in tolerance, 0 out of it and -1 for a cell without a norm, such as the frequency cells,
// whose difference is negative. The limits themselves pass: 56.0 on an outer point or 5.0 in the
// pass band gives 1.
int CChannelFilterPage::Norm(int cell, double value) const
{
    switch (cell - kChannelFirstResult) {
    case 0:
    case 5: return value >= 56.0;
    case 1:
    case 4: return value >= 13.0;
    case 2:
    case 3: return value <= 5.0;
    default: return -1;
    }
}

// Frequencies come from the cell text rather than from carrier plus offset, so the sweep uses what
// the cells hold: "103.7" becomes 103700 Hz, with its result going to cell kPoints.
std::vector<CFilterPoint> CChannelFilterPage::FixedPoints()
{
    std::vector<CFilterPoint> points;
    for (int i = 0; i < kPoints; ++i)
        points.push_back({std::atof(m_strCell[size_t(i)].c_str()) * 1000.0, kChannelFirstResult + i, kRanges[i]});
    return points;
}

// The points reach from 4.3 kHz below the carrier to 0.9 kHz above it, so this window leaves room
// on both sides: 102000 to 110000 Hz for a carrier of 108 kHz.
void CChannelFilterPage::GraphRange(double& xMin, double& xMax, double& marker)
{
    xMin = m_dCarrier - 6000.0;
    xMax = m_dCarrier + 2000.0;
    marker = -70.0;
}

std::vector<int> CChannelFilterPage::ResultCells() const
{
    std::vector<int> cells;
    for (int i = 0; i < kPoints; ++i)
        cells.push_back(kChannelFirstResult + i);
    return cells;
}

// These are dialog control ids, unlike ResultCells, which gives cell indexes. The list covers what
// sets the frequencies: the carrier combo and the six frequency edits.
std::vector<int> CChannelFilterPage::SetupControls() const
{
    std::vector<int> controls = {m_layout.nCarrierCombo};
    for (int i = 0; i < kPoints; ++i)
        controls.push_back(m_rule.ids.Cell(i));
    return controls;
}
