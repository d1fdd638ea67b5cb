// CKanalZatuchstep1: the role list and its exchange.
#include "KanalZatuchstep1.h"

#include "KanalZatuchIds.h"
#include "StepControls.h"
#include "StepTemplate.h"

#include <QComboBox>

namespace ferrostek {

namespace {

using plat::DialogControl;

const plat::DialogTemplate& Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 123, {
            {DialogControl::label, plat::IDC_STATIC, {10, 12, 195, 10}, "Выберите режим:", "Choose the role:"},
            {DialogControl::custom, IDC_ROLE, {10, 28, 195, 12}, "", nullptr, 0, measurement::NewTeskList},
        }};
        measurement::AddWizardButtons(t.items, t.cx, 100, measurement::kNoBackButton);
        return t;
    }();
    return tmpl;
}

}  // namespace

CKanalZatuchstep1::CKanalZatuchstep1(QWidget* parent) : measurement::CStepDialog(IDD_ROLE, parent, IDH_ZATUCH) {}

void CKanalZatuchstep1::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template());
    // The caption has no number to fill in.
    setWindowTitle(measurement::TemplateText("Настройка параметров измерения затухания в канале, Шаг 1 из ...",
                                             "Channel attenuation settings, step 1 of ..."));
    measurement::SetListLines(*this, IDC_ROLE,
                              {QStringLiteral("Генератор"), QStringLiteral("Селективный вольтметр")});
}

void CKanalZatuchstep1::GiveMembers(const measurement::CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nRole = s.m_nPair;
}

void CKanalZatuchstep1::TakeMembers(measurement::CMeasureSettings& s, int&) const { s.m_nPair = m_nRole; }

void CKanalZatuchstep1::DoDataExchange(plat::CDataExchange* pDX) { measurement::DDX_CBIndex(pDX, IDC_ROLE, m_nRole); }

plat::BOOL CKanalZatuchstep1::OnInitDialog()
{
    measurement::CStepDialog::OnInitDialog();
    Item<QComboBox>(IDC_ROLE)->setCurrentIndex(m_nRole);
    return plat::TRUE;
}

}  // namespace ferrostek
