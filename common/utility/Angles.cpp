// Angle conversions and reduction to one turn.
#include "Angles.h"

#include <cmath>

namespace tessaprim {

double GtoR(double degrees)
{
    return degrees * GRAD_TO_RAD;
}

double RtoG(double radians)
{
    return radians * RAD_TO_GRAD;
}

int NormIAngle(int degrees)
{
    return degrees % 360;
}

int AbsIAngle(int degrees)
{
    int angle = NormIAngle(degrees);
    return angle < 0 ? angle + 360 : angle;
}

double NormAngle(double radians)
{
    double turns = radians / PI2;
    // Whole turns are counted in double: an int count would leave angles beyond 2^31 turns unreduced.
    if (std::fabs(turns) > 1.0)
        radians -= std::round(turns) * PI2;
    if (radians >= PI2)
        radians -= PI2;
    if (radians <= -PI2)
        radians += PI2;
    return radians;
}

double AbsAngle(double radians)
{
    double angle = NormAngle(radians);
    return angle < 0 ? angle + PI2 : angle;
}

}  // namespace tessaprim
