// CInscriptionColl: the choice of the unit for a magnitude and the number written in it.
#include "Inscription.h"

#include <algorithm>
#include <cmath>

namespace graph {

void CInscriptionColl::Add(const CInscription& inscription)
{
    // Pick takes the first match from the front, so the order must hold after each insertion: with
    // 1e9 ahead of 1e6, 24000 would be written in the larger unit.
    auto at = std::upper_bound(m_items.begin(), m_items.end(), inscription.limit,
                               [](double limit, const CInscription& i) { return limit < i.limit; });
    m_items.insert(at, inscription);
}

// The pointer leads into m_items, so it holds until the next Add or Clear.
const CInscription* CInscriptionColl::Pick(double v) const
{
    if (m_items.empty())
        return nullptr;
    const double magnitude = std::fabs(v);
    for (const CInscription& i : m_items)
        if (i.limit > magnitude)
            return &i;
    return &m_items.back();
}

QString CInscriptionColl::Number(double v, double magnitude) const
{
    const CInscription* i = Pick(magnitude);
    if (!i)
        return QString::number(v, 'g', 6);
    // A limit counts as 1000 of its unit: 24000 under 1e6 becomes 24, and under 1000 a value stays
    // as it is. A zero limit skips the division.
    double scaled = i->limit != 0 ? v * 1000.0 / i->limit : v;
    // One step of the last digit written: 0.01 for 2 decimals, so -0.001 lies under half a step
    // and becomes 0.
    const double unit = std::pow(10.0, -std::max<short>(i->decimals, 0));
    if (std::fabs(scaled) < unit / 2)
        scaled = 0;  // no "-0.000"
    return QString::number(scaled, 'f', std::max<short>(i->decimals, 0));
}

QString CInscriptionColl::Unit(double magnitude) const
{
    const CInscription* i = Pick(magnitude);
    return i ? i->text : QString();
}

QString CInscriptionColl::Format(double v, double magnitude) const
{
    return Number(v, magnitude) + Unit(magnitude);
}

}  // namespace graph
