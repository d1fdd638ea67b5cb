// CPropertyPage: the page's side of the sheet.
#include "platform/propertypage.h"

#include "platform/resources.h"

#include <QKeyEvent>

namespace plat {

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_nCaptionId(captionId)
{
    m_nIDHelp = templateId;
}

QString CPropertyPage::TabCaption() const
{
    if (m_nCaptionId)
        return QString::fromStdString(LoadString(m_nCaptionId));
    return windowTitle();
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::keyPressEvent(QKeyEvent* e)
{
    // Enter and Esc belong to the sheet's buttons.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    CDialog::keyPressEvent(e);
}

}  // namespace plat
