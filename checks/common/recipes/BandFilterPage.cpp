// CBandFilterPage: the table, the working band, its ranges and the norms.
#include "BandFilterPage.h"

#include "FilterPageItems.h"
#include "tagSetup.h"
#include "platform/dialogtemplate.h"

#include <QLineEdit>

#include <cstdlib>
#include <string>

namespace {

// Builds, fills and judges a page of seven rows, where row r keeps its frequency in cell r and its
// attenuation in cell 7 + r. The layout supplies labels, norms and ranges. The lower working
// frequency picks a range, from which OnChangeWorkFrequency fills m_workBand; Band returns it
// after a fresh calculation, and GraphRange frames the graph around it. Norm judges a result by
// its row, taking the pass band's limit from a cell or from the layout.
constexpr int kRows = 7;
constexpr int kBandFirstResult = 7;

}  // namespace

// The range list stays empty, so RangeOf gives `otherwise` for every frequency, and with no ripple
// cell the limit of 10 is fixed in the labels.
CBandFilterLayout InputFilterLayout()
{
    CBandFilterLayout layout;
    layout.rowLabels = {"fн-208", "fн-100", "fн", "fср", "fв", "fв+100", "fв+208"};
    layout.dOuterNorm = 45.0;
    layout.dInnerNorm = 35.0;
    layout.nWorkLowCell = 14;
    layout.otherwise = {0.0, 100000.0, 208000.0, "10", -3000.0, 15000.0};
    return layout;
}

CBandFilterLayout HfBandFilterLayout(int rippleStatic)
{
    CBandFilterLayout layout;
    layout.rowLabels = {"fн-f2", "fн-f1", "fн", "fср", "fв", "fв+f1", "fв+f2"};
    layout.dOuterNorm = 47.0;
    layout.dInnerNorm = 28.0;
    layout.nWorkLowCell = 15;
    layout.nRippleCell = 14;
    layout.nRippleStatic = rippleStatic;
    layout.start = CBandFilterLayout::Start::workLow;
    // Each row reads: upper end, two stop-band offsets, pass limit, step, half span. A lower
    // frequency of 180 kHz takes the second row: offsets of 5 and 14 kHz, at most 4.5 dB, steps of
    // -1.5 kHz, 7.5 kHz to each side.
    layout.ranges = {
        {160000.0, 4000.0, 14000.0, "4.5", -1000.0, 6000.0},
        {200000.0, 5000.0, 14000.0, "4.5", -1500.0, 7500.0},
        {400000.0, 8000.0, 20000.0, "9", -3000.0, 12000.0},
    };
    // Serves frequencies above 400 kHz and those below dLowestF, 32 kHz by default.
    layout.otherwise = {0.0, 12000.0, 24000.0, "9", -3000.0, 18000.0};
    layout.dGraphMargin = 5000.0;
    return layout;
}

CBandFilterPage::CBandFilterPage(plat::UINT templateId, int nCells, CFilterSweepRule rule, CBandFilterLayout layout,
                                 CCheckPageRule page, CHostConnection* host)
    : CFilterSweepPage(templateId, nCells, rule, std::move(page), host), m_layout(std::move(layout))
{
}

// Reads the cell, not the control, so a typed value counts only once the data exchange has stored
// it; "60" gives 60000 Hz, and text that is no number gives 0.
double CBandFilterPage::WorkLow() const { return std::atof(m_strCell[size_t(m_layout.nWorkLowCell)].c_str()) * 1000.0; }

double CBandFilterPage::WorkHigh() const
{
    return std::atof(m_strCell[size_t(m_layout.nWorkLowCell + 1)].c_str()) * 1000.0;
}

