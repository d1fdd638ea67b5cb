// Check 134's page: the insulation of the receiver's five groups of circuits.
#pragma once

#include "InsulationPage.h"

namespace quilbrex {

class CPageProv41 : public CInsulationPage {
public:
    CPageProv41()
        : CInsulationPage({
              {"Электропитание", "XT1/1-XT1/4"},
              {"Сигнализация", "XT3/1-XT3/7"},
              {"Контактные выходы команд (ПРМ)", "(ХТ2/66Н - ХТ2/66В) -- (ХТ2/129Н - ХТ2/129В) и",
               "(ХТ2/195Н - ХТ2/195В) -- (ХТ2/258Н - ХТ2/258В)"},
              {"Выходы твердотельных реле команд (ПРМ)", "(ХТ2/50В - ХТ2/50Н) -- (ХТ2/65В - ХТ2/65Н) и",
               "(ХТ2/179В - ХТ2/179Н) -- (ХТ2/194В - ХТ2/194Н)"},
              {"Дополнительные цепи", "XT4/3-XT4/4"},
          })
    {
    }
};

}  // namespace quilbrex
