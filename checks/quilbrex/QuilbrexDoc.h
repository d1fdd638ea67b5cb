// Quilbrex's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace quilbrex {

class CQuilbrexDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace quilbrex
