// CSpecificationDialog: the refinement's frequencies and full scale.
#include "SpecificationDialog.h"

#include "RangeLists.h"
#include "StepIds.h"
#include "StepControls.h"
#include "StepDialog.h"
#include "StepTemplate.h"
#include "platform/ui.h"

#include <QLineEdit>

#include <cmath>

#include <QComboBox>

namespace measurement {

namespace {

using plat::DialogControl;

// Asks for the start, stop and step of a refinement run and the meter's full scale. The template
// is put together from the shared step rows, and the data exchange links its four fields to the
// public members. The caller sets those members, with the pair and the unit, before the dialog
// opens, because the initialisation fills the range list from them. From then on each edit of the
// step decides anew whether "Ok" is enabled.
plat::DialogTemplate Template(const char* unit)
{
    plat::DialogTemplate t{189, 93, {}};
    // Rows start at 6 and are 14 apart, so the four stand at 6, 20, 34 and 48, and the last ends
    // above the buttons at 72.
    const RowColumns columns{8, 100, 110, 50, 164, 18};
    AddRows(t.items, columns, 6, 14, {rows::FreqStart(unit), rows::FreqStop(unit), rows::FreqStep(unit), rows::Range()});
    t.items.push_back({DialogControl::button, plat::IDOK, {30, 72, 50, 14}, "Ok", nullptr, plat::BS_DEFPUSHBUTTON});
    t.items.push_back({DialogControl::button, plat::IDCANCEL, {108, 72, 50, 14}, "Отмена", "Cancel"});
    return t;
}

}  // namespace

CSpecificationDialog::CSpecificationDialog(plat::UINT templateId, QWidget* parent, plat::UINT helpContext,
                                           const char* unit)
    : halvorsk::CDialogM(templateId, parent), m_unit(unit)
{
    m_nIDHelp = helpContext;
}

void CSpecificationDialog::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template(m_unit));
    setWindowTitle(TemplateText("Данные для уточнения характеристики", "Refinement data"));
}

void CSpecificationDialog::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Text(pDX, IDC_FREQ_START, m_dFreqStart);
    plat::DDX_Text(pDX, IDC_FREQ_STOP, m_dFreqStop);
    plat::DDX_Text(pDX, IDC_FREQ_STEP, m_dFreqStep);
    DDX_CBIndex(pDX, IDC_RANGE, m_nRange);
}

plat::BOOL CSpecificationDialog::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    auto* range = Item<QComboBox>(IDC_RANGE);
    FillRangeCombo(range, m_nPair, m_nUnit);
    // The index can only be selected once the list has its lines, so this has to follow the
    // filling.
    range->setCurrentIndex(m_nRange);
    if (auto* step = Item<QLineEdit>(IDC_FREQ_STEP))
        QObject::connect(step, &QLineEdit::textChanged, this, [this] { EnableOkForTheStep(); });
    // The signal reports later edits only; this call judges the text the dialog opens with.
    EnableOkForTheStep();
    return plat::TRUE;
}

// A refinement with a step of 0 or below would never end: "Ok" waits for a positive step.
void CSpecificationDialog::EnableOkForTheStep()
{
    bool number = false;
    // An empty field or a decimal comma such as "0,5" fails the conversion. The text "inf"
    // converts and is above 0, hence the separate test for a finite number.
    const double step = GetDlgItemText(IDC_FREQ_STEP).trimmed().toDouble(&number);
    EnableDlgItem(plat::IDOK, number && std::isfinite(step) && step > 0.0);
}

plat::BOOL CSpecificationDialog::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::LOWORD(wParam) == plat::IDHELP && plat::HIWORD(wParam) == plat::BN_CLICKED) {
        ShowDialogHelp(*this);
        return plat::TRUE;
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

}  // namespace measurement
