// The refine dialog (template 1009) of the R, |Z| measurement: start, stop and step in Hz.
#pragma once

#include "SpecificationDialog.h"

namespace olvendra {

class CRZFiSpecification : public measurement::CSpecificationDialog {
public:
    explicit CRZFiSpecification(QWidget* parent);
};

}  // namespace olvendra
