// CAmplitudeSpecification: the refinement's levels and the check that lets "Ok" on.
#include "AmplitudeSpecification.h"

#include "AmplitudeIds.h"
#include "MeasurementHelpers.h"
#include "StepControls.h"
#include "StepDialog.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "platform/ui.h"

#include <QLineEdit>

#include <cmath>

namespace lumbrecht {

namespace {

using namespace measurement;
using plat::DialogControl;

// Asks for the start, stop and step of a refinement run and keeps "Ok" off until they make a
// sweep. The template is built once and carries volt labels, which OnInitDialog replaces when the
// dialog works in dBn. Every edit of a field runs the same check again on the texts, while
// DoDataExchange ties the three fields to the public members that the caller reads.
const plat::DialogTemplate& RefinementTemplate()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{189, 79, {}};
        const RowColumns columns{8, 100, 110, 50, 164, 22};
        AddRows(t.items, columns, 6, 14,
                {rows::VoltsLevel(IDC_LEVEL_START, "U начальное", "U start", IDC_START_UNIT, IDC_START_LABEL),
                 rows::VoltsLevel(IDC_LEVEL_STOP, "U конечное", "U stop", IDC_STOP_UNIT, IDC_STOP_LABEL),
                 rows::VoltsLevel(IDC_LEVEL_STEP, "шаг по напряжению", "voltage step", IDC_STEP_UNIT, IDC_STEP_LABEL)});
        t.items.push_back({DialogControl::button, plat::IDOK, {30, 58, 50, 14}, "Ok", nullptr, plat::BS_DEFPUSHBUTTON});
        t.items.push_back({DialogControl::button, plat::IDCANCEL, {108, 58, 50, 14}, "Отмена", "Cancel"});
        return t;
    }();
    return tmpl;
}

}  // namespace

// The unit is fixed for the dialog's life; it changes only the texts, and the numbers are not
// converted.
CAmplitudeSpecification::CAmplitudeSpecification(QWidget* parent, bool inDBn)
    : halvorsk::CDialogM(IDD_SPECIFICATION, parent), m_bInDBn(inDBn)
{
    m_nIDHelp = IDH_AMPLITUDE;
}

void CAmplitudeSpecification::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, RefinementTemplate());
    setWindowTitle(TemplateText("Данные для уточнения характеристики", "Refinement data"));
}

// No range is checked in this exchange; the limits are kept by EnableOkForTheFields, which holds
// "Ok" back.
void CAmplitudeSpecification::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Text(pDX, IDC_LEVEL_START, m_dStart);
    plat::DDX_Text(pDX, IDC_LEVEL_STOP, m_dStop);
    plat::DDX_Text(pDX, IDC_LEVEL_STEP, m_dStep);
}

plat::BOOL CAmplitudeSpecification::OnInitDialog()
{
    // The base class goes first, because the texts and connections below need the controls in
    // place.
    halvorsk::CDialogM::OnInitDialog();
    if (m_bInDBn) {
        for (int id : {IDC_START_UNIT, IDC_STOP_UNIT, IDC_STEP_UNIT})
            SetDlgItemText(id, QStringLiteral(" дБн"));
        SetDlgItemText(IDC_START_LABEL, measurement::ResourceText(IDS_START_DBN));
        SetDlgItemText(IDC_STOP_LABEL, measurement::ResourceText(IDS_STOP_DBN));
        SetDlgItemText(IDC_STEP_LABEL, measurement::ResourceText(IDS_STEP_DBN));
    }
    for (int id : {IDC_LEVEL_START, IDC_LEVEL_STOP, IDC_LEVEL_STEP})
        if (auto* field = Item<QLineEdit>(id))
            QObject::connect(field, &QLineEdit::textChanged, this, [this] { EnableOkForTheFields(); });
    // The signal reports only later edits, so the opening state is set here. With the members left
    // at 0 the step is not positive and "Ok" starts off.
    EnableOkForTheFields();
    return plat::TRUE;
}

// The stop above the start and a step within the span; a step of 0 or below would give no
// usable sweep, so "Ok" waits for a positive one.
void CAmplitudeSpecification::EnableOkForTheFields()
{
    double values[3] = {};
    bool numbers = true;
    const int ids[] = {IDC_LEVEL_START, IDC_LEVEL_STOP, IDC_LEVEL_STEP};
    for (int k = 0; k < 3; ++k) {
        bool number = false;
        values[k] = GetDlgItemText(ids[k]).trimmed().toDouble(&number);
        numbers = numbers && number && std::isfinite(values[k]);
    }
    // The order matters: CheckFreqParam is reached only with three finite numbers and a positive
    // step.
    const bool valid = numbers && values[2] > 0.0 && halvorsk::CheckFreqParam(values[0], values[1], values[2]) != 0;
    EnableDlgItem(plat::IDOK, valid);
}

plat::BOOL CAmplitudeSpecification::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // The low word is the control's id and the high word its notification, so only a click on help
    // ends here; other commands go to the base class.
    if (plat::LOWORD(wParam) == plat::IDHELP && plat::HIWORD(wParam) == plat::BN_CLICKED) {
        ShowDialogHelp(*this);
        return plat::TRUE;
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

}  // namespace lumbrecht
