// The procedure step of the panorama (template 1103): auto, ordinary, neighbourhood or table;
// "Назад" goes through OK with the back flag.
#pragma once

#include "ProcedureStep.h"

namespace zintobar {

class CPanorama_SelVstep21 : public measurement::CProcedureStep {
public:
    explicit CPanorama_SelVstep21(QWidget* parent);
};

}  // namespace zintobar