void CBandFilterPage::BuildTemplate()
{
    using plat::DialogControl;
    using plat::DialogItem;
    std::vector<DialogItem> items = FilterPageItems(m_rule.ids, FilterRule());
    const std::vector<DialogItem> own = {
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 100, 8}, "Рабочие частоты: Fрабн"},
        {DialogControl::edit, IDC_WORK_LOW, {116, 16, 30, 12}},
        {DialogControl::label, plat::IDC_STATIC, {150, 18, 34, 8}, "и Fрабв"},
        {DialogControl::edit, IDC_WORK_HIGH, {186, 16, 30, 12}},
        {DialogControl::label, plat::IDC_STATIC, {220, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {50, 36, 60, 8}, "Частота, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {116, 36, 60, 8}, "Затухание, дБ"},
        {DialogControl::label, plat::IDC_STATIC, {182, 36, 50, 8}, "Норма, дБ"},
    };
    items.insert(items.end(), own.begin(), own.end());
    const bool ripple = m_layout.nRippleCell >= 0;
    // With a ripple cell the label is a bare "<", as the limit changes with the range and stands
    // in its own static beside it.
    const std::string passNorm = ripple ? "<" : std::string("<") + m_layout.otherwise.passLimit;
    std::string norms[kRows];  // the template's texts, alive until it is built
    for (int row = 0; row < kRows; ++row) {
        const int y = 48 + 13 * row;
        const bool outer = row == 0 || row == 6, inner = row == 1 || row == 5;
        norms[row] = outer ? ">" + std::to_string(int(m_layout.dOuterNorm))
                           : inner ? ">" + std::to_string(int(m_layout.dInnerNorm)) : passNorm;
        items.push_back({DialogControl::label, plat::IDC_STATIC, {14, y + 2, 34, 8}, m_layout.rowLabels[size_t(row)]});
        items.push_back({DialogControl::edit, m_rule.ids.Cell(row), {50, y, 60, 12}, "", nullptr, plat::ES_READONLY});
        items.push_back({DialogControl::edit, m_rule.ids.Cell(kBandFirstResult + row), {116, y, 60, 12}, "", nullptr,
                         plat::ES_READONLY});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {182, y + 2, 14, 8}, norms[row].c_str()});
        // Rows 2 to 4 are the pass band, so their statics get the ids nRippleStatic, +1 and +2,
        // the ones ShowRipple relies on.
        if (ripple && !outer && !inner)
            items.push_back({DialogControl::label, m_layout.nRippleStatic + row - 2, {196, y + 2, 20, 8}, ""});
    }
    plat::BuildDialogTemplate(*this, {400, 270, items});
}

void CBandFilterPage::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i < 2 * kRows; ++i)
        plat::DDX_Text(pDX, m_rule.ids.Cell(i), m_strCell[size_t(i)]);
    if (m_layout.nRippleCell >= 0) {
        // Only the first static is exchanged with the cell; ShowRipple copies the cell to the
        // other two.
        plat::DDX_Text(pDX, m_layout.nRippleStatic, m_strCell[size_t(m_layout.nRippleCell)]);
        ShowRipple();
    }
    plat::DDX_Text(pDX, IDC_WORK_LOW, m_strCell[size_t(m_layout.nWorkLowCell)]);
    plat::DDX_Text(pDX, IDC_WORK_HIGH, m_strCell[size_t(m_layout.nWorkLowCell + 1)]);
}

void CBandFilterPage::ShowRipple()
{
    for (int id : {m_layout.nRippleStatic + 1, m_layout.nRippleStatic + 2})
        SetDlgItemText(id, QString::fromStdString(m_strCell[size_t(m_layout.nRippleCell)]));
}

void CBandFilterPage::OnFirstActivation()
{
    for (int id : {IDC_WORK_LOW, IDC_WORK_HIGH})
        if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(id)))
            edit->setMaxLength(m_layout.nWorkLength);
    // Comes before the stored cells are checked and drawn, so those steps already see the header's
    // band.
    if (m_layout.bWorkBandFromHeader)
        TakeWorkBandFromHeader();
    SetupGraph();
    CheckStoredNorms(m_layout.bStoredTextIsZero);
    bool filled = true;
    // Covers all of the page's cells, the working frequencies included: a single unfilled one
    // keeps the stored curve from being drawn.
    for (int i = 0; i < m_nCells; ++i)
        filled = filled && !IsUnfilled(m_strCell[size_t(i)]);
    if (m_layout.bRedrawStored)
        PrepareGraph(0.0, 1.0, kNoMarker);
    if (m_layout.bRedrawStored && filled) {
        std::vector<std::pair<int, int>> rows;
        for (int row = 0; row < kRows; ++row)
            rows.emplace_back(row, kBandFirstResult + row);
        RedrawStoredPoints(rows);
    }
    Repaint();
    // Connected last, so the texts set earlier in this method do not trigger a recalculation. Only
    // the lower field is watched, since it alone selects the range.
    if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_WORK_LOW)))
        connect(edit, &QLineEdit::textChanged, this, [this] { OnChangeWorkFrequency(); });
}

