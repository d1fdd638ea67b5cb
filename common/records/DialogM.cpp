// CDialogM: validation on lost focus and the Ctrl+Shift forwarding.
#include "DialogM.h"

#include "ValueHelpers.h"

#include <QKeyEvent>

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

void CDialogM::DDV_MinMaxDouble(plat::CDataExchange* pDX, int id, double& value, double a, double b)
{
    if (!pDX->m_bSaveAndValidate || pDX->m_bFailed)
        return;
    if (!tessaprim::CheckVariableOnEntryInARange(value, std::min(a, b), std::max(a, b), "",
                                                 pDX->m_pDlgWnd->GetDlgItem(id)))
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
