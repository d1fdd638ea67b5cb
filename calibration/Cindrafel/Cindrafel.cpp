// The scheme and the run of the test.
#include "Cindrafel.h"

#include "Oper_LMultstep2.h"
#include "Oper_LMultstep3.h"

namespace cindrafel {

std::unique_ptr<measurement::CWizardStep> CCindrafel::MakeScheme(QWidget*)
{
    return std::make_unique<COper_LMultstep2>(Host());
}

std::unique_ptr<measurement::CWizardStep> CCindrafel::MakeRun(QWidget* parent)
{
    return std::make_unique<COper_LMultstep3>(Host(), parent);
}

}  // namespace cindrafel
