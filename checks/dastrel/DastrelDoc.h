// Dastrel's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace dastrel {

class CDastrelDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace dastrel
