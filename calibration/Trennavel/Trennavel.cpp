// The scheme and the run of the test.
#include "Trennavel.h"

#include "HGen_HMultstep2.h"
#include "HGen_HMultstep3.h"

namespace trennavel {

std::unique_ptr<measurement::CWizardStep> CTrennavel::MakeScheme(QWidget*)
{
    return std::make_unique<CHGen_HMultstep2>(Host());
}

std::unique_ptr<measurement::CWizardStep> CTrennavel::MakeRun(QWidget* parent)
{
    return std::make_unique<CHGen_HMultstep3>(Host(), parent);
}

}  // namespace trennavel
