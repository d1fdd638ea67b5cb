// CAbstract_AFCSpecification: the frequency response wizard's data for the framework's step.
#include "Abstract_AFCSpecification.h"

#include "Abstract_AFCIds.h"

namespace nimbrocal {

CAbstract_AFCSpecification::CAbstract_AFCSpecification(QWidget* parent)
    : measurement::CSpecificationDialog(IDD_SPECIFICATION, parent, HelpOf(IDD_SPECIFICATION), "кГц")
{
}

}  // namespace nimbrocal
