// The instrument-pair step (template 1000) of the frequency response wizard.
#pragma once

#include "PairStep.h"

namespace halvorsk {
struct tagSetup;
}

namespace nimbrocal {

class CAbstract_AFCstep1 : public measurement::CPairStep {
public:
    CAbstract_AFCstep1(QWidget* parent, const halvorsk::tagSetup& setup);
};

}  // namespace nimbrocal
