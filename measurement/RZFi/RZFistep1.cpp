// CRZFistep1: the pair step with the R, |Z| wizard's help.
#include "RZFistep1.h"

#include "RZFiIds.h"
#include "tagSetup.h"

namespace olvendra {

CRZFistep1::CRZFistep1(QWidget* parent, const halvorsk::tagSetup& setup)
    : measurement::CPairStep(IDD_PAIR, parent, IDH_RZFI, measurement::InstrumentPairList(), setup.m_bNewHF25)
{
}

}  // namespace olvendra
