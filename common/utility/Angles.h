// Angle constants and conversions: degrees and radians, angles reduced to one turn.
#pragma once

namespace tessaprim {

inline constexpr double PI = 3.141592653589793;
inline constexpr double PI2 = 2.0 * PI;        // a full turn
inline constexpr double PI_2 = PI / 2.0;
inline constexpr double PI3_2 = 3.0 * PI / 2.0;
inline constexpr double PI2_3 = 2.0 * PI / 3.0;  // the 120-degree phase shift
inline constexpr double GRAD_TO_RAD = PI / 180.0;
inline constexpr double RAD_TO_GRAD = 180.0 / PI;

double GtoR(double degrees);
double RtoG(double radians);

// Remainder by 360 with the sign of the value (-359 to 359).
int NormIAngle(int degrees);
// 0 to 359.
int AbsIAngle(int degrees);
// Angles within two turns stay (exactly one turn becomes 0); larger ones land within one half turn.
double NormAngle(double radians);
// 0 to 2*PI.
double AbsAngle(double radians);

}  // namespace tessaprim
