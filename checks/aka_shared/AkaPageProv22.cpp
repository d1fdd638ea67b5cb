// CPageProv22: the rows shown by the version the sibling page holds.
#include "AkaPageProv22.h"

namespace aka {

CPageProv22::CPageProv22(CBlocksSheetRule rule)
    : CTypedEntryPage(IDD, "Зав. № и версии блоков", rule.nCells, {CCheckPageIds::SecondLine(), rule.dialog, {}}),
      m_rule(std::move(rule))
{
}

void CPageProv22::OnActivate()
{
    const CCheckCells& version = SiblingCells(m_rule.nVersionPage);
    const bool show = version.m_strCell[size_t(m_rule.nVersionCell)] != m_rule.hidingVersion;
    for (int id : m_rule.hiddenIds)
        ShowDlgItem(id, show);
}

}  // namespace aka
