// The scheme and the run of the test.
#include "Vendrosk.h"

#include "HGen_SelVstep2.h"
#include "HGen_SelVstep3.h"

namespace vendrosk {

std::unique_ptr<measurement::CWizardStep> CVendrosk::MakeScheme(QWidget*)
{
    return std::make_unique<CHGen_SelVstep2>(Host());
}

std::unique_ptr<measurement::CWizardStep> CVendrosk::MakeRun(QWidget* parent)
{
    return std::make_unique<CHGen_SelVstep3>(Host(), parent);
}

}  // namespace vendrosk
