// CProcedureStep: the procedure radios and their tooltips.
#include "ProcedureStep.h"

#include "StepIds.h"
#include "StepTemplate.h"

namespace measurement {

namespace {

using plat::DialogControl;

// Offers four procedures as one radio group and keeps the choice as an index. GiveMembers loads
// the index from the settings, DoDataExchange ties it to the radios and TakeMembers writes it
// back, while OnInitDialog adds the tooltips. The order of the radios in the template fixes the
// numbers, 0 for auto, 1 for ordinary, 2 for neighbourhood and 3 for table, so reordering them
// would change what a stored value means.
const int kProcedureRadios[] = {IDC_PROCEDURE_AUTO, IDC_PROCEDURE_ORDINARY, IDC_PROCEDURE_NEIGHBOURHOOD,
                                IDC_PROCEDURE_TABLE};

plat::DialogTemplate Template(const ProcedureStepTexts& texts)
{
    plat::DialogTemplate t{215, texts.cy, {
        {DialogControl::group, plat::IDC_STATIC, {10, 7, 195, 66}, texts.group, texts.groupEnglish},
        {DialogControl::radio, IDC_PROCEDURE_AUTO, {22, 20, 120, 10}, "авто", "auto", plat::WS_GROUP},
        {DialogControl::radio, IDC_PROCEDURE_ORDINARY, {22, 33, 120, 10}, "обычное", "ordinary"},
        {DialogControl::radio, IDC_PROCEDURE_NEIGHBOURHOOD, {22, 46, 120, 10}, "в окрестности", "in the neighbourhood"},
        {DialogControl::radio, IDC_PROCEDURE_TABLE, {22, 59, 120, 10}, "по таблице", "by the table"},
    }};
    // The buttons hang from the bottom edge. The group ends at 7 + 66 = 73, so texts.cy has to be
    // above 94 for them to stay clear of it.
    AddWizardButtons(t.items, t.cx, texts.cy - 21, kAllButtons);
    return t;
}

}  // namespace

CProcedureStep::CProcedureStep(plat::UINT templateId, QWidget* parent, plat::UINT helpContext,
                               const ProcedureStepTexts& texts)
    : CStepDialog(templateId, parent, helpContext), m_texts(texts)
{
}

void CProcedureStep::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template(m_texts));
    setWindowTitle(TemplateText(m_texts.caption, m_texts.captionEnglish));
}

void CProcedureStep::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
    m_nProcedure = s.m_nProcedure;
}

void CProcedureStep::TakeMembers(CMeasureSettings& s, int&) const
{
    // The pair is only received by this step and isn't written back.
    s.m_nProcedure = m_nProcedure;
}

void CProcedureStep::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Radio(pDX, IDC_PROCEDURE_AUTO, m_nProcedure);
}

plat::BOOL CProcedureStep::OnInitDialog()
{
    CStepDialog::OnInitDialog();
    if (!m_ToolTip.Create(this, plat::TTS_ALWAYSTIP))
        return plat::TRUE;  // the step works without tooltips
    for (int id : kProcedureRadios) {
        // The id serves twice: it finds the radio and, as in MFC's AddTool, names the string
        // resource with the tooltip's text. A failure here returns before Activate and leaves the
        // remaining radios without a tool.
        if (!m_ToolTip.AddTool(GetDlgItem(id), plat::UINT(id)))
            return plat::TRUE;
    }
    m_ToolTip.Activate(plat::TRUE);
    // As in MFC, TRUE lets the dialog place the initial focus itself.
    return plat::TRUE;
}

}  // namespace measurement
