// CInsulationEntryPage: the cell edits watched from the first activation on.
#include "InsulationEntryPage.h"

#include <QLineEdit>
#include <QPalette>

// Hands the cells' edits to the marks, which paint them at once and follow later changes, then
// reddens the warning if the rule names one and the dialog has it.
void CInsulationEntryPage::OnFirstActivation()
{
    std::vector<QLineEdit*> edits;
    for (int i = 0; i < m_nCells; ++i)
        edits.push_back(Item<QLineEdit>(m_ids.Cell(i)));
    m_marks.Watch(edits);
    if (QWidget* warning = m_nRedWarning ? GetDlgItem(m_nRedWarning) : nullptr) {
        QPalette colours = warning->palette();
        colours.setColor(QPalette::WindowText, QColor(255, 0, 0));
        warning->setPalette(colours);
    }
}
