// CToolTipCtrl: the tools' texts as the widgets' tooltips.
#include "platform/tooltipctrl.h"

#include "platform/resources.h"

#include <QWidget>

namespace plat {

// Keeps widgets with their texts and rewrites every widget's Qt tooltip whenever a tool is added
// or the active flag changes; Create must come first, because AddTool refuses without a living
// parent.
BOOL CToolTipCtrl::Create(QWidget* parent, DWORD)
{
    if (!parent)
        return FALSE;
    m_pParent = parent;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(QWidget* tool, const QString& text)
{
    if (!m_pParent || !tool)
        return FALSE;
    m_tools.push_back({tool, text});
    Show();
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(QWidget* tool, UINT stringId)
{
    return AddTool(tool, QString::fromStdString(LoadString(stringId)));
}

void CToolTipCtrl::Activate(BOOL active)
{
    m_bActive = active != FALSE;
    Show();
}

void CToolTipCtrl::Show()
{
    // A destroyed widget reads as null and is skipped; for a widget added twice the later text
    // wins.
    for (const Tool& tool : m_tools)
        if (tool.widget)
            tool.widget->setToolTip(m_bActive ? tool.text : QString());
}

}  // namespace plat
