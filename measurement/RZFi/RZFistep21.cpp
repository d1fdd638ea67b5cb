// CRZFistep21: the procedure step with the R, |Z| wizard's caption.
#include "RZFistep21.h"

#include "RZFiIds.h"

namespace olvendra {

CRZFistep21::CRZFistep21(QWidget* parent)
    : measurement::CProcedureStep(IDD_PROCEDURE, parent, IDH_RZFI,
                                  {104, "Настройка параметров измерения АЧХ, Шаг 2 из ...",
                                   "Measurement settings, step 2 of ...", "Выберите процедуру измерения АЧХ",
                                   "Choose the measurement procedure"})
{
}

}  // namespace olvendra
