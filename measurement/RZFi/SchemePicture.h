// Picture 1274 of the scheme step: how the instrument's front panel is wired to the object for
// the R, |Z| measurement (the HF generator at 150 Ом, the HF multimeter's voltage and current
// inputs and the selective voltmeter's input, all to the input of the line trap).
#pragma once

#include <QImage>

namespace olvendra {

inline constexpr int kSchemeWidth = 453;
inline constexpr int kSchemeHeight = 404;

// The picture, drawn in 24-bit colour at its size.
QImage SchemePicture();

}  // namespace olvendra
