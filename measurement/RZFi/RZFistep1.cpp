// CRZFistep1: the pair list and its exchange.
#include "RZFistep1.h"

#include "InstrumentPairs.h"
#include "RZFiIds.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "tagSetup.h"

#include <QComboBox>

namespace olvendra {

namespace {

using plat::DialogControl;

constexpr int kOlderModelMissingLine = 1;  // "ГНЧ/селективник"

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

CRZFistep1::CRZFistep1(QWidget* parent, const halvorsk::tagSetup& setup)
    : measurement::CStepDialog(IDD_PAIR, parent, IDH_RZFI), m_bNewModel(setup.m_bNewHF25)
{
}

void CRZFistep1::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template());
    setWindowTitle(measurement::TemplateText("Настройка параметров измерения АЧХ, Шаг 1 из ...",
                                             "Measurement settings, step 1 of ..."));
    QStringList pairs;
    for (int pair = 0; pair < measurement::kPairCount; ++pair)
        pairs << QString::fromUtf8(measurement::Pair(pair)->text);
    measurement::SetListLines(*this, IDC_PAIR, pairs);
}

void CRZFistep1::GiveMembers(const measurement::CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
}

void CRZFistep1::TakeMembers(measurement::CMeasureSettings& s, int&) const
{
    s.m_nPair = m_nPair;
}

void CRZFistep1::DoDataExchange(plat::CDataExchange* pDX)
{
    measurement::DDX_CBIndex(pDX, IDC_PAIR, m_nPair);
    if (pDX->m_bSaveAndValidate && !m_bNewModel && m_nPair > 0)
        m_nPair += 1;  // line 1 of the shorter list is pair 2
}

plat::BOOL CRZFistep1::OnInitDialog()
{
    measurement::CStepDialog::OnInitDialog();
    auto* list = Item<QComboBox>(IDC_PAIR);
    list->setCurrentIndex(m_nPair);
    if (!m_bNewModel)
        list->removeItem(kOlderModelMissingLine);
    return plat::TRUE;
}

}  // namespace olvendra
