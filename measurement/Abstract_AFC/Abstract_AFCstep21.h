// The procedure step (template 1003) of the frequency response wizard.
#pragma once

#include "ProcedureStep.h"

namespace nimbrocal {

class CAbstract_AFCstep21 : public measurement::CProcedureStep {
public:
    explicit CAbstract_AFCstep21(QWidget* parent);
};

}  // namespace nimbrocal
