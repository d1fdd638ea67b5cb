// The scheme and the run of the test.
#include "Solvethic.h"

#include "LGen_LMultstep2.h"
#include "LGen_LMultstep3.h"

namespace solvethic {

std::unique_ptr<measurement::CWizardStep> CSolvethic::MakeScheme(QWidget*)
{
    return std::make_unique<CLGen_LMultstep2>(Host());
}

std::unique_ptr<measurement::CWizardStep> CSolvethic::MakeRun(QWidget* parent)
{
    return std::make_unique<CLGen_LMultstep3>(Host(), parent);
}

}  // namespace solvethic
