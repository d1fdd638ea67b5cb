// Gorlimb's document: the shared file commands and title over the protocol of 22 steps.
#pragma once

#include "CheckDoc.h"

namespace gorlimb {

class CANKADoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace gorlimb
