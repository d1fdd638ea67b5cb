// The procedure step (template 1003): auto, ordinary, neighbourhood or table, each radio with
// its tooltip.
#pragma once

#include "ProcedureStep.h"

namespace olvendra {

class CRZFistep21 : public measurement::CProcedureStep {
public:
    explicit CRZFistep21(QWidget* parent);
};

}  // namespace olvendra
