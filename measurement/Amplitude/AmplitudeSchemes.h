// The connection pictures of the scheme step: for each instrument pair, how its generator
// feeds the object's input and its meter reads the object's output, in two versions, the
// narrower and the wider HF band model.
#pragma once

#include <QImage>

#include <optional>

namespace lumbrecht {

inline constexpr int kSchemeWidth = 453;
inline constexpr int kSchemeHeight = 404;

// The picture id of a pair (its base id, one more on the wide-band model); nothing for a code
// outside the pair table.
std::optional<unsigned> SchemeBitmapId(int pair, bool wideBand);
// The picture of an id; a null image for any other id.
QImage SchemePicture(unsigned bitmapId);

}  // namespace lumbrecht
