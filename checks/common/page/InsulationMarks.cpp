// CInsulationMarks: the test of a field and its repaint.
#include "InsulationMarks.h"

#include <QLineEdit>
#include <QPalette>

#include <cstdlib>

// Judges a field's text and paints the field to match. Watch paints every edit once and then again
// on each change, with IsLow deciding the colours.
bool CInsulationMarks::IsLow(const QString& text) const
{
    const std::string read = text.left(m_rule.nReadLength).toStdString();
    if (read.rfind(m_rule.placeholder, 0) == 0)
        return false;
    // A value equal to the least is not low; text that does not begin with a number reads as 0.
    return std::atof(read.c_str()) < m_rule.dLeastMOhm;
}

void CInsulationMarks::Watch(const std::vector<QLineEdit*>& edits)
{
    for (QLineEdit* edit : edits) {
        if (!edit)
            continue;
        // The lambda keeps `this`, so the marks must outlive the edits' changes.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, edit] { Repaint(*edit); });
        Repaint(*edit);
    }
}

void CInsulationMarks::Repaint(QLineEdit& edit) const
{
    if (IsLow(edit.text()))
        m_colours.Paint(&edit, CPointColours::red, plat::RGB(255, 255, 255));
    else
        edit.setPalette(QPalette());
}
