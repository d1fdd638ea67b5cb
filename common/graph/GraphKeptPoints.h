// A graph window that keeps its own copy of every measured point, so that the whole
// characteristic can be redrawn in another unit type, saved and read back point by point.
// The unit types are the subclass's table.
#pragma once

#include "GraphWnd.h"
#include "Points.h"
#include "UnitType.h"

#include <functional>
#include <vector>

namespace graph {

// A value as `drawn` draws it, with the conversion parameters.
double DrawnValue(Drawn drawn, double value, double p1, double p2, double p3);

class CGraphKeptPoints : public CGraphWnd {
public:
    explicit CGraphKeptPoints(std::vector<CUnitType> types);

    // The drawn points and the kept ones.
    void ClearColl() override;
    virtual int GetCountColl();
    // Keeps the point with its attenuation 20·lg(p1 / 2·value) − 10·lg(p2 / p3) and draws its
    // value in the current type. In insert mode the kept points stay in ascending x with one
    // point per x, the last one added.
    virtual void AddPointToColl(double& x, double& value, double p1, double p2, double p3);
    // Switches the unit type and redraws every kept point; the current type changes nothing.
    virtual int SetTypeGraph(int type);
    virtual double ConvertValueToType(double value);
    virtual void SetConvertParams(double p1, double p2, double p3);
    // ConvertValueToType of the type and parameters as they are now, for another thread.
    std::function<double(double)> ConverterOfType() const;

    // 0 when i is not a kept point (the outputs untouched), else 1.
    int GetPointFromColl(int i, double& x, double& value, double& dB) const;

    int m_nType = -1;

protected:
    const CUnitType* TypeOf(int type) const;
    void Keep(const CPoints& point);
    void RedrawKeptPoints();

    std::vector<CPoints> m_points;
    double m_dP1 = 0;
    double m_dP2 = 0;
    double m_dP3 = 0;

private:
    std::vector<CUnitType> m_types;
};

}  // namespace graph
