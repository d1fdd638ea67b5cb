// CPanorama_SelVstep1: the pair list and its exchange.
#include "Panorama_SelVstep1.h"

#include "PanoramaIds.h"
#include "StepControls.h"
#include "StepTemplate.h"

#include <QComboBox>

namespace zintobar {

namespace {

using plat::DialogControl;

const plat::DialogTemplate& Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 123, {
            {DialogControl::label, plat::IDC_STATIC, {10, 12, 195, 10}, "Выберите какую пару приборов задействовать :",
             "Choose the pair of instruments to use:"},
            {DialogControl::custom, IDC_PAIR, {10, 28, 195, 12}, "", nullptr, 0, measurement::NewTeskList},
        }};
        measurement::AddWizardButtons(t.items, t.cx, 100, measurement::kNoBackButton);
        return t;
    }();
    return tmpl;
}

}  // namespace

CPanorama_SelVstep1::CPanorama_SelVstep1(QWidget* parent) : CPanoramaStep(IDD_PAIR, parent, {IDC_PAIR}) {}

void CPanorama_SelVstep1::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template());
    setWindowTitle(measurement::TemplateText("Настройка параметров измерения панорамы, Шаг 1 из ...",
                                             "Panorama measurement settings, step 1 of ..."));
    measurement::SetListLines(*this, IDC_PAIR,
                              {QStringLiteral("ГВЧ/селективник"), QStringLiteral("ГВЧ/ВЧ вольтметр"),
                               QStringLiteral("ГВЧ/ВЧ амперметр"), QStringLiteral("ГНЧ/НЧ вольтметр"),
                               QStringLiteral("ГНЧ/НЧ амперметр")});
}

void CPanorama_SelVstep1::GiveMembers(const measurement::CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
}

void CPanorama_SelVstep1::TakeMembers(measurement::CMeasureSettings& s, int&) const
{
    s.m_nPair = m_nPair;
}

void CPanorama_SelVstep1::DoDataExchange(plat::CDataExchange* pDX)
{
    measurement::DDX_CBIndex(pDX, IDC_PAIR, m_nPair);
}

plat::BOOL CPanorama_SelVstep1::OnInitDialog()
{
    CPanoramaStep::OnInitDialog();
    Item<QComboBox>(IDC_PAIR)->setCurrentIndex(m_nPair);
    return plat::TRUE;
}

}  // namespace zintobar
