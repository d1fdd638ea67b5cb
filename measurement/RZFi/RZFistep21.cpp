// CRZFistep21: the procedure radios and their tooltips.
#include "RZFistep21.h"

#include "RZFiIds.h"
#include "StepTemplate.h"

namespace olvendra {

namespace {

using plat::DialogControl;

const int kProcedureRadios[] = {IDC_PROCEDURE_AUTO, IDC_PROCEDURE_ORDINARY, IDC_PROCEDURE_NEIGHBOURHOOD,
                                IDC_PROCEDURE_TABLE};

const plat::DialogTemplate& Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 104, {
            {DialogControl::group, plat::IDC_STATIC, {10, 7, 195, 66}, "Выберите процедуру измерения АЧХ",
             "Choose the measurement procedure"},
            {DialogControl::radio, IDC_PROCEDURE_AUTO, {22, 20, 120, 10}, "авто", "auto", plat::WS_GROUP},
            {DialogControl::radio, IDC_PROCEDURE_ORDINARY, {22, 33, 120, 10}, "обычное", "ordinary"},
            {DialogControl::radio, IDC_PROCEDURE_NEIGHBOURHOOD, {22, 46, 120, 10}, "в окрестности", "in the neighbourhood"},
            {DialogControl::radio, IDC_PROCEDURE_TABLE, {22, 59, 120, 10}, "по таблице", "by the table"},
        }};
        measurement::AddWizardButtons(t.items, t.cx, 83, measurement::kAllButtons);
        return t;
    }();
    return tmpl;
}

}  // namespace

CRZFistep21::CRZFistep21(QWidget* parent) : measurement::CStepDialog(IDD_PROCEDURE, parent, IDH_RZFI) {}

void CRZFistep21::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template());
    setWindowTitle(measurement::TemplateText("Настройка параметров измерения АЧХ, Шаг 2 из ...",
                                             "Measurement settings, step 2 of ..."));
}

void CRZFistep21::GiveMembers(const measurement::CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
    m_nProcedure = s.m_nProcedure;
}

void CRZFistep21::TakeMembers(measurement::CMeasureSettings& s, int&) const
{
    s.m_nProcedure = m_nProcedure;
}

void CRZFistep21::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Radio(pDX, IDC_PROCEDURE_AUTO, m_nProcedure);
}

plat::BOOL CRZFistep21::OnInitDialog()
{
    measurement::CStepDialog::OnInitDialog();
    if (!m_ToolTip.Create(this, plat::TTS_ALWAYSTIP))
        return plat::TRUE;  // the step works without tooltips
    for (int id : kProcedureRadios) {
        if (!m_ToolTip.AddTool(GetDlgItem(id), plat::UINT(id)))
            return plat::TRUE;
    }
    m_ToolTip.Activate(plat::TRUE);
    return plat::TRUE;
}

}  // namespace olvendra
