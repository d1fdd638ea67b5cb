// The connection-scheme step (template 1004): how to wire the instrument to the object before
// the measurement starts; the same picture for every pair and model.
#pragma once

#include "SchemeStep.h"

namespace olvendra {

class CRZFistep3 : public measurement::CSchemeStep {
public:
    explicit CRZFistep3(QWidget* parent);
};

}  // namespace olvendra
