// The amplitude wizard's pictures: the framework's, for its pairs.
#include "AmplitudeSchemes.h"

namespace lumbrecht {

namespace {

constexpr int kPairsOfAmplitude = 8;

}  // namespace

std::optional<unsigned> SchemeBitmapId(int pair, bool wideBand)
{
    if (pair >= kPairsOfAmplitude)
        return std::nullopt;
    return measurement::PairSchemeBitmapId(pair, wideBand);
}

}  // namespace lumbrecht
