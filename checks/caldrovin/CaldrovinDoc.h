// Caldrovin's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace caldrovin {

class CCaldrovinDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace caldrovin
