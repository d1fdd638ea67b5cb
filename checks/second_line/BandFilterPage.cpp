// CBandFilterPage: the table, the working band and the norms.
#include "BandFilterPage.h"

#include "FilterPageItems.h"
#include "platform/dialogtemplate.h"

#include <QLineEdit>

#include <cstdlib>
#include <string>

namespace {

// Builds and feeds a seven-row table in which cell `row` holds a frequency and cell `row + 7` the
// attenuation measured there. The same row numbering ties the template, the data exchange and the
// norms together, so a change to one must be made in all three. The working band lives in two
// further cells as kilohertz text. WorkLow and WorkHigh parse those cells and not the controls, so
// the fields must have been exchanged before either is called.
constexpr int kRows = 7;
constexpr int kFirstResult = 7;

}  // namespace

CBandFilterPage::CBandFilterPage(plat::UINT templateId, int nCells, CFilterSweepRule rule, CBandFilterLayout layout,
                                 CHostConnection* host)
    : CFilterSweepPage(templateId, nCells, rule, host), m_layout(layout)
{
}

// Text to Hz: "100" gives 100000.0. An empty or unreadable cell gives 0, as atof does.
double CBandFilterPage::WorkLow() const { return std::atof(m_strCell[size_t(m_layout.nLowCell)].c_str()) * 1000.0; }

double CBandFilterPage::WorkHigh() const
{
    return std::atof(m_strCell[size_t(m_layout.nLowCell + 1)].c_str()) * 1000.0;
}

void CBandFilterPage::BuildTemplate()
{
    using plat::DialogControl;
    using plat::DialogItem;
    std::vector<DialogItem> items = FilterPageItems(1015);
    const std::vector<DialogItem> own = {
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 84, 8}, "Рабочие частоты: Fрабн"},
        {DialogControl::edit, IDC_WORK_LOW, {100, 16, 30, 12}},
        {DialogControl::label, plat::IDC_STATIC, {134, 18, 30, 8}, "и Fрабв"},
        {DialogControl::edit, IDC_WORK_HIGH, {164, 16, 30, 12}},
        {DialogControl::label, plat::IDC_STATIC, {198, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {50, 36, 60, 8}, "Частота, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {116, 36, 60, 8}, "Затухание, дБ"},
        {DialogControl::label, plat::IDC_STATIC, {182, 36, 50, 8}, "Норма, дБ"},
    };
    items.insert(items.end(), own.begin(), own.end());
    // With a ripple cell the label carries only the sign, because the limit itself stands in a
    // separate static to its right.
    const char* const passNorm = m_layout.bRippleCell ? "<" : "<10";
    std::string norms[kRows];  // the template's texts, alive until it is built
    for (int row = 0; row < kRows; ++row) {
        const int y = 48 + 13 * row;
        const bool outer = row == 0 || row == 6, inner = row == 1 || row == 5;
        norms[row] = outer ? ">" + std::to_string(int(m_layout.dOuterNorm))
                           : inner ? ">" + std::to_string(int(m_layout.dInnerNorm)) : passNorm;
        items.push_back({DialogControl::label, plat::IDC_STATIC, {14, y + 2, 34, 8}, m_layout.rowLabels[size_t(row)]});
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + row, {50, y, 60, 12}, "", nullptr, plat::ES_READONLY});
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + kFirstResult + row, {116, y, 60, 12}, "", nullptr,
                         plat::ES_READONLY});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {182, y + 2, 14, 8}, norms[row].c_str()});
        // Rows 2, 3 and 4 get the ids 1136, 1137 and 1138.
        if (m_layout.bRippleCell && !outer && !inner)
            items.push_back({DialogControl::label, IDC_RIPPLE + row - 2, {196, y + 2, 20, 8}, ""});
    }
    plat::BuildDialogTemplate(*this, {400, 270, items});
}

void CBandFilterPage::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i < 2 * kRows; ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
    if (m_layout.bRippleCell) {
        // Only the first static is bound to cell 14; ShowRipple copies the text to the other two
        // in either direction of the exchange.
        plat::DDX_Text(pDX, IDC_RIPPLE, m_strCell[14]);
        ShowRipple();
    }
    plat::DDX_Text(pDX, IDC_WORK_LOW, m_strCell[size_t(m_layout.nLowCell)]);
    plat::DDX_Text(pDX, IDC_WORK_HIGH, m_strCell[size_t(m_layout.nLowCell + 1)]);
}

void CBandFilterPage::ShowRipple()
{
    for (int id : {IDC_RIPPLE + 1, IDC_RIPPLE + 2})
        SetDlgItemText(id, QString::fromStdString(m_strCell[14]));
}

void CBandFilterPage::OnFirstActivation()
{
    // Three characters limit a typed edge to 999 kHz.
    for (int id : {IDC_WORK_LOW, IDC_WORK_HIGH})
        if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(id)))
            edit->setMaxLength(3);
    SetupGraph();
    CheckStoredNorms();
    Repaint();
}

bool CBandFilterPage::ValidateStart()
{
    // Brings the typed band into the cells that WorkLow and WorkHigh read. No value is refused
    // here.
    UpdateDataGuarded(plat::TRUE);
    return true;
}

// Gives 1 within the norm, 0 outside it and -1 for a cell without a norm. Cells 7 and 13 are the
// outer rows, 8 and 12 the inner ones, 9 to 11 the pass band. Stop-band rows need at least their
// limit, pass-band rows at most theirs, and a value equal to the limit passes.
int CBandFilterPage::Norm(int cell, double value) const
{
    if (cell == kFirstResult || cell == kFirstResult + 6)
        return value >= m_layout.dOuterNorm;
    if (cell == kFirstResult + 1 || cell == kFirstResult + 5)
        return value >= m_layout.dInnerNorm;
    if (cell >= kFirstResult + 2 && cell <= kFirstResult + 4)
        return value <= PassLimit();
    return -1;
}

std::vector<int> CBandFilterPage::ResultCells() const
{
    // Cells 7 to 13, the attenuations alone, without the frequencies.
    std::vector<int> cells;
    for (int row = 0; row < kRows; ++row)
        cells.push_back(kFirstResult + row);
    return cells;
}
