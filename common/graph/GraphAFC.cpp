// CGraphAFC: its frequency inscriptions, its marker state and the two unit-type tables.
#include "GraphAFC.h"

namespace graph {

namespace {

// Gives a graph against frequency its units: rows of inscriptions gathered into two unit-type
// tables for the value axis, and three fixed rows for the frequency axis. The chosen table goes to
// the CGraphKeptPoints base, whose SetTypeGraph looks up a row by type number and takes its
// inscriptions and conversion. Within a list the last number grows by the same factor as the unit,
// as 1, 1000, 1000000 for мВ, В, кВ.
const std::vector<CInscription> kVolts = {{" мВ", 3, 1}, {" В", 3, 1000}, {" кВ", 3, 1000000}};
const std::vector<CInscription> kAmperes = {{" мА", 1, 1}, {" А", 3, 1000}};
const std::vector<CInscription> kDecibels = {{"дБ", 2, 1000}};
const std::vector<CInscription> kDBn = {{" дБн", 2, 1000}};
const std::vector<CInscription> kDBm = {{" дБм", 2, 1000}};
const std::vector<CInscription> kOhms = {{"Ом", 1, 1000}, {"кОм", 3, 1000000},
                                         {"МОм", 3, 1000000000}};
const std::vector<CInscription> kMilliOhms = {{"мОм", 0, 1}, {"Ом", 1, 1000},
                                              {"кОм", 3, 1000000}, {"МОм", 3, 1000000000}};
const std::vector<CInscription> kDegrees = {{"°", 1, 1000}};

}  // namespace

const std::vector<CUnitType>& CGraphAFC::TypesOfCharacteristic()
{
    // Built on the first call and then shared; each graph copies the table it is given.
    static const std::vector<CUnitType> types = {
        {0, Drawn::value, kVolts, 0, 0, false},
        {1, Drawn::value, kAmperes, 4, 0, false},
        {2, Drawn::attenuation, kDecibels, 0, 0, true},
        {3, Drawn::levelDBn, kDBn, 0, 1, false},
        {4, Drawn::ratio, kOhms, 4, 0, false},
        {5, Drawn::value, kDegrees, 4, 0, false},
        {6, Drawn::value, kOhms, 4, 0, false},
    };
    return types;
}

const std::vector<CUnitType>& CGraphAFC::TypesOfFrequencyResponse()
{
    // Types 0 to 3 match the other table, but from 4 on the same number means another unit or
    // conversion, so a type number is only valid together with its table.
    static const std::vector<CUnitType> types = {
        {0, Drawn::value, kVolts, 0, 0, false},
        {1, Drawn::value, kAmperes, 4, 0, false},
        {2, Drawn::attenuation, kDecibels, 0, 0, true},
        {3, Drawn::levelDBn, kDBn, 0, 1, false},
        {4, Drawn::ratio, kMilliOhms, 4, 0, false},
        {5, Drawn::levelDBn, kDBn, 5, 1, false},
        {6, Drawn::levelDBm, kDBm, 6, 2, false},
    };
    return types;
}

CGraphAFC::CGraphAFC(const std::vector<CUnitType>& types) : CGraphKeptPoints(types)
{
    // Only axis 1, the frequency, is filled here; the value axis gets its inscriptions from
    // SetTypeGraph.
    ClearCollInscription(1);
    AddInscriptionToColl(" Гц", 7, 3, 1000, 1);
    AddInscriptionToColl(" кГц", 7, 3, 1000000, 1);
    AddInscriptionToColl(" МГц", 7, 3, 1000000000, 1);
    SetStateMarker(0.7, -1, -1);
}

int CGraphAFC::SetBaseType(int type)
{
    // Only remembered: the drawn type stays m_nType until SetTypeGraph is called.
    m_nBaseType = type;
    return 1;
}

}  // namespace graph
