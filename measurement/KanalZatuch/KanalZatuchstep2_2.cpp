// CKanalZatuchstep2_2: the parameter step with its role's template.
#include "KanalZatuchstep2_2.h"

#include "KanalZatuchIds.h"

namespace ferrostek {

CKanalZatuchstep2_2::CKanalZatuchstep2_2(QWidget* parent, const halvorsk::tagSetup& setup, bool outInfo)
    : CKanalZatuchParams(IDD_RECEIVER_PARAMETERS, parent, setup, outInfo, true)
{
}

}  // namespace ferrostek
