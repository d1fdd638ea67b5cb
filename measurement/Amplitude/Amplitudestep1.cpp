// CAmplitudestep1: the amplitude wizard's lines for the framework's pair step.
#include "Amplitudestep1.h"

#include "AmplitudeIds.h"
#include "InstrumentPairs.h"

namespace lumbrecht {

// Builds the pair step's titles and lines once, on first use, and gives the framework's dialog a
// reference to that lasting list.
const measurement::PairList& AmplitudePairs()
{
    static const measurement::PairList list = [] {
        measurement::PairList l{"Настройка амплитудной характеристики, Шаг 1", "Amplitude characteristic settings, step 1",
                                "Выберите какую пару приборов задействовать :", "Choose the pair of instruments to use:",
                                {}};
        // A line's position is not its pair code: the third line stands for pair 4. Each code
        // listed must exist in the framework's table, since its text is read without a check.
        for (int pair : {0, 2, 4, 6})
            l.lines.push_back({measurement::Pair(pair)->text, pair});
        return l;
    }();
    return list;
}

CAmplitudestep1::CAmplitudestep1(QWidget* parent)
    : measurement::CPairStep(IDD_PAIR, parent, IDH_AMPLITUDE, AmplitudePairs())
{
}

}  // namespace lumbrecht
