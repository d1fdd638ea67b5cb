// CKanalZatuchstep2: the parameter step with its role's template.
#include "KanalZatuchstep2.h"

#include "KanalZatuchIds.h"

namespace ferrostek {

CKanalZatuchstep2::CKanalZatuchstep2(QWidget* parent, const halvorsk::tagSetup& setup, bool outInfo)
    : CKanalZatuchParams(IDD_GENERATOR_PARAMETERS, parent, setup, outInfo, false)
{
}

}  // namespace ferrostek
