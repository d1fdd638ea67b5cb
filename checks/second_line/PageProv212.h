// Check 151's page: the voltage of the one stabiliser at each supply voltage.
#pragma once

#include "SupplyVoltagePage.h"
#include "SupplyVoltageTemplate.h"

namespace second_line {

class CPageProv212 : public CSupplyVoltagePage {
public:
    enum : int { IDD = 227 };

    explicit CPageProv212(CHostConnection* host) : CPageProv212(kSupplyColumnsInTurn, host) {}
    // The supplies' columns laid out in another order.
    CPageProv212(CSupplyColumnPlaces places, CHostConnection* host)
        : CSupplyVoltagePage(IDD, {1, {{4.5, 5.5}}}, SecondLineSupplyPageRule(), host), m_places(places)
    {
        setWindowTitle(QStringLiteral("Напряжения"));
    }

protected:
    void BuildTemplate() override { BuildSupplyVoltageTemplate(*this, {"5±0,5 В"}, 0, m_places); }

private:
    CSupplyColumnPlaces m_places;
};

}  // namespace second_line
