// A unit type of a characteristic graph: how a kept value is drawn, the value-axis
// inscriptions and the graph settings that go with it. The graphs keep their types as tables.
#pragma once

#include "Inscription.h"

#include <vector>

namespace graph {

enum class Drawn {
    value,        // as measured
    attenuation,  // operating attenuation from the level and R1, R2 (parameters 1, 2, 3)
    levelDBn,     // 20·lg(U / 0.7746)
    levelDBm,     // 10·lg(U² / 75 / 0.001)
    ratio,        // parameter 1 / value
};

struct CUnitType {
    int type;
    Drawn drawn;
    std::vector<CInscription> inscriptions;  // of the value axis
    short yStyle;
    int vdBn;     // for SetV_dBn
    bool dbFlag;  // for m_bDbFlag
};

}  // namespace graph
