// CCommandPage: the rows' enabling and the defaults.
#include "CommandPage.h"

#include "CommandDefaults.h"
#include "CommandFamily.h"
#include "PageProv23.h"

#include <cstdlib>

namespace quilbrex {

namespace {

// Keeps eight command rows in step with the cells of another page, read afresh through
// SiblingCells when the page is activated, taken back or filled. A blank cell holds one space, not
// an empty string.
const char* const kBlank = " ";

std::vector<std::string> RowNames(int group)
{
    std::vector<std::string> names;
    for (int k = 1; k <= 8; ++k)
        names.push_back(std::to_string(8 * group + k));
    return names;
}

}  // namespace

CCommandPage::CCommandPage(plat::UINT templateId, const char* caption, int group)
    : CCommandRowsPage(templateId, caption, "Номер", RowNames(group)), m_nGroup(group)
{
}

int CCommandPage::Counterpart() const
{
    return std::atoi(SiblingCells(CPageProv23::kSheet3).m_strCell[CPageProv23::kCounterpartIndex].c_str());
}

void CCommandPage::OnActivate()
{
    // With 12 commands, group 1 shows 12 - 8 = 4 rows and blanks the other four. Text that is no
    // number counts as 0 and leaves no row enabled.
    const int count = std::atoi(SiblingCells(CPageProv23::kSheet3).m_strCell[CPageProv23::kCounterpart].c_str());
    const bool two = HeaderTwoFrequencies(Counterpart());
    const int shown = count - 8 * m_nGroup;
    // The first group's button is left as it is.
    if (m_nGroup > 0)
        EnableDlgItem(IDC_DEFAULTS, shown > 0);
    for (int k = 0; k < Rows(); ++k) {
        EnableDlgItem(m_ids.Cell(2 * k), k < shown);
        EnableDlgItem(m_ids.Cell(2 * k + 1), k < shown && two);
        if (k >= shown)
            SetCell(2 * k, kBlank);
        if (!two)
            SetCell(2 * k + 1, kBlank);
    }
}

void CCommandPage::CellsTakenBack()
{
    // Runs before the base class, so that it handles cells already blanked to match the
    // counterpart.
    if (CChannelRefresh::IsDerived(SiblingCells(CPageProv23::kSheet3).m_strCell[CPageProv23::kCounterpartIndex]))
        RedoActivation();
    CCommandRowsPage::CellsTakenBack();
}

void CCommandPage::BlankAll()
{
    for (int i = 0; i < m_nCells; ++i)
        SetCell(i, kBlank);
}

void CCommandPage::OnDefaults()
{
    // The controls are read first and written last, so the defaults replace what was typed.
    UpdateDataGuarded(plat::TRUE);
    BlankAll();
    const std::vector<CommandFrequencies> defaults = CommandDefaults(m_nGroup, Counterpart());
    for (size_t k = 0; k < defaults.size() && int(k) < Rows(); ++k) {
        m_strCell[2 * k] = defaults[k].first;
        // A single-frequency command keeps the blank set above.
        if (!defaults[k].second.empty())
            m_strCell[2 * k + 1] = defaults[k].second;
    }
    UpdateData(plat::FALSE);
}

}  // namespace quilbrex
