// CSchemeStep: the template, the caption's step and the picture.
#include "SchemeStep.h"

#include "StepTemplate.h"
#include "platform/picturestatic.h"

namespace measurement {

namespace {

// Shows a wizard page with a connection picture, laid out from the sizes and texts in m_look.
// BuildTemplate creates the controls, the picture's through NewPicture, and OnInitDialog later
// completes the caption and loads the image. GiveMembers should run before OnInitDialog, so that
// an override of Picture() finds the pair set.
QWidget* NewPicture(QWidget* parent)
{
    return new plat::CPictureStatic(parent);
}

}  // namespace

CSchemeStep::CSchemeStep(plat::UINT templateId, QWidget* parent, plat::UINT helpContext, const SchemeStepLook& look,
                         QImage picture)
    : CStepDialog(templateId, parent, helpContext), m_look(look), m_picture(std::move(picture))
{
}

void CSchemeStep::BuildTemplate()
{
    // The label keeps a margin of 8 on both sides, hence the width of cx - 16.
    plat::DialogTemplate t{m_look.cx, m_look.cy, {
        {plat::DialogControl::label, plat::IDC_STATIC, {8, 6, m_look.cx - 16, m_look.labelHeight}, m_look.label,
         m_look.labelEnglish},
        {plat::DialogControl::custom, m_look.pictureId, m_look.picture, "", nullptr, 0, NewPicture},
    }};
    AddWizardButtons(t.items, t.cx, m_look.buttonsY, kAllButtons);
    plat::BuildDialogTemplate(*this, t);
    setWindowTitle(TemplateText(m_look.caption, m_look.captionEnglish));
}

void CSchemeStep::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
}

plat::BOOL CSchemeStep::OnInitDialog()
{
    CStepDialog::OnInitDialog();
    FormatCaption();
    // Picture() is virtual and may depend on the pair, so it is asked here; a call from the
    // constructor would not reach an override.
    m_bitmap = QPixmap::fromImage(Picture());
    // If the control isn't found, the step opens without its picture.
    if (auto* picture = Item<plat::CPictureStatic>(m_look.pictureId))
        picture->SetBitmap(m_bitmap);
    return plat::TRUE;
}

}  // namespace measurement
