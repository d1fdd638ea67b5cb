// The rows the panorama's step templates have beside the framework's: the full-scale list 1249
// and the pass-band list 1247 under their own labels.
#pragma once

#include "PanoramaIds.h"
#include "StepControls.h"
#include "StepTemplate.h"

namespace zintobar::panorama {

inline measurement::StepRow FullScale()
{
    return {IDC_FULL_SCALE, "полная шкала измерителя", "meter full scale", measurement::NewTeskList};
}

inline measurement::StepRow PassBand()
{
    return {measurement::IDC_BAND, "ширина полосы приема", "receiving band width", measurement::NewTeskList};
}

}  // namespace zintobar::panorama
