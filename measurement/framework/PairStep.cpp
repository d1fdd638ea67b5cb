// CPairStep: the pair list and its exchange.
#include "PairStep.h"

#include "InstrumentPairs.h"
#include "StepControls.h"
#include "StepIds.h"
#include "StepTemplate.h"
#include "tagSetup.h"

#include <QComboBox>

namespace measurement {

namespace {

using plat::DialogControl;

constexpr int kOlderModelMissingLine = 1;  // "ГНЧ/селективник"

const plat::DialogTemplate& Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 123, {
            {DialogControl::label, plat::IDC_STATIC, {10, 12, 195, 10}, "Выберите какую пару приборов задействовать :",
             "Choose the pair of instruments to use:"},
            {DialogControl::custom, IDC_PAIR, {10, 28, 195, 12}, "", nullptr, 0, NewTeskList},
        }};
        AddWizardButtons(t.items, t.cx, 100, kNoBackButton);
        return t;
    }();
    return tmpl;
}

}  // namespace

CPairStep::CPairStep(plat::UINT templateId, QWidget* parent, plat::UINT helpContext, const halvorsk::tagSetup& setup)
    : CStepDialog(templateId, parent, helpContext), m_bNewModel(setup.m_bNewHF25)
{
}

void CPairStep::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template());
    setWindowTitle(TemplateText("Настройка параметров измерения АЧХ, Шаг 1 из ...",
                                             "Measurement settings, step 1 of ..."));
    QStringList pairs;
    for (int pair = 0; pair < kPairCount; ++pair)
        pairs << QString::fromUtf8(Pair(pair)->text);
    SetListLines(*this, IDC_PAIR, pairs);
}

void CPairStep::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
}

void CPairStep::TakeMembers(CMeasureSettings& s, int&) const
{
    s.m_nPair = m_nPair;
}

void CPairStep::DoDataExchange(plat::CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_PAIR, m_nPair);
    if (pDX->m_bSaveAndValidate && !m_bNewModel && m_nPair > 0)
        m_nPair += 1;  // line 1 of the shorter list is pair 2
}

plat::BOOL CPairStep::OnInitDialog()
{
    CStepDialog::OnInitDialog();
    auto* list = Item<QComboBox>(IDC_PAIR);
    list->setCurrentIndex(m_nPair);
    if (!m_bNewModel)
        list->removeItem(kOlderModelMissingLine);
    return plat::TRUE;
}

}  // namespace measurement
