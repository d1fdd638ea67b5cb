// Tornwiske's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace tornwiske {

class CTornwiskeDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace tornwiske
