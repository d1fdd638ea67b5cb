// The scheme and the run of the test.
#include "Zorquaint.h"

#include "Digitalstep2.h"
#include "Digitalstep3.h"

namespace zorquaint {

std::unique_ptr<measurement::CWizardStep> CZorquaint::MakeScheme(QWidget*)
{
    return std::make_unique<CDigitalstep2>(Host());
}

std::unique_ptr<measurement::CWizardStep> CZorquaint::MakeRun(QWidget* parent)
{
    return std::make_unique<CDigitalstep3>(Host(), parent);
}

}  // namespace zorquaint
