// The step dialogs' own checks.
#include "DataValidation.h"

#include "DialogM.h"
#include "StepIds.h"
#include "StringHelpers.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QWidget>

namespace measurement {

namespace {

// Shows the message with the bound in its %1 place, moves the focus to the field if the dialog has
// it, and marks the exchange failed, which silences the later checks.
void Fail(plat::CDataExchange* pDX, int id, unsigned message, double bound)
{
    const QString number = QString::fromStdString(plat::Format("%.15g", bound));
    plat::AfxMessageBox(QString::fromStdString(tessaprim::LS(message)).arg(number),
                        plat::MB_ICONEXCLAMATION | plat::MB_OK);
    if (QWidget* field = pDX->m_pDlgWnd->GetDlgItem(id))
        field->setFocus();
    pDX->m_bFailed = true;
}

bool Checking(const plat::CDataExchange* pDX)
{
    return pDX->m_bSaveAndValidate && !pDX->m_bFailed;
}

}  // namespace

void DDV_GreaterThan(plat::CDataExchange* pDX, int id, double& value, double bound)
{
    // The bound itself is refused: with bound 5, the value 5 fails and 5.1 passes.
    if (Checking(pDX) && value <= bound)
        Fail(pDX, id, IDS_GREATER_THAN, bound);
}

void DDV_Neighbourhood(plat::CDataExchange* pDX, int id, double centre, double width, double fMin,
                       double fMax)
{
    if (!Checking(pDX))
        return;
    // Centre 100 and width 40 span 80 to 120: fMax 110 fails at the top, fMax 120 passes. The top
    // is tested first, so a span too wide at both ends gives one message.
    if (centre + width / 2 > fMax)
        Fail(pDX, id, IDS_NEIGHBOURHOOD_TOP, fMax);
    else if (centre - width / 2 < fMin)
        Fail(pDX, id, IDS_NEIGHBOURHOOD_BOTTOM, fMin);
}

void DDX_TextInRange(plat::CDataExchange* pDX, int id, double& member, double low, double high)
{
    if (pDX->m_bFailed)
        return;
    // The exchange works on a copy, so a rejected number never reaches the member.
    double value = member;
    plat::DDX_Text(pDX, id, value);
    halvorsk::CDialogM::DDV_MinMaxDouble(pDX, id, value, low, high);
    if (!pDX->m_bFailed)
        member = value;
}

}  // namespace measurement
