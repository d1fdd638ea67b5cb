// Check 150's page: the voltages of the four stabilisers at each supply voltage.
#pragma once

#include "SupplyVoltagePage.h"
#include "SupplyVoltageTemplate.h"

namespace second_line {

class CPageProv202 : public CSupplyVoltagePage {
public:
    enum : int { IDD = 199 };

    explicit CPageProv202(CHostConnection* host) : CPageProv202(kSupplyColumnsInTurn, host) {}
    // The supplies' columns laid out in another order.
    CPageProv202(CSupplyColumnPlaces places, CHostConnection* host)
        : CSupplyVoltagePage(IDD, {4, {{5.5, 6.5}, {5.5, 6.5}, {4.5, 5.5}, {23.0, 25.0}}}, SecondLineSupplyPageRule(), host),
          m_places(places)
    {
        setWindowTitle(QStringLiteral("Напряжения"));
    }

protected:
    void BuildTemplate() override
    {
        BuildSupplyVoltageTemplate(*this, {"6±0,5 В", "6±0,5 В", "5±0,5 В", "24±1 В"}, 0, m_places);
    }

private:
    CSupplyColumnPlaces m_places;
};

}  // namespace second_line
