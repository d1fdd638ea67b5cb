// A connection scheme drawn from its data: the instrument on the left with the sockets the check
// uses, the device under test on the right with its terminals, a line for each connection, the
// check's name above and a note below. The newer instrument model is named on its box.
#pragma once

#include <QImage>

#include <string>
#include <vector>

struct CSchemeLink {
    const char* socket;    // the instrument's socket
    const char* terminal;  // the device's terminal or socket
    // The instrument message (UM_HFGEN ...) of the instrument whose socket it is, as the check
    // pages name it; 0 for a cable, the common wire or anything else no page drives.
    unsigned instrument = 0;
};

struct CSchemeDrawing {
    unsigned nOlder;  // the picture for the older instrument model
    unsigned nNewer;  // the picture for the newer one (0: none of its own)
    const char* title;
    std::vector<CSchemeLink> links;
    const char* note;
    int nWidth = 500;  // pixels
    int nHeight = 275;
};

// `device` names the box on the right.
QImage DrawScheme(const CSchemeDrawing& scheme, const char* device, bool newModel);

// The texts of the scheme that do not fit their places at the drawing's font: the title and the
// note in their bands (wrapped at words), the device's name on its box, each socket's and
// terminal's name beside its ring (one line).
std::vector<std::string> ClippedSchemeTexts(const CSchemeDrawing& scheme, const char* device);
