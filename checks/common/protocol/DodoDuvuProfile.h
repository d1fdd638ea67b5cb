// What the profiles of both DODO-DUVU check programs, transmitter and receiver, share: a
// protocol of numbered steps, each its own protocol type, whose accessor leaves the text as it
// was for a step or cell it has not; a new protocol at start unless a file is named on the
// command line, "*" in the title while it is modified; the tree under root 130 whose checks 131
// to 155 run with the instrument windows left open; pages from the templates "<check - 130>.html"
// of doc/zidu/<name>/, whose placeholders name a step and a cell and end at "¶", written as the
// template is (an empty one composes no page), the cells' markup kept, four lists for the
// header's sheet of four pages; the report's pages composed as the pane's, "NoHelp.html" for a
// missing template; the title beginning with the frame's own title, in demo mode until the
// host's first set-up, one plain pane in the status bar; the HTML report on 32882. A program
// adds its steps' cells, file, tree, report and frame.
#pragma once

#include "CheckProfile.h"

void SetDodoDuvuProfile(CCheckProfile& profile, const std::string& name, std::vector<int> stepCells);
