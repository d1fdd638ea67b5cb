// Pictures 1016 (generator role) and 1017 (selective-voltmeter role) of the scheme step: this
// set's panel with one cable from the HF generator's output, or to the selective voltmeter's
// input, to its end of the channel under test.
#pragma once

#include <QImage>

namespace ferrostek {

inline constexpr int kSchemeWidth = 500;
inline constexpr int kSchemeHeight = 275;

// The picture of the role (0 generator, 1 selective voltmeter), 24-bit colour at its size.
QImage ZatuchScheme(int role);

}  // namespace ferrostek
