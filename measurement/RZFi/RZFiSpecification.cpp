// CRZFiSpecification: the refine dialog of the R, |Z| measurement.
#include "RZFiSpecification.h"

#include "RZFiIds.h"

namespace olvendra {

CRZFiSpecification::CRZFiSpecification(QWidget* parent)
    : measurement::CSpecificationDialog(IDD_SPECIFICATION, parent, IDH_RZFI, "Гц")
{
}

}  // namespace olvendra
