// CPanoramaStep: the back flag and the focus rule of Enter.
#include "PanoramaStep.h"

#include "PanoramaIds.h"
#include "platform/ui.h"

#include <QApplication>

#include <algorithm>

namespace zintobar {

CPanoramaStep::CPanoramaStep(plat::UINT templateId, QWidget* parent, std::vector<int> bound)
    : measurement::CStepDialog(templateId, parent, IDH_PANORAMA), m_bound(std::move(bound))
{
    m_bBackThroughOK = true;
}

bool CPanoramaStep::FocusOnBoundControl() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (const QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        const int id = GetDlgCtrlID(w);
        if (id == plat::IDOK || std::find(m_bound.begin(), m_bound.end(), id) != m_bound.end())
            return true;
    }
    return false;
}

void CPanoramaStep::OnOK()
{
    if (!m_bBack && !FocusOnBoundControl()) {
        focusNextChild();
        return;
    }
    measurement::CStepDialog::OnOK();
}

// "Дальше" itself is bound: its click goes on.
plat::BOOL CPanoramaStep::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::LOWORD(wParam) == plat::IDOK && plat::HIWORD(wParam) == plat::BN_CLICKED) {
        m_bBack = 0;  // a back move that failed its checks is over
        measurement::CStepDialog::OnOK();
        return plat::TRUE;
    }
    return measurement::CStepDialog::OnCommand(wParam, lParam);
}

}  // namespace zintobar
