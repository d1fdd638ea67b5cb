// CAbstract_AFCParamAuto: the frequency response wizard's data for the framework's step.
#include "Abstract_AFCParamAuto.h"

#include "Abstract_AFCIds.h"

namespace nimbrocal {

CAbstract_AFCParamAuto::CAbstract_AFCParamAuto(QWidget* parent, const measurement::StepEnvironment& env)
    : measurement::CParamAutoStep(IDD_AUTO, parent, {env.setup, env.outInfo, HelpOf(IDD_AUTO)}, true)
{
}

}  // namespace nimbrocal
