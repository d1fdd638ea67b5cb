// CPP: the guarded exchange, the saves on leaving an edit, cancelling and closing, and the help
// relay to the sheet.
#include "CPP.h"

#include <QKeyEvent>

#include <utility>

CPP::CPP(plat::UINT templateId) : plat::CPropertyPage(templateId)
{
}

plat::BOOL CPP::UpdateDataGuarded(plat::BOOL save)
{
    if (m_bExchanging)
        return plat::FALSE;
    return UpdateData(save);
}

plat::BOOL CPP::UpdateData(plat::BOOL saveAndValidate)
{
    // Writing the controls moves no focus here, but a page's exchange may; its lost focus must
    // not save the fields while they are being written.
    const bool outer = std::exchange(m_bExchanging, true);
    const plat::BOOL ok = plat::CPropertyPage::UpdateData(saveAndValidate);
    m_bExchanging = outer;
    return ok;
}

void CPP::FitFrameBox(int frameId)
{
    constexpr int margin = 7;
    if (QWidget* frame = GetDlgItem(frameId))
        frame->setGeometry(rect().adjusted(margin, margin, -margin, -margin));
}

bool CPP::SaveOrRestore()
{
    if (UpdateDataGuarded(plat::TRUE))
        return true;
    UpdateDataGuarded(plat::FALSE);
    return false;
}

plat::BOOL CPP::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && !SaveOrRestore())
        return plat::TRUE;
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == plat::ID_HELP) {
        RelayHelpToSheet();
        return plat::TRUE;
    }
    return OnPageCommand(wParam, lParam);
}

// Cancel writes nothing into the protocol: a field the page refuses gets its member back and
// the sheet closes all the same.
plat::BOOL CPP::OnQueryCancel()
{
    SaveOrRestore();
    return plat::CPropertyPage::OnQueryCancel();
}

void CPP::OnCancel()
{
    if (SaveOrRestore())
        plat::CPropertyPage::OnCancel();
}

plat::LRESULT CPP::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    switch (message) {
    case plat::WM_CLOSE:
        if (!SaveOrRestore())
            return 0;
        break;
    case plat::WM_HELP:
        RelayHelpToSheet();
        return plat::FALSE;
    default:
        break;
    }
    return plat::CPropertyPage::WindowProc(message, wParam, lParam);
}

void CPP::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        e->accept();
        SendCommand(plat::ID_HELP);
        return;
    }
    plat::CPropertyPage::keyPressEvent(e);
}

void CPP::RelayHelpToSheet()
{
    if (plat::CPropertySheet* sheet = GetParentSheet())
        sheet->SendMessage(plat::WM_COMMANDHELP, 0, 0);
}
