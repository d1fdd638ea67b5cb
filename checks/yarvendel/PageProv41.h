// Check 134's page: the insulation of the transmitter's four groups of circuits.
#pragma once

#include "InsulationPage.h"

namespace yarvendel {

class CPageProv41 : public CInsulationPage {
public:
    CPageProv41()
        : CInsulationPage({
              {"Электропитание", "XT1/3-XT1/6"},
              {"Сигнализация", "XT3/8-XT3/14"},
              {"Контактные выходы команд (ПРД)", "(ХТ2/18Н - ХТ2/18В) -- (ХТ2/49Н - ХТ2/49В) и",
               "(ХТ2/147Н - ХТ2/147В) -- (ХТ2/178Н - ХТ2/178В)"},
              {"Дополнительные цепи", "XT4/7-XT4/8"},
          })
    {
    }
};

}  // namespace yarvendel
