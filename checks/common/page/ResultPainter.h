// The colours of a check page's result fields: while a point is measured its result edit and the
// page's live edits white on blue; a result outside its norm white on red; the rest as the
// class library draws them.
#pragma once

#include "PointColours.h"

#include <vector>

namespace plat {
class CDialog;
}

class CResultPainter {
public:
    // Result i is edit firstCell + i; `current` is the result measured now, -1 for none; a
    // flag of 0 in `norms` (one per result, or none for a page without norms) marks a failed
    // result.
    void Paint(plat::CDialog& page, int firstCell, int nResults, const std::vector<int>& norms, int current,
               const std::vector<int>& liveEdits) const;

    CPointColours m_colours;
};
