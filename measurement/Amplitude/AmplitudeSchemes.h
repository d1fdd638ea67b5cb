// The connection pictures of the amplitude wizard's scheme step: the framework's pictures of
// the eight pairs a .ampl file may hold.
#pragma once

#include "PairSchemes.h"

namespace lumbrecht {

inline constexpr int kSchemeWidth = measurement::kPairSchemeWidth;
inline constexpr int kSchemeHeight = measurement::kPairSchemeHeight;

// The picture id of a pair; nothing for a code outside 0..7.
std::optional<unsigned> SchemeBitmapId(int pair, bool wideBand);
inline QImage SchemePicture(unsigned bitmapId) { return measurement::PairSchemePicture(bitmapId); }

}  // namespace lumbrecht
