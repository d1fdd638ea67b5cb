// CRZFistep3: the caption's step and the scheme picture.
#include "RZFistep3.h"

#include "RZFiIds.h"
#include "SchemePicture.h"
#include "StepTemplate.h"
#include "platform/picturestatic.h"

namespace olvendra {

namespace {

using plat::DialogControl;

QWidget* NewPicture(QWidget* parent)
{
    return new plat::CPictureStatic(parent);
}

const plat::DialogTemplate& Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{385, 341, {
            {DialogControl::label, plat::IDC_STATIC, {8, 6, 150, 9}, "Схема соединения", "Connection scheme"},
            {DialogControl::custom, IDC_SCHEME, {8, 18, 369, 276}, "", nullptr, 0, NewPicture},
        }};
        measurement::AddWizardButtons(t.items, t.cx, 318, measurement::kAllButtons);
        return t;
    }();
    return tmpl;
}

}  // namespace

CRZFistep3::CRZFistep3(QWidget* parent) : measurement::CStepDialog(IDD_SCHEME, parent, IDH_RZFI) {}

void CRZFistep3::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template());
    setWindowTitle(measurement::TemplateText("Настройка параметров измерения R, Z, X, Fi, Шаг %d из ...",
                                             "R, Z, X, Fi measurement settings, step %d of ..."));
}

void CRZFistep3::GiveMembers(const measurement::CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
}

plat::BOOL CRZFistep3::OnInitDialog()
{
    measurement::CStepDialog::OnInitDialog();
    FormatCaption();
    m_bitmap = QPixmap::fromImage(SchemePicture());
    if (auto* picture = Item<plat::CPictureStatic>(IDC_SCHEME))
        picture->SetBitmap(m_bitmap);
    return plat::TRUE;
}

}  // namespace olvendra
