// CRZFistep3: the scheme step with the R, |Z| wizard's picture and caption.
#include "RZFistep3.h"

#include "RZFiIds.h"
#include "SchemePicture.h"

namespace olvendra {

CRZFistep3::CRZFistep3(QWidget* parent)
    : measurement::CSchemeStep(IDD_SCHEME, parent, IDH_RZFI,
                               {385, 341, IDC_SCHEME, {8, 18, 369, 276}, 318,
                                "Настройка параметров измерения R, Z, X, Fi, Шаг %d из ...",
                                "R, Z, X, Fi measurement settings, step %d of ..."},
                               SchemePicture())
{
}

}  // namespace olvendra
