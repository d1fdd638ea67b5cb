// The drawing choices of a graph window, gathered from its calls and public members; the
// values and the look each gives are tabled in GraphWnd.h.
#pragma once

#include <QString>

namespace graph {

struct CGraphLook {
    int typeProw = 0;             // curve style
    short typeGraph = 0;          // line, points, filled line or bars
    short yStyle = 0;             // value-axis style
    bool logX = false;            // logarithmic frequency axis
    bool db = false;              // the values are in dB
    int lineMode = 1;             // 1 draws the 3 dB line, 0 keeps it for the readouts only
    unsigned char axisMode = 1;   // 1 units on every tick label, 0 once in the axis name
    QString name;
    QString nameX;
    QString nameY;
    bool operator==(const CGraphLook&) const = default;
};

}  // namespace graph
