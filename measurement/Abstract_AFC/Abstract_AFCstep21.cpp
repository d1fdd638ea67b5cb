// CAbstract_AFCstep21: the frequency response wizard's data for the framework's step.
#include "Abstract_AFCstep21.h"

#include "Abstract_AFCIds.h"

namespace nimbrocal {

CAbstract_AFCstep21::CAbstract_AFCstep21(QWidget* parent)
    : measurement::CProcedureStep(IDD_PROCEDURE, parent, HelpOf(IDD_PROCEDURE),
                                  {104, "Настройка параметров измерения АЧХ, Шаг 2 из ...",
                                   "Frequency response settings, step 2 of ...", "Выберите процедуру измерения АЧХ",
                                   "Choose the measurement procedure"})
{
}

}  // namespace nimbrocal
