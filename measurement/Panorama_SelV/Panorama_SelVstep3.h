// The connection-scheme step of the panorama (template 1104): the selective voltmeter's input
// to the signal source, drawn for the instrument model in use; "Назад" goes through OK.
#pragma once

#include "SchemeStep.h"

namespace halvorsk {
struct tagSetup;
}

namespace zintobar {

class CPanorama_SelVstep3 : public measurement::CSchemeStep {
public:
    CPanorama_SelVstep3(QWidget* parent, const halvorsk::tagSetup& setup);
};

}  // namespace zintobar
