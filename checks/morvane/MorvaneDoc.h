// Morvane's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace morvane {

class CMorvaneDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace morvane
