// Brennik's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace brennik {

class CBrennikDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace brennik
