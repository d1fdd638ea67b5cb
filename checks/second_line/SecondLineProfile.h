// The profile every second-line program starts from: files of version 101 that end right after
// their cells, an instrument counted as connected by its device number alone, the link
// indicator showing the host's answer to the last relayed command, instrument bar 251 (whose
// buttons keep their tips in the DC-source variant), the host told first when a window opens,
// closing refused while the host's stop-watch runs, dropped files loaded, pages from one list
// of 301 cells, emptied past the type's cells, and without their "display:none" elements, page
// menu 1134 and the report to the word processor on 32849. A program adds its name, tables,
// file and tree and changes what differs.
#pragma once

#include "CheckProfile.h"

CCheckProfile SecondLineProfile();
