// Sabrintel's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace sabrintel {

class CSabrintelDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace sabrintel
