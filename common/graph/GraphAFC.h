// The characteristic graph of the measurement dialogs: a graph of kept points against
// frequency in Гц, кГц and МГц, with a base type that the dialog's value view returns to. The
// R, |Z| measurement and the frequency response each give it their table of unit types.
#pragma once

#include "GraphKeptPoints.h"

namespace graph {

class CGraphAFC : public CGraphKeptPoints {
public:
    // Volts, current, attenuation, dBn and resistance of the R, |Z| measurement.
    static const std::vector<CUnitType>& TypesOfCharacteristic();
    // Volts, current, operating attenuation, resistance, dBn and dBm of the frequency response.
    static const std::vector<CUnitType>& TypesOfFrequencyResponse();

    explicit CGraphAFC(const std::vector<CUnitType>& types = TypesOfCharacteristic());

    virtual int SetBaseType(int type);
    virtual int GetTypeGraph() { return m_nType; }
    virtual int GetBaseType() { return m_nBaseType; }

    int m_nBaseType = 0;
};

}  // namespace graph
