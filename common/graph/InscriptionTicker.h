// Axis ticks labelled with the axis's unit inscriptions: every tick of an axis is written in
// the inscription of the largest magnitude in view, so that one axis reads in one unit.
#pragma once

#include "Inscription.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace graph {

template <class Base>
class CInscriptionTicker : public Base {
public:
    explicit CInscriptionTicker(const CInscriptionColl& units) : m_units(units) {}

    bool m_bUnitOnTicks = true;  // each label carries the unit text; else the axis name does
    bool m_bWholeSteps = false;  // ticks only at whole numbers (levels in dB)

    // The unit the labels are written in at this range.
    QString UnitOf(const QCPRange& range) const { return m_units.Unit(Magnitude(range)); }
    // The label a tick gets at this range.
    QString LabelAt(double tick, const QCPRange& range) const
    {
        if (m_units.IsEmpty())
            return QString::number(tick, 'g', 6);
        return m_bUnitOnTicks ? m_units.Format(tick, Magnitude(range)) : m_units.Number(tick, Magnitude(range));
    }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override
    {
        m_dMagnitude = Magnitude(range);
        Base::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        if (tickLabels)
            BlankRepeats(*tickLabels);
    }

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override
    {
        if (m_units.IsEmpty())
            return Base::getTickLabel(tick, locale, formatChar, precision);
        return m_bUnitOnTicks ? m_units.Format(tick, m_dMagnitude)
                              : m_units.Number(tick, m_dMagnitude);
    }

    double getTickStep(const QCPRange& range) override
    {
        const double step = Base::getTickStep(range);
        return m_bWholeSteps ? std::max(1.0, std::round(step)) : step;
    }

    // A log axis over less than two decades gets ticks at 2 and 5 of each decade too; one over
    // a span these miss (a band within a decade) gets readable linear steps.
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override
    {
        QVector<double> ticks = Base::createTickVector(tickStep, range);
        if constexpr (std::is_same_v<Base, QCPAxisTickerLog>) {
            if (range.lower > 0 && range.upper / range.lower < 100)
                ticks = DecadeSteps(range);
            if (range.lower > 0 && std::count_if(ticks.begin(), ticks.end(), [&](double t) { return range.contains(t); }) < 2)
                ticks = LinearSteps(range, this->tickCount());
        }
        return ticks;
    }

private:
    // Ticks closer than the unit's decimals resolve would repeat a label: only the first of a
    // run keeps it.
    static void BlankRepeats(QVector<QString>& labels)
    {
        for (qsizetype i = labels.size() - 1; i > 0; --i)
            if (labels[i] == labels[i - 1])
                labels[i].clear();
    }

    static double Magnitude(const QCPRange& range)
    {
        return std::max(std::fabs(range.lower), std::fabs(range.upper));
    }

    static QVector<double> DecadeSteps(const QCPRange& range)
    {
        QVector<double> ticks;
        for (double decade = std::pow(10.0, std::floor(std::log10(range.lower)));
             decade <= range.upper; decade *= 10)
            for (double m : {1.0, 2.0, 5.0})
                ticks.push_back(decade * m);
        return ticks;
    }

    // Steps of 1, 2 or 5 times a power of ten, about `count` of them across the range.
    static QVector<double> LinearSteps(const QCPRange& range, int count)
    {
        const double rough = range.size() / std::max(count, 1);
        const double decade = std::pow(10.0, std::floor(std::log10(rough)));
        double step = decade;
        for (double m : {2.0, 5.0, 10.0})
            if (step < rough)
                step = decade * m;
        QVector<double> ticks;
        for (double k = std::ceil(range.lower / step); k * step <= range.upper; ++k)
            ticks.push_back(k * step);
        return ticks;
    }

    const CInscriptionColl& m_units;
    double m_dMagnitude = 0;
};

}  // namespace graph
