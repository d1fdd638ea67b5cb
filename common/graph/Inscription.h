// Unit inscriptions of a graph axis: each inscription names the unit of the values below its
// limit ("24.000 кГц" for 24000 Hz under the limit 1e6), so an axis reads in the unit that fits.
#pragma once

#include <QString>

#include <vector>

namespace graph {

struct CInscription {
    QString text;      // unit text as the caller gives it, spaces included (" кГц")
    short decimals;    // digits after the point
    double limit;      // the inscription serves magnitudes below this limit
};

class CInscriptionColl {
public:
    // Kept in ascending limit; an equal limit goes after those already there.
    void Add(const CInscription& inscription);
    void Clear() { m_items.clear(); }
    bool IsEmpty() const { return m_items.empty(); }

    // The first inscription whose limit exceeds |v|, or the last one when none does;
    // nullptr when there are none.
    const CInscription* Pick(double v) const;
    // v written in the inscription picked for `magnitude` (v when it is omitted).
    QString Format(double v) const { return Format(v, v); }
    QString Format(double v, double magnitude) const;
    // The number alone, in the same unit as Format, and the unit text alone.
    QString Number(double v, double magnitude) const;
    QString Unit(double magnitude) const;

private:
    std::vector<CInscription> m_items;
};

}  // namespace graph
