// The refine dialog (template 1009) of the frequency response measurement: start, stop and step in kHz.
#pragma once

#include "SpecificationDialog.h"

namespace nimbrocal {

class CAbstract_AFCSpecification : public measurement::CSpecificationDialog {
public:
    explicit CAbstract_AFCSpecification(QWidget* parent);
};

}  // namespace nimbrocal
