// CDlgSetupGen: the modal run and the OK and Cancel buttons of the generator set-up dialogs.
#include "DlgSetupGen.h"

#include "platform/ui.h"

namespace instr {

int CDlgSetupGen::DoModal()
{
    if (!GetDlgItem(plat::IDOK))
        BuildTemplate();
    OnInitDialog();
    return exec() == QDialog::Accepted ? plat::IDOK : plat::IDCANCEL;
}

void CDlgSetupGen::SetFrom(const halvorsk::tagGEN_SETUP& setup)
{
    m_nLoadSel = setup.m_nAux1;
    m_dLoadUser = setup.m_dAux1;
    m_nRIntSel = setup.m_nAux2;
    m_dRIntUser = setup.m_dAux3;
    m_nRefPoint = setup.m_nAux3;
    m_nUnits = setup.m_nAux4;
}

void CDlgSetupGen::PutInto(halvorsk::tagGEN_SETUP& setup) const
{
    setup.m_nAux1 = m_nLoadSel;
    setup.m_dAux1 = m_dLoadUser;
    setup.m_nAux2 = m_nRIntSel;
    setup.m_dAux3 = m_dRIntUser;
    setup.m_nAux3 = m_nRefPoint;
    setup.m_nAux4 = m_nUnits;
}

plat::BOOL CDlgSetupGen::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        if (plat::LOWORD(wParam) == plat::IDOK)
            return OnOK(), plat::TRUE;
        if (plat::LOWORD(wParam) == plat::IDCANCEL)
            return OnCancel(), plat::TRUE;
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

void CDlgSetupGen::OnOK()
{
    if (UpdateData(plat::TRUE))
        accept();
}

void CDlgSetupGen::OnCancel()
{
    reject();
}

}  // namespace instr
