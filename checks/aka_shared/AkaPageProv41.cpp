// CPageProv41: the judged fields watched from the first activation on.
#include "AkaPageProv41.h"

#include <QLineEdit>

#include <utility>

namespace aka {

namespace {

// Hands the edits of the judged cells to the marks object, with 20 MΩ as the least value. It
// happens at the first activation only; m_bWatched keeps later ones from registering the same
// edits again.
constexpr double kLeastMOhm = 20.0;

}  // namespace

CPageProv41::CPageProv41(CAkaInsulationRule rule)
    : CTypedEntryPage(IDD, "Проверка изоляции", kCells, {CCheckPageIds::SecondLine(), std::move(rule.dialog), {}}),
      m_judgedCells(std::move(rule.judgedCells)), m_marks({kLeastMOhm, "T"})
{
}

void CPageProv41::OnActivate()
{
    if (std::exchange(m_bWatched, true))
        return;
    std::vector<QLineEdit*> edits;
    for (int cell : m_judgedCells)
        edits.push_back(Item<QLineEdit>(m_ids.Cell(cell)));
    m_marks.Watch(edits);
}

}  // namespace aka
