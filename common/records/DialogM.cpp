// CDialogM: validation on lost focus and the Ctrl+Shift forwarding.
#include "DialogM.h"

#include "StringHelpers.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace halvorsk {

plat::BOOL CDialogM::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && !UpdateData(plat::TRUE)) {
        UpdateData(plat::FALSE);
        return plat::FALSE;
    }
    return plat::CDialog::OnCommand(wParam, lParam);
}

void CDialogM::OnCancel()
{
    if (!UpdateData(plat::TRUE)) {
        UpdateData(plat::FALSE);
        return;
    }
    plat::CDialog::OnCancel();
}

void CDialogM::DDV_MinMaxDouble(plat::CDataExchange* pDX, int id, double& value, double a, double b)
{
    if (!pDX->m_bSaveAndValidate || pDX->m_bFailed)
        return;
    const double low = std::min(a, b), high = std::max(a, b);
    if (low <= value && value <= high)
        return;
    const auto number = [](double x) { return QString::fromStdString(plat::Format("%.15g", x)); };
    plat::AfxMessageBox(QString::fromStdString(tessaprim::LS(61715)).arg(number(low), number(high)),
                        plat::MB_ICONEXCLAMATION | plat::MB_OK);
    if (QWidget* field = pDX->m_pDlgWnd->GetDlgItem(id))
        field->setFocus();
    pDX->m_bFailed = true;
}

void CDialogM::keyPressEvent(QKeyEvent* e)
{
    const auto both = Qt::ShiftModifier | Qt::ControlModifier;
    if (m_pKeyWnd && (e->modifiers() & both) == both)
        m_pKeyWnd->PostMessage(0x0100 /* WM_KEYDOWN */, plat::WPARAM(e->nativeVirtualKey()), 0);
    plat::CDialog::keyPressEvent(e);
}

}  // namespace halvorsk