void CBandFilterPage::TakeWorkBandFromHeader()
{
    m_strCell[size_t(m_layout.nWorkLowCell)] = HeaderReader().Text(CHeaderField::bandLower);
    m_strCell[size_t(m_layout.nWorkLowCell + 1)] = HeaderReader().Text(CHeaderField::bandUpper);
    // Moves the new cells into the controls; otherwise the fields would keep their old text, and
    // the next exchange from the controls would overwrite the header's values.
    UpdateDataGuarded(plat::FALSE);
}

const CWorkRange& CBandFilterPage::RangeOf(double f) const
{
    double below = m_layout.bLowestIsHfMin ? double(m_pSetup->m_dHFreqMin) : m_layout.dLowestF;
    bool first = true;
    for (const CWorkRange& range : m_layout.ranges) {
        // Only the first range includes its lower end; later ones start just above the previous
        // end. With the HF layout, 160000 Hz belongs to the first range and 160001 Hz to the
        // second.
        if ((first ? f >= below : f > below) && f <= range.dUpTo)
            return range;
        below = range.dUpTo;
        first = false;
    }
    return m_layout.otherwise;
}

void CBandFilterPage::OnChangeWorkFrequency()
{
    // Reads the controls directly, because on a text change the cells may still hold the previous
    // value. Text that is no number gives 0.
    const double low = GetDlgItemText(IDC_WORK_LOW).toDouble() * 1000.0;
    const double high = GetDlgItemText(IDC_WORK_HIGH).toDouble() * 1000.0;
    const CWorkRange& range = RangeOf(low);
    // For 60 and 108 kHz, a sweep from the band's centre is set around 84 kHz, and one from the
    // lower edge around 60 kHz.
    const double centre = m_layout.start == CBandFilterLayout::Start::workLow ? low : (low + high) / 2.0;
    m_workBand = {centre, range.dStep, range.dSpan, range.dOffset1, range.dOffset2};
    if (m_layout.nRippleCell < 0)
        return;
    // The cell is set before ShowRipple, which copies from it, and PassLimit then judges by the
    // same text the page shows.
    m_strCell[size_t(m_layout.nRippleCell)] = range.passLimit;
    SetDlgItemText(m_layout.nRippleStatic, QString::fromUtf8(range.passLimit));
    ShowRipple();
}

bool CBandFilterPage::StartConditionsHold()
{
    // Both edges must lie in the band and be in order; equal edges pass.
    return InHfBand(WorkLow()) && InHfBand(WorkHigh()) && WorkLow() <= WorkHigh();
}

CFilterBand CBandFilterPage::Band()
{
    // Recalculated here because a change of the upper frequency alone does not fire the handler,
    // yet it moves a centre taken from both edges.
    OnChangeWorkFrequency();
    return m_workBand;
}

void CBandFilterPage::GraphRange(double& xMin, double& xMax, double& marker)
{
    // A span of 6 kHz with the HF margin of 5 kHz gives 11 kHz to each side: around 60 kHz, the
    // graph runs from 49 to 71 kHz.
    const double half = m_workBand.dSpan + m_layout.dGraphMargin;
    xMin = m_workBand.dCentre - half;
    xMax = m_workBand.dCentre + half;
    marker = kNoMarker;
}

double CBandFilterPage::PassLimit() const
{
    const char* limit =
        m_layout.nRippleCell >= 0 ? m_strCell[size_t(m_layout.nRippleCell)].c_str() : m_layout.otherwise.passLimit;
    return std::atof(limit);
}

int CBandFilterPage::Norm(int cell, double value) const
{
    // Cells 7 and 13 are the outer stop-band rows, 8 and 12 the inner ones, 9 to 11 the pass band.
    // A value equal to its limit passes: 1 is within the norm, 0 outside it, and -1 marks a cell
    // without a norm.
    if (cell == kBandFirstResult || cell == kBandFirstResult + 6)
        return value >= m_layout.dOuterNorm;
    if (cell == kBandFirstResult + 1 || cell == kBandFirstResult + 5)
        return value >= m_layout.dInnerNorm;
    if (cell >= kBandFirstResult + 2 && cell <= kBandFirstResult + 4)
        return value <= PassLimit();
    return -1;
}

std::vector<int> CBandFilterPage::ResultCells() const
{
    std::vector<int> cells;
    for (int row = 0; row < kRows; ++row)
        cells.push_back(kBandFirstResult + row);
    return cells;
}
