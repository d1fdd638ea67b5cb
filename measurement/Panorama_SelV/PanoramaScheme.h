// Pictures 1113 (older model) and 1114 (newer model) of the scheme step: the instrument's front
// panel with one cable from the selective voltmeter's input to the signal source. The two
// differ only in the panel's markings.
#pragma once

#include <QImage>

namespace zintobar {

inline constexpr int kSchemeWidth = 500;
inline constexpr int kSchemeHeight = 275;

// The picture of the model, drawn in 24-bit colour at its size.
QImage PanoramaScheme(bool newModel);

}  // namespace zintobar
