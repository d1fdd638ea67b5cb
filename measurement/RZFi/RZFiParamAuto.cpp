// CRZFiParamAuto: the auto step of the R, |Z| wizard.
#include "RZFiParamAuto.h"

#include "RZFiIds.h"

namespace olvendra {

CRZFiParamAuto::CRZFiParamAuto(QWidget* parent, const measurement::StepEnvironment& env)
    : measurement::CParamAutoStep(IDD_AUTO, parent, env)
{
}

}  // namespace olvendra
