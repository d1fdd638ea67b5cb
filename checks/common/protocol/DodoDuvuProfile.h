// What the profiles of both DODO-DUVU check programs, transmitter and receiver, share: a
// protocol of numbered steps, each its own protocol type, in the step file (DodoDuvuStepForm.h);
// a new protocol at start unless a file is named on the command line, "*" in the title while it
// is modified; the tree under root 130 whose checks 131 to 155 run with the instrument windows
// left open; pages from the templates "<check - 130>.html" of doc/zidu/<name>/, whose
// placeholders name a step and a cell and end at "¶", the cells' markup kept, four lists for
// the header's sheet of four pages; the title beginning with the frame's own title, in demo mode
// until the host's first set-up, one plain pane in the status bar; the HTML report on 32882. A
// program adds its steps' cells, file, tree, report and frame.
#pragma once

#include "CheckProfile.h"

void SetDodoDuvuProfile(CCheckProfile& profile, const std::string& name, std::vector<int> stepCells);
