// CAmplitudestep3: the caption's step and the pair's picture.
#include "Amplitudestep3.h"

#include "AmplitudeIds.h"
#include "AmplitudeSchemes.h"
#include "StepTemplate.h"
#include "tagSetup.h"
#include "platform/picturestatic.h"

namespace lumbrecht {

namespace {

using plat::DialogControl;

// Shows how to connect the chosen pair of instruments. The template creates its picture control
// through this factory, GiveMembers brings the pair, and OnInitDialog finds the picture for that
// pair and puts it in the control.
QWidget* NewPicture(QWidget* parent)
{
    return new plat::CPictureStatic(parent);
}

const plat::DialogTemplate& Step3Template()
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

// The wide-band flag is read once from the setup and later picks between the pictures of a pair.
CAmplitudestep3::CAmplitudestep3(QWidget* parent, const halvorsk::tagSetup& setup)
    : measurement::CStepDialog(IDD_SCHEME, parent, IDH_AMPLITUDE), m_bWideBand(setup.m_bNewHF25 != 0)
{
}

void CAmplitudestep3::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step3Template());
    setWindowTitle(measurement::TemplateText("Настройка амплитудной характеристики, Шаг %d",
                                             "Amplitude characteristic settings, step %d"));
}

// Only the pair is taken from the settings, as the picture depends on nothing else in them.
void CAmplitudestep3::GiveMembers(const measurement::CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
}

plat::BOOL CAmplitudestep3::OnInitDialog()
{
    measurement::CStepDialog::OnInitDialog();
    FormatCaption();
    // A pair of 8 or above has no picture id, so m_bitmap stays as it was.
    if (const std::optional<unsigned> id = SchemeBitmapId(m_nPair, m_bWideBand))
        m_bitmap = QPixmap::fromImage(SchemePicture(*id));
    // With a null bitmap the control is left untouched and the step still opens.
    if (auto* picture = Item<plat::CPictureStatic>(IDC_SCHEME); picture && !m_bitmap.isNull())
        picture->SetBitmap(m_bitmap);
    return plat::TRUE;
}

}  // namespace lumbrecht
