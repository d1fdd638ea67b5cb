// The connection pictures of the scheme steps by instrument pair: how the pair's generator
// feeds the object's input and its meter reads the object's output, in two versions, the
// narrower and the wider HF band model.
#pragma once

#include <QImage>

#include <optional>

namespace measurement {

inline constexpr int kPairSchemeWidth = 453;
inline constexpr int kPairSchemeHeight = 404;

// The picture id of a pair (its base id, one more on the wide-band model); nothing for a code
// outside the pair table.
std::optional<unsigned> PairSchemeBitmapId(int pair, bool wideBand);
// The picture of an id; a null image for any other id.
QImage PairSchemePicture(unsigned bitmapId);

}  // namespace measurement
