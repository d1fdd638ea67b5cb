// CAbstract_AFCstep1: the frequency response wizard's data for the framework's step.
#include "Abstract_AFCstep1.h"

#include "Abstract_AFCIds.h"
#include "tagSetup.h"

namespace nimbrocal {

CAbstract_AFCstep1::CAbstract_AFCstep1(QWidget* parent, const halvorsk::tagSetup& setup)
    : measurement::CPairStep(IDD_PAIR, parent, HelpOf(IDD_PAIR), measurement::InstrumentPairList(),
                             setup.m_bNewHF25)
{
}

}  // namespace nimbrocal
