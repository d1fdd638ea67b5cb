// CRZFistepNEIGHBOURHOOD: the neighbourhood step of the R, |Z| wizard.
#include "RZFistepNEIGHBOURHOOD.h"

#include "RZFiIds.h"

namespace olvendra {

CRZFistepNEIGHBOURHOOD::CRZFistepNEIGHBOURHOOD(QWidget* parent, const measurement::StepEnvironment& env)
    : measurement::CNeighbourhoodStep(IDD_NEIGHBOURHOOD, parent, env)
{
}

}  // namespace olvendra
