// The instrument-pair step (template 1000) of the R, |Z| wizard.
#pragma once

#include "PairStep.h"

namespace halvorsk {
struct tagSetup;
}

namespace olvendra {

class CRZFistep1 : public measurement::CPairStep {
public:
    CRZFistep1(QWidget* parent, const halvorsk::tagSetup& setup);
};

}  // namespace olvendra
