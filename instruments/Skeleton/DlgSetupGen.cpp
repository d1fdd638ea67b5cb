// CDlgSetupGen: the set-up values to and from the generator's record.
#include "DlgSetupGen.h"

#include "platform/ui.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace instr {

// Choice and user value do not sit in like-numbered fields: the internal resistance takes its
// choice from m_nAux2 but its value from m_dAux3. PutInto must mirror this mapping exactly, or a
// value comes back in another field.
void CDlgSetupGen::SetFrom(const halvorsk::tagGEN_SETUP& setup)
{
    m_nLoadSel = setup.m_nAux1;
    m_dLoadUser = setup.m_dAux1;
    m_nRIntSel = setup.m_nAux2;
    m_dRIntUser = setup.m_dAux3;
    m_nRefPoint = setup.m_nAux3;
    m_nUnits = setup.m_nAux4;
}

// Writes just these six fields, so m_dAux2 and m_dAux4, the effective load and resistance used by
// CGeneratorWnd::ToUnit, keep their old values.
void CDlgSetupGen::PutInto(halvorsk::tagGEN_SETUP& setup) const
{
    setup.m_nAux1 = m_nLoadSel;
    setup.m_dAux1 = m_dLoadUser;
    setup.m_nAux2 = m_nRIntSel;
    setup.m_dAux3 = m_dRIntUser;
    setup.m_nAux3 = m_nRefPoint;
    setup.m_nAux4 = m_nUnits;
}

void CDlgSetupGen::AddOkCancel(QVBoxLayout* top)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AddControl(plat::IDOK, new QPushButton(QStringLiteral("OK"), this)));
    buttons->addWidget(AddControl(plat::IDCANCEL, new QPushButton(QStringLiteral("Cancel"), this)));
    top->addLayout(buttons);
}

}  // namespace instr
