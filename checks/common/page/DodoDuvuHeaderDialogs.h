// The protocol header's sheets the DODO-DUVU transmitter's and receiver's programs share:
// "Лист 1" to "Лист 3" on a rule of what each names in its own words, and the framed sheet with
// its caption-and-field rows that "Лист 4" of each is built on.
#pragma once

#include "CheckPageIds.h"
#include "platform/dialogtemplate.h"

#include <array>

// What one program's header sheets name otherwise.
struct CDodoDuvuHeaderRule {
    CCheckPageIds ids = CCheckPageIds::Dastrel();
    // The numbers of the protocol and of the device's data take digits only (the receiver's).
    bool bDigitsOnly = false;
    // "Лист 2": the working frequencies' caption and the units whose serial numbers are kept.
    const char* frequencyCaption = "";
    std::array<const char*, 3> units = {};
    // "Лист 3": the phase list's lines, in the order the program shows them.
    const char* phases = "";
};

// What a header field takes.
enum class HeaderField { text, digits, combo };

// The sheet's frame, 342 × 216 units in a 350 × 230 client area, with its title.
plat::DialogTemplate FramedHeaderSheet(const CCheckPageIds& ids, const char* title = "");
// The field of cell `cell` at `rect`; a combo's list is `lines`.
plat::DialogItem HeaderFieldItem(const CCheckPageIds& ids, HeaderField field, int cell, plat::DialogRect rect,
                                 const char* lines = "");

// "Лист 1": the enterprise, the site, the feeder, the protocol's file, date and number.
plat::DialogTemplate DodoDuvuHeaderSheet1(const CDodoDuvuHeaderRule& rule);
// "Лист 2": the nominal supply, the frequency band and the units' serial numbers.
plat::DialogTemplate DodoDuvuHeaderSheet2(const CDodoDuvuHeaderRule& rule);
// "Лист 3": the HF channel and its shared use.
plat::DialogTemplate DodoDuvuHeaderSheet3(const CDodoDuvuHeaderRule& rule);
