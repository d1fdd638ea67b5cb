// CPanorama_SelVSpecification: the refinement's frequencies and their span check.
#include "Panorama_SelVSpecification.h"

#include "MeasurementHelpers.h"
#include "PanoramaIds.h"
#include "StepDialog.h"
#include "StepTemplate.h"
#include "platform/ui.h"

namespace zintobar {

namespace {

using namespace measurement;
using plat::DialogControl;

// Asks for the start, stop and step of a refinement run and offers "Ok" only for a span that can
// be measured. The caller fills the three members before the dialog opens and reads them after
// "Ok". When a field loses focus, OnCommand calls OnSpanCheck, which reads the fields into the
// members and switches the button by the result.
const plat::DialogTemplate& RefinementTemplate()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{189, 78, {}};
        AddRows(t.items, {8, 100, 110, 50, 164, 18}, 6, 16,
                {rows::FreqStart("кГц"), rows::FreqStop("кГц"), rows::FreqStep("кГц")});
        t.items.push_back({DialogControl::button, plat::IDOK, {30, 58, 50, 14}, "Ok", nullptr, plat::BS_DEFPUSHBUTTON});
        t.items.push_back({DialogControl::button, plat::IDCANCEL, {108, 58, 50, 14}, "Отмена", "Cancel"});
        return t;
    }();
    return tmpl;
}

}  // namespace

CPanorama_SelVSpecification::CPanorama_SelVSpecification(QWidget* parent)
    : halvorsk::CDialogM(IDD_SPECIFICATION, parent)
{
    m_nIDHelp = IDH_PANORAMA;
}

void CPanorama_SelVSpecification::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, RefinementTemplate());
    setWindowTitle(TemplateText("Данные для уточнения характеристики", "Refinement data"));
}

// The fields go in the order start, stop, step, and the first failure ends the transfer, so later
// members keep the values they had.
void CPanorama_SelVSpecification::DoDataExchange(plat::CDataExchange* pDX)
{
    for (const auto& [id, member] : {std::pair{int(IDC_FREQ_START), &m_dFreqStart}, {int(IDC_FREQ_STOP), &m_dFreqStop},
                                     {int(IDC_FREQ_STEP), &m_dFreqStep}})
        if (!pDX->m_bFailed)
            plat::DDX_Text(pDX, id, *member);
}

// A refinement with a step of 0 or below has no points to measure: "Ok" waits for one above 0.
void CPanorama_SelVSpecification::OnSpanCheck()
{
    UpdateData(plat::TRUE);
    // The step is tested first, so CheckFreqParam is not called with a step of 0 or below.
    EnableDlgItem(plat::IDOK, m_dFreqStep > 0.0 && halvorsk::CheckFreqParam(m_dFreqStart, m_dFreqStop, m_dFreqStep));
}

// Focus and help messages handled here end with TRUE and do not reach the base; the rest go on to
// CDialogM.
plat::BOOL CPanorama_SelVSpecification::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && (id == IDC_FREQ_START || id == IDC_FREQ_STOP || id == IDC_FREQ_STEP)) {
        OnSpanCheck();
        return plat::TRUE;
    }
    if (id == plat::IDHELP && plat::HIWORD(wParam) == plat::BN_CLICKED) {
        ShowDialogHelp(*this);
        return plat::TRUE;
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

}  // namespace zintobar
