// The graph of the amplitude characteristic: the meter's reading against the generator level,
// in volts (type 0) or in dBn (type 1) on both axes. It keeps every point with its raw reading
// in a fixed colour, so that a change of type redraws them all, and keeps the value range last
// given in raw units while the drawing gets it converted.
#pragma once

#include "GraphKeptPoints.h"

namespace lumbrecht {

class CGraphAmpl : public graph::CGraphKeptPoints {
public:
    CGraphAmpl();

    void SetMinY(double v) override;
    void SetMaxY(double v) override;
    void SetMinMaxY(double min, double max) override;
    // The kept point i: its level and raw reading; 0 past the end.
    int GetAtPoint(int i, double& x, double& y) override;

    // Keeps (level, raw reading), in insert mode in ascending level with one point per level,
    // and draws the reading converted to the type.
    void AddPointToColl(double& x, double& y, int a, int b);
    // Both axes' inscriptions of the type, the kept points drawn again in it.
    int SetTypeGraph(int type) override;

    double m_dMinY = 0.0;
    double m_dMaxY = 0.0;
};

}  // namespace lumbrecht
